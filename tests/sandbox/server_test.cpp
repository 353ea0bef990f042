/*
 * Runs the sandbox server and the engine's network client in one process and checks the replies,
 * the stored accounts and the bytes pushed over the hub. The fixture starts a server on a
 * temporary folder with small tables and a clock that stands still, then logs in one account. Its
 * helpers send a request, step the engine one frame and read the reply, which works because the
 * network is in lock step with the server. The last test needs no server and checks the file in
 * which the channel keeps its token.
 */
#include "sandbox/server/server.h"

#include <gmock/gmock.h>

#include <atomic>

#include "engine/core/files.h"
#include "engine/core/json.h"
#include "engine/core/strings.h"
#include "engine/net/http.h"
#include "engine/net/network.h"
#include "engine/net/web_socket.h"
#include "engine/platform/engine.h"
#include "sandbox/channel_sdk.h"
#include "sandbox/channel_token.h"
#include "sandbox/server/routes.h"
#include "sandbox/server/wire.h"
#include "support/errors.h"

namespace sandbox {
namespace {

using engine::HttpReply;
using engine::Json;
using testing::ElementsAre;
using testing::HasSubstr;

// Some bodies below write type ids in decimal: 196611 is 0x30003, the laser.
constexpr int kRifle = 0x10003;
constexpr int kLaser = 0x30003;
constexpr int kLow = type_id::kLowMaterial;
constexpr int kMiddle = type_id::kMiddleMaterial;
constexpr const char* kAnna = "channel-token-of-anna";
constexpr const char* kBoris = "channel-token-of-boris";

std::string Body(const Item& item) { return ItemJson(item).Dump(); }

// A bare WebSocket, which shows the hub's bytes as they are.
struct RawSocket {
  // The callbacks keep a pointer to this object, so it must stay where it was built; the helpers
  // therefore hand it out in a unique_ptr.
  explicit RawSocket(const std::string& url)
      : client({.url = url}, {.opened = [this] { open = true; },
                              .received = [this](const std::string& bytes) { heard += bytes; },
                              .closed = [this](const std::string& /*error*/) { open = false; }}) {}

  // The client stands last, so these two are set before its callbacks can run and outlive it on
  // destruction.
  bool open = false;
  // Holds all bytes received so far, joined without marks between them. A test that wants only new
  // bytes must empty it first.
  std::string heard;
  engine::WebSocketClient client;
};

class SandboxServer : public testing::Test {
 protected:
  void SetUp() override {
    Start();
    token_ = LogIn(kAnna);
    anna_ = server_->AccountOf(kAnna);
  }

  // Called again, it puts a new server on the same folder, which is how a restart is tested;
  // accounts come back from the files and the caller logs in anew.
  void Start() {
    server_.reset();
    const Tables tables{.weapon_quality = {{kRifle, 3}, {kLaser, 4}},
                        .material_quality = {{kLow, 3}, {kMiddle, 4}},
                        .starter_weapon = kRifle,
                        .diamond_price = {{1, 0}, {2, 300}},
                        .free_daily_gift = {{type_id::kGold, 500}, {kLow, 1}},
                        .full_energy = 60};
    server_.emplace(ServerOptions{
        .data_dir = folder_.path(), .update_dir = folder_.path() / "update", .tables = tables, .clock = [this] {
          // Time moves only when a test changes day_. Day 20000 is 20000 * 86400 = 1728000000
          // seconds, which GetAccountInfo gives in nanoseconds as loginTicks.
          return engine::WallTime(std::chrono::days(day_.load()));
        }});
    // The peer belongs to the server just built, so the network must be pointed to it after every
    // start.
    engine::Network::SetLockStep(&server_->Peer());
  }

  static void Step() { engine::Engine::Step(0.02f); }

  // Reads the reply after a single step, as lock step brings it in the next frame; a held reply
  // would not be there yet. An empty token sends no Authorization header at all, which differs
  // from sending an empty one.
  HttpReply Send(std::string_view method, const std::string& target, const std::string& token, std::string body = "") {
    engine::HttpRequest request{
        .url = server_->Address() + target, .method = std::string(method), .body = std::move(body)};
    if (!token.empty()) request.headers.emplace_back("Authorization", "Bearer " + token);
    const auto pending = engine::Http::Send(request);
    Step();
    return pending.Value();
  }
  // The reply's body is the session token that the other routes take. The first login of a channel
  // token also makes its account.
  std::string LogIn(const std::string& channel) {
    return Send("POST", "/api/Account/Login?sdkToken=" + channel, "").body;
  }
  std::string Get(const std::string& path) { return Send("GET", "/api/" + path, token_).body; }
  int Post(const std::string& path, const std::string& body = "") {
    return Send("POST", "/api/" + path, token_, body).status;
  }

  // The product goes as JSON text inside a JSON string, hence the two dumps. The caller passes a
  // channel token, not a session token, as the payment route accepts no other.
  int Pay(const std::string& channel, const std::string& order, int type, const Json& value) {
    const Json product = Json::Object({{"ProductType", type}, {"Value", value}});
    return Send("POST", kPayPath, channel, Json::Object({{"orderId", order}, {"product", product.Dump()}}).Dump())
        .status;
  }

  Json Negotiate(const std::string& token) {
    return Json::Parse(Send("POST", "/hub/connection/negotiate?negotiateVersion=1", token).body);
  }
  // The token travels in the address here, not in a header. Returns after one step with the socket
  // either open or refused, so callers look at open.
  std::unique_ptr<RawSocket> Upgrade(const Json& negotiation, const std::string& token) {
    auto socket = std::make_unique<RawSocket>(fmt::format("{}/hub/connection?id={}&access_token={}",
                                                          engine::ReplaceFirst(server_->Address(), "http", "ws"),
                                                          negotiation["connectionToken"].String(), token));
    Step();
    return socket;
  }
  std::unique_ptr<RawSocket> Connect(const Json& negotiation) {
    auto socket = Upgrade(negotiation, token_);
    // The handshake is cut in two, and its second half shares a frame with another message. The
    // server must join the pieces and split them at 0x1e, not take one frame for one message.
    socket->client.Send(R"({"protocol":"json",)");
    socket->client.Send("\"version\":1}\x1e{\"type\":6}\x1e");
    Step();
    return socket;
  }

  AccountState State() { return server_->State(anna_); }

  // Members are destroyed from the last to the first: the server goes before the clock's day_, the
  // engine and the folder that it uses.
  engine::TemporaryFolder folder_;
  engine::Engine engine_;
  std::atomic<int> day_ = 20000;
  std::optional<Server> server_;
  std::string token_;
  AccountId anna_ = 0;
};

TEST_F(SandboxServer, EveryRouteRefusesAWrongOrMissingToken) {
  std::vector<std::pair<std::string_view, std::string>> requests = {
      {"POST", "/hub/connection/negotiate?negotiateVersion=1"}, {"GET", "/hub/connection?id=x"}};
  for (const auto& group : {AccountRoutes(), BackpackRoutes(), ProgressRoutes(), ServiceRoutes()}) {
    for (const Route& route : group) {
      requests.emplace_back(route.method, fmt::format("/api/{}", route.name));
      // Gives each route as many arguments as it declares, so two arguments make /api/NAME/1/1.
      // Without them the path would match no route and the token would not be tested.
      for (size_t i = 0; i < route.argument_count; ++i) requests.back().second += "/1";
    }
  }
  for (const auto& [method, target] : requests) {
    // No token, a session token with one letter too many, and a channel token, which is good only
    // for logging in and paying.
    for (const std::string& token : {std::string(), token_ + "x", std::string(kAnna)}) {
      EXPECT_EQ(Send(method, target, token).status, 401) << target;
    }
  }
  const std::string order = Get("Account/NewOrderId");
  // Payment turns this round: here the valid session token is the wrong kind.
  for (const std::string& token : {std::string(), token_}) EXPECT_EQ(Pay(token, order, 2, {}), 401);
  EXPECT_EQ(Send("POST", "/api/Account/Login?sdkToken=short", "").status, 401);
}

TEST_F(SandboxServer, ARefusedRequestChangesNothing) {
  const std::string before = Get("Account/GetAccountInfo") + Get("Backpack/GetBackpack");
  // The new account has 1000 gold and no diamonds. So -1001 would leave -1 gold, 2147483647 more
  // would pass the 32-bit limit, and a level-up for 1001 gold cannot be paid. The others are
  // malformed, too large, sent to a route with the wrong method or number of arguments, or name an
  // unknown item or one that the account does not own.
  const struct {
    std::string path;
    std::string body;
    int status;
  } cases[] = {
      {"Account/IncreaseGold/-1001", "", 400},
      {"Account/IncreaseGold/2147483647", "", 400},
      {"Account/IncreaseGold/1.5", "", 400},
      {"Account/IncreaseGold/1/2", "", 404},
      {"Account/GetAccountInfo", "", 404},
      {"Account/UpdateNickName/%FF", "", 400},
      {"Account/UpdateNickName/" + std::string(40000, 'a'), "", 413},
      {"Account/Buy10Times/2/300", "[" + Body({kLow}) + "," + Body({0x7777}) + "]", 400},
      {"Backpack/Increase", R"({"typeId":65538,"count":1})", 400},
      {"Backpack/Increase", Body({.type_id = kLow, .count = -1}), 400},
      {"Backpack/Increase", std::string(50000, '['), 400},
      {"Backpack/Increase", std::string(1000000, ' '), 413},
      {"Backpack/IncreaseWeaponExp", Body({.type_id = kLaser, .exp = 5}), 400},
      {"User/LevelUp/1/0/100/5", "", 400},
      {"User/LevelUp/0/0/1001/5", "", 400},
  };
  // The path is cut in the message because one of them is 40000 letters long.
  for (const auto& [path, body, status] : cases) EXPECT_EQ(Post(path, body), status) << path.substr(0, 40);
  EXPECT_EQ(Get("Account/GetAccountInfo") + Get("Backpack/GetBackpack"), before);
  EXPECT_EQ(Get("User/GetUserGenes"), "[]");
}

TEST_F(SandboxServer, AccountsSurviveARestartAndNoFileHoldsAToken) {
  // The name decodes to a/b';-- and must be stored as it is: its slash does not split the path,
  // and its quote does not end a text in the database.
  EXPECT_EQ(Post("Account/UpdateNickName/a%2Fb%27%3B--"), 200);
  for (const auto& file : std::filesystem::directory_iterator(folder_.path())) {
    EXPECT_THAT(engine::ReadFile(file), Not(AnyOf(HasSubstr(token_), HasSubstr(kAnna))));
  }
  Start();
  token_ = LogIn(kAnna);
  EXPECT_EQ(Get("Account/GetAccountInfo"),
            R"({"flags":0,"gold":1000,"diamond":0,"isVip":false,"strength":60,"nickName":"a/b';--",)"
            R"("loginTicks":1728000000000000000})");
  // False because the name was changed before the restart, so that fact is stored too.
  EXPECT_EQ(Send("POST", "/api/Account/IsFirstUpdateNickName", token_).body, "false");
}

TEST_F(SandboxServer, SynthesisTakesAllOfItsCostsOrNone) {
  const auto synthesize = [&](const Item& result, const Item& raised, int left, int right) {
    return Post("Backpack/Synthesize",
                fmt::format(R"({{"newobj":{},"costs":[{},{},{}]}})", Body(result), Body(raised),
                            Body({.type_id = kLow, .count = left}), Body({.type_id = kLow, .count = right})));
  };
  server_->Grant(anna_, {.type_id = kLow, .count = 5});
  // The raised item is one of the same material, so this costs 1 + 3 + 2 = 6 where only 5 are
  // there. The next call costs 1 + 1 + 1 = 3 and succeeds, which shows that the refusal took
  // nothing.
  EXPECT_EQ(synthesize({kMiddle, 0, 4}, {kLow}, 3, 2), 400);
  EXPECT_EQ(synthesize({kMiddle, 0, 4}, {kLow}, 1, 1), 200);
  // One item cannot be raised into a different weapon. The 2 low materials left must survive this
  // refusal, since the next synthesis uses up both.
  EXPECT_EQ(synthesize({kLaser, 0, 4}, {kRifle}, 1, 1), 400);
  EXPECT_EQ(synthesize({kRifle, 2, 4, 1, 9}, {kRifle}, 1, 1), 200);
  // A weapon that the account already has is accepted, yet the backpack below still holds just the
  // raised one.
  EXPECT_EQ(Post("Backpack/Increase", Body({kRifle, 0, 3})), 200);
  EXPECT_THAT(server_->Backpack(anna_), ElementsAre(Item{kRifle, 2, 4, 1, 9}, Item{kMiddle, 0, 4, 1, 0}));
}

TEST_F(SandboxServer, AGeneSlotCostsItsGoldOrElseItsDiamonds) {
  server_->Grant(anna_, {.type_id = type_id::kDiamond, .count = 310});
  EXPECT_EQ(Post("User/LevelUp/0/0/200/5"), 200);
  EXPECT_EQ(Post("User/LevelUp/1/0/0/9"), 200);
  // Names slot 1 again, so quality 13 at level 3 replaces the 9 and no third gene appears.
  EXPECT_EQ(Post("User/LevelUp/1/3/0/13"), 200);
  EXPECT_EQ(Get("User/GetUserGenes"), R"([{"quality":5,"level":0},{"quality":13,"level":3}])");
  // The first raise took its 200 gold, 1000 - 200 = 800. The two that named 0 gold took 300
  // diamonds between them, 310 - 300 = 10.
  EXPECT_EQ(State().gold, 800);
  EXPECT_EQ(State().diamond, 10);
}

TEST_F(SandboxServer, SignInAndTheFreeGiftComeOnceADay) {
  // Each turn is one day, as day_ rises with the counter. Sign-in ends after the seventh day,
  // while the gifts go on through the eighth.
  for (int day = 1; day <= 8; ++day, ++day_) {
    EXPECT_THAT(Get("User/GetLastSignIn"), HasSubstr(R"("allowSignIn":false)"));
    EXPECT_EQ(Get("User/GetDailyGiftRecord"), "[]");
    EXPECT_EQ(Post("User/SignIn"), day <= 7 ? 200 : 400);
    EXPECT_EQ(Post("User/SignIn"), 400);
    EXPECT_EQ(Post("User/AddDailyGiftRecord/22"), 200);
    EXPECT_EQ(Post("User/AddDailyGiftRecord/22"), 400);
    EXPECT_EQ(Post("User/AddDailyGiftRecord/23"), 200);
    EXPECT_EQ(Get("User/GetDailyGiftRecord"), R"([{"giftId":22},{"giftId":23}])");
  }
  // Two gift records a day are accepted, but gold grows by 500 and the low material by 1, so only
  // one of them pays. Sign-in adds no gold: 1000 + 4000 is the whole sum.
  EXPECT_EQ(State().gold, 1000 + 8 * 500);
  EXPECT_EQ(server_->Backpack(anna_).back(), (Item{kLow, 0, 3, 8, 0}));
}

TEST_F(SandboxServer, TheRankingKeepsEachAccountsLongestRun) {
  const auto run = [](const char* name, int seconds) {
    return fmt::format(R"({{"userId":"u","nickName":"{}","weaponTypeId":{},"duration":{},"cards":[]}})", name, kRifle,
                       seconds);
  };
  EXPECT_EQ(Send("GET", "/api/Rank/GetUserTianTi", token_).status, 204);
  // The shorter run comes after the longest, so neither keeping the latest nor adding up the runs
  // would give 70.
  for (const int seconds : {50, 70, 60}) Post("Rank/RankTianTi", run("anna", seconds));
  Send("POST", "/api/Rank/RankTianTi", LogIn(kBoris), run("boris", 90));
  // The longest run comes first, whichever account it belongs to.
  EXPECT_EQ(Get("Rank/GetTianTi"), "[" + run("boris", 90) + "," + run("anna", 70) + "]");
  EXPECT_EQ(Get("Rank/GetUserTianTi"), run("anna", 70));
}

TEST_F(SandboxServer, AMailOrAGiftCodeCreditsItsCurrenciesOnceAndOnlyToItsOwner) {
  const std::vector<Gift> gifts = {{type_id::kEnergy, 7}, {kLow, 2}};
  const std::string id = std::to_string(server_->PostMail(anna_, {"title", "text", gifts}));
  const std::string boris = LogIn(kBoris);
  // Another account gets 404, the answer for a mail that does not exist, while the owner's second
  // claim gets 400. The mail must outlast these attempts, as the owner claims it afterwards.
  EXPECT_EQ(Send("POST", "/api/Notification/ClaimMail/" + id, boris).status, 404);
  EXPECT_EQ(Send("GET", "/api/Notification/GetClaimMailState/" + id, boris).status, 404);
  EXPECT_EQ(Send("POST", "/api/Notification/DeleteMail", boris, "[" + id + "]").status, 404);
  EXPECT_EQ(Post("Notification/ClaimMail/" + id), 200);
  EXPECT_EQ(Post("Notification/ClaimMail/" + id), 400);

  server_->DefineGiftCode("CODE", gifts);
  // The first use of the code answers state 1, the second answers 6 and credits nothing.
  for (const int state : {1, 6}) {
    EXPECT_EQ(Json::Parse(Send("POST", "/api/Award/ReceiveAward?key=CODE", token_).body)["state"].Int(), state);
  }
  // The mail and the code give 7 each: 60 + 7 + 7 = 74, so a gift may pass the full energy of 60.
  // The material in the same gifts is not credited, and the backpack keeps only the starter
  // weapon.
  EXPECT_EQ(State().energy, 74);
  EXPECT_EQ(server_->Backpack(anna_).size(), 1U);
}

TEST_F(SandboxServer, AnOrderIsPaidOnceAndOnlyByItsOwnAccount) {
  // Gives the other channel token an account, so its payment below fails over whose order it is
  // and not over an unknown payer.
  LogIn(kBoris);
  const std::string order = Get("Account/NewOrderId");
  const std::string pack = "17;600;{'typeId':196611,'level':0,'quality':4,'count':1,'exp':0}";
  EXPECT_EQ(Pay(kBoris, order, 1, pack), 400);
  EXPECT_EQ(Pay(kAnna, "made-up", 1, pack), 400);
  // A refused payment leaves the order open: the same order is paid right after these.
  for (const char* malformed : {"17", "99;600", "17;-5", "17;600;{"}) EXPECT_EQ(Pay(kAnna, order, 1, malformed), 400);
  EXPECT_EQ(Pay(kAnna, order, 1, pack), 200);
  EXPECT_EQ(Pay(kAnna, order, 1, pack), 400);
  EXPECT_EQ(Pay(kAnna, Get("Account/NewOrderId"), 1, "0;5"), 200);
  EXPECT_EQ(Pay(kAnna, Get("Account/NewOrderId"), 2, {}), 200);
  EXPECT_EQ(
      Pay(kAnna, Get("Account/NewOrderId"), 3, "1;2;3;[{'typeId':65538,'level':0,'quality':3,'count':1,'exp':0}]"),
      200);
  // Pack 17 sets flag 1 << 17 = 131072. The diamonds are 600 from the pack, 5 from "0;5" and 2
  // from the last order, 607 in all; that order also adds 1 gold and 3 energy. Type 2 makes the
  // account VIP.
  EXPECT_THAT(Get("Account/GetAccountInfo"),
              HasSubstr(R"("flags":131072,"gold":1001,"diamond":607,"isVip":true,"strength":63)"));
  EXPECT_THAT(server_->Backpack(anna_), ElementsAre(Item{kRifle, 0, 3}, Item{kLaser, 0, 4}, Item{kLow, 0, 3}));
}

TEST_F(SandboxServer, TheHubTakesAConnectionTokenOnceAndFromItsOwnAccount) {
  const Json negotiation = Negotiate(token_);
  // Refused attempts do not use up the connection token, since the owner gets in with it
  // afterwards; the owner's own success does, and the next try fails.
  EXPECT_FALSE(Upgrade(negotiation, LogIn(kBoris))->open);
  EXPECT_FALSE(Upgrade(negotiation, "wrong")->open);
  const auto socket = Upgrade(negotiation, token_);
  EXPECT_TRUE(socket->open);
  EXPECT_FALSE(Upgrade(negotiation, token_)->open);

  // An unknown protocol gets an error message first and is then closed, so the client can learn
  // the reason.
  socket->client.Send("{\"protocol\":\"other\",\"version\":1}\x1e");
  Step();
  EXPECT_THAT(socket->heard, testing::StartsWith("{\"error\":"));
  EXPECT_FALSE(socket->open);
}

TEST_F(SandboxServer, APushGoesOnceToTheNewestConnectionAndAPayoutWaitsForOne) {
  // Paid while nobody is connected, so the payout has to wait; it arrives right after the
  // handshake's "{}" on the first connection.
  Pay(kAnna, Get("Account/NewOrderId"), 2, {});
  const auto older = Connect(Negotiate(token_));
  // Empties what was heard, so the later check sees only what the newer connection brings about.
  EXPECT_EQ(std::exchange(older->heard, ""),
            "{}\x1e"
            R"({"type":1,"target":"OnPayoutFinished","arguments":[true,"{\"ProductType\":2,\"Value\":null}"]})"
            "\x1e");

  const Json negotiation = Negotiate(token_);
  const auto newer = Connect(negotiation);
  server_->PostRawMail(anna_, "text");
  Step();
  // The older connection is told the id of the one that takes its place and does not get the mail.
  // The newer one gets the mail once and no second payout.
  EXPECT_EQ(older->heard, fmt::format(R"({{"type":1,"target":"Offline","arguments":["{}"]}}{})",
                                      negotiation["connectionId"].String(), '\x1e'));
  EXPECT_EQ(newer->heard, "{}\x1e{\"type\":1,\"target\":\"OnReceivedMail\",\"arguments\":[2,\"text\"]}\x1e");
}

TEST_F(SandboxServer, TheUpdateServerServesNothingOutsideItsFolder) {
  engine::WriteFileSafely(folder_.path() / "update" / "ServerVersion.json", "{}");
  EXPECT_EQ(Send("GET", "/Quelvane_Debug/Android/ServerVersion.json", "").body, "{}");
  // The names try the parent folder, plainly and percent-encoded, an absolute path, the folder
  // itself and a file that is not there. accounts.db is a file that the server keeps just above
  // the update folder.
  for (const std::string name : {"../accounts.db", "..%2Faccounts.db", "/etc/passwd", "..", "", "missing"}) {
    EXPECT_EQ(Send("GET", "/Quelvane_Debug/Android/" + name, "").status, 404) << name;
  }
}

TEST_F(SandboxServer, InLockStepRepliesComeInTheNextFrameAndInOrderUnlessHeld) {
  server_->Inject(ReplyFault::Hold("IncreaseGold/2"));
  std::vector<int> answered;
  // The requests carry no token, as only the order of the replies counts here, not their status.
  for (const int gold : {1, 2, 3, 4}) {
    engine::Http::Send(
        {.url = fmt::format("{}/api/Account/IncreaseGold/{}", server_->Address(), gold), .method = "POST"})
        .Then(engine::Owner::Forever(), [&, gold](const HttpReply& /*reply*/) { answered.push_back(gold); });
  }
  Step();
  EXPECT_THAT(answered, ElementsAre(1, 3, 4));
  // The callbacks write to a local of this test, so the held reply must come before the test ends.
  server_->ReleaseHeld();
  Step();
  EXPECT_THAT(answered, ElementsAre(1, 3, 4, 2));
}

TEST(SandboxChannel, KeepsItsTokensPrivateAndStartsAfreshFromADamagedFile) {
  const engine::TemporaryFolder folder;
  const engine::Path file = folder.path() / "channel.json";
  // Each ChannelSdk here lives for one expression, so the next one can know the token only from
  // the file.
  const std::string token = ChannelSdk(folder.path(), "").Token();
  EXPECT_EQ(ChannelSdk(folder.path(), "").Token(), token);
  using std::filesystem::perms;
  EXPECT_EQ(std::filesystem::status(file).permissions(), perms::owner_read | perms::owner_write);

  // Two bytes less leave the JSON unfinished. The channel then makes a new token instead of
  // failing, and the old one must not get into the log with the report of the damage.
  std::filesystem::resize_file(file, std::filesystem::file_size(file) - 2);
  EXPECT_NE(ChannelSdk(folder.path(), "").Token(), token);
  EXPECT_FALSE(Logged(token));
}

}  // namespace
}  // namespace sandbox

/*
 * Runs the game against the sandbox server and checks the calls it makes: the request sent, the
 * overlay while it is under way, the device's copy of the account afterwards, and what a failed,
 * late or malformed reply may change. Tests that start with Connect find the lobby ready and the
 * request log empty; those that must tamper with the first login call Prepare, set their faults
 * and then launch. A held reply stays with the server until ReleaseHeld, which lets a test switch
 * accounts between a request and its answer.
 */
#include <chrono>

#include "engine/core/json.h"
#include "engine/core/strings.h"
#include "engine/net/http.h"
#include "engine/net/network.h"
#include "engine/platform/host_bridge.h"
#include "engine/scene/scenes.h"
#include "game/data/profile/load_data_control.h"
#include "game/data/tables/item_tables.h"
#include "game/framework/game_enter.h"
#include "game/framework/ui/hud_database.h"
#include "game/online/ad_core.h"
#include "game/online/online_fixture.h"
#include "game/online/pellori_sdk_it.h"
#include "game/online/report_core.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The text ids are these numbers in hexadecimal: 0x10003 is 65539 in a JSON body and 10003 in the
// rank list. In the profile the rifle, the shotgun and the laser are the weapons 1, 2 and 3.
constexpr int kRifle = 0x10003;
constexpr int kShotgun = 0x20003;
constexpr int kLaser = 0x30003;
constexpr int kLow = sandbox::type_id::kLowMaterial;

// Far longer than granting a large gift takes, and far shorter than searching the owned weapons for each of its items.
constexpr auto kMoment = std::chrono::seconds(4);

using ServerCalls = OnlineTest;

// A backpack reply of the items, each a JSON object.
std::string BackpackOf(const std::vector<std::string>& items) { return fmt::format("[{}]", fmt::join(items, ",")); }

// The one number serves as level and as count, since a weapon is checked by its level and a
// material by its count: Item(kRifle, 3) is a rifle of level 3.
std::string Item(int type, int level_or_count) {
  return fmt::format(R"({{"typeId":{},"level":{},"quality":3,"count":{},"exp":0}})", type, level_or_count,
                     level_or_count);
}

TEST_F(ServerCalls, TheLoginStartsSevenFetchesAndLogsNoToken) {
  Boot();
  Await("the hub", [] { return Client().IsHubConnected(); });
  std::vector<std::string> paths = Paths();
  // The hub's requests run beside the fetches and may fall anywhere between them, so they are
  // dropped. After the cut to eight, a missing fetch would show as an empty path, and later
  // requests are ignored.
  std::erase_if(paths, [](const std::string& path) { return !path.starts_with("/api/"); });
  paths.resize(8);
  EXPECT_THAT(paths, ElementsAre("/api/Account/Login", "/api/Account/GetAccountInfo", "/api/Backpack/GetBackpack",
                                 "/api/User/GetUserGenes", "/api/User/GetGameLevel", "/api/User/GetLastSignIn",
                                 "/api/Notification/PullMail/0", "/api/Notification/GetNotice"));
  EXPECT_EQ(ServerUserData::CreateUserTime, std::to_string(ServerState().created_ticks));
  EXPECT_EQ(ServerUserData::IsVip, "False");
  EXPECT_THAT(sandbox().channel().calls.back().arguments,
              ElementsAre(SDKData::UserId, ServerState().nick_name, "1", ServerUserData::CreateUserTime));
  EXPECT_THAT(TextOf("NPanel/Describe"), testing::HasSubstr(sandbox::kSampleGiftCode));

  // The hub's address carries the token, so a connection that keeps failing is a place where it
  // could slip into the log. The logged login error shows that the failures did happen before the
  // log is searched.
  server().Inject(ReplyFault::Drop("/hub/connection").Times(ReplyFault::kAlways));
  server().Inject(ReplyFault::Drop("Login"));
  Client().WebSocket();
  PelloriSdkIt::instance().SdkLogin();
  Run(0.2f);
  EXPECT_TRUE(Logged("serverCallBack Error=="));
  EXPECT_FALSE(Logged(ServerData::Token()));
  EXPECT_FALSE(Logged(sandbox().channel().Token()));
}

TEST_F(ServerCalls, EveryCallGoesOutAsItShouldAndSucceeds) {
  Connect();
  MyServerData& c = Client();
  const Weapon& rifle = WeaponTable::Get(1);
  const BackPackData alloy{kLow, 0, 3, 4, 0};
  const std::string alloy_json = R"({"typeId":65538,"level":0,"quality":3,"count":4,"exp":0})";
  const BackPackData gun{kRifle, 1, 3, 1, 25};
  const std::string gun_json = R"({"typeId":65539,"level":1,"quality":3,"count":1,"exp":25})";
  const auto start = [](Routine routine) { Routines::Start(Owner::Forever(), std::move(routine)); };

  // What to expect besides the request: the overlay up as soon as the call returns, the callback
  // run once, or a plain text content type. Zero means no overlay, no callback and the JSON type.
  enum Trait { kOverlay = 1, kCallsBack = 2, kPlainText = 4, kUsual = kOverlay | kCallsBack };
  const struct {
    Action call;
    std::string line;
    int traits = kUsual;
    std::string body = "";
  } cases[] = {
      {[&] { c.GetUserData(); }, "GET /api/Account/GetAccountInfo", 0},
      {[&] { c.SetServerUserHp(-5, Counted()); }, "POST /api/Account/IncreaseStrength/-5"},
      {[&] { c.SetServerUserGold(1234567, Counted()); }, "POST /api/Account/IncreaseGold/1234567"},
      {[&] { c.SetServerUserDiamond(30, Counted()); }, "POST /api/Account/DecreaseDiamond/30"},
      {[&] { c.GetFirstChangeName(Counted()); }, "POST /api/Account/IsFirstUpdateNickName"},
      {[&] { c.SetServerUserName("a b/尸{}", Counted()); }, "POST /api/Account/UpdateNickName/a%20b%2F%E5%B0%B8%7B%7D"},
      {[&] { c.GetUersBuyCode(Kept()); }, "GET /api/Account/TrySetLockFlag"},
      {[&] { start(c.ServerOrderIdGet(1, "", "", "", 0, 0, Counted())); }, "GET /api/Account/NewOrderId", kOverlay},
      {[&] { c.AddWeaponTen({alloy}, Counted(), "2", "300", {"mat"}, {"10002"}); },
       "POST /api/Account/Buy10Times/2/300", kUsual, "[" + alloy_json + "]"},
      {[&] { c.GetBackpackData(); }, "GET /api/Backpack/GetBackpack", 0},
      {[&] { c.SetWeaponAndMaterials(alloy, Counted(), "mat", nullptr, &MaterialsTable::Get(1)); },
       "POST /api/Backpack/Increase", kUsual, alloy_json},
      {[&] { c.SetWeaponExp(gun, Counted(), rifle); }, "POST /api/Backpack/IncreaseWeaponExp", kUsual, gun_json},
      {[&] { c.WeaponUpLevel(gun, Counted(), rifle); }, "POST /api/Backpack/IncreaseWeaponLevel", kUsual, gun_json},
      {[&] {
         c.SetUpGrade({gun, {gun, alloy}}, Counted());
       },
       "POST /api/Backpack/Synthesize", kUsual,
       fmt::format(R"({{"newobj":{0},"costs":[{0},{1}]}})", gun_json, alloy_json)},
      {[&] { c.GetTalentData(); }, "GET /api/User/GetUserGenes", kOverlay},
      {[&] { c.SetTalentData(0, 0, 5, 0, 200, Counted()); }, "POST /api/User/LevelUp/0/0/200/5"},
      {[&] { c.GetGameLevelData(); }, "GET /api/User/GetGameLevel", kOverlay},
      {[&] { c.SetGameLevelData(1, 0); }, "POST /api/User/UpdateGameLevel/1/0", kOverlay},
      {[&] { c.GetSignData(); }, "GET /api/User/GetLastSignIn", kOverlay},
      {[&] { c.SetSignData(Counted()); }, "POST /api/User/SignIn"},
      {[&] { c.GetDayAward(Kept()); }, "GET /api/User/GetDailyGiftRecord"},
      {[&] { c.PostDayAward(23, Counted()); }, "POST /api/User/AddDailyGiftRecord/23"},
      {[&] {
         c.PostOfflineAward({c, [&](int /*minutes*/) { ++callbacks_; }});
       },
       "POST /api/User/HangSignIn"},
      {[&] { c.GetMyRankData(Counted()); }, "GET /api/Rank/GetUserTianTi"},
      {[&] {
         c.SetRankData({"u", "a\"b", kRifle, 95}, Counted());
       },
       "POST /api/Rank/RankTianTi", kUsual,
       R"({"userId":"u","nickName":"a\"b","weaponTypeId":65539,"duration":95,"cards":[]})"},
      {[&] { c.GetRankData(Counted()); }, "GET /api/Rank/GetTianTi"},
      {[&] { c.GetMailData(Counted()); }, "GET /api/Notification/PullMail/0"},
      {[&] { c.PostMailData(1, Counted()); }, "POST /api/Notification/ClaimMail/1"},
      {[&] { c.GetMailState(1, Counted()); }, "GET /api/Notification/GetClaimMailState/1"},
      {[&] { c.PostDeleteMail({}, Counted()); }, "POST /api/Notification/DeleteMail", kUsual, "[]"},
      {[&] { c.GetNotice(Kept()); }, "GET /api/Notification/GetNotice"},
      {[&] { c.PostSuggest("a&b=c+", Counted()); }, "POST /api/Feedback/Add?content=a%26b%3Dc%2B", kUsual | kPlainText},
      {[&] { c.SetCdkeyData("no code", {}, Kept()); }, "POST /api/Award/ReceiveAward?key=no%20code",
       kUsual | kPlainText},
      {[&] { start(c.StartServerPost(SDKData::Token)); }, "POST /api/Account/Login?sdkToken=" + SDKData::Token, 0},
  };
  // The cases share one session and run in this order, so a later one can rest on an earlier: the
  // rank list holds the entry posted before it is read, and kept_ ends as 2, the answer to the
  // unknown gift code.
  for (const auto& [call, line, traits, body] : cases) {
    SCOPED_TRACE(line);
    // The login goes without the bearer header, since it is what brings the token.
    const std::string bearer = line.find("Login") == line.npos ? "Bearer " + ServerData::Token() : "";
    callbacks_ = 0;
    call();
    EXPECT_EQ(Shown("WaitPanel"), (traits & kOverlay) != 0);
    Await("the overlay to close", [] { return Http::InFlight() == 0 && !Shown("WaitPanel"); });
    // The first request is the call's own. Others that it led to are taken out of the log with it
    // and not checked, and at(0) throws if nothing was sent.
    const sandbox::Request request = server().TakeRequests().at(0);
    EXPECT_EQ(request.method + " " + request.target, line);
    EXPECT_EQ(request.body, body);
    EXPECT_EQ(request.Header("authorization"), bearer);
    EXPECT_EQ(request.Header("content-type"),
              (traits & kPlainText) != 0 ? "text/plain;charset=utf-8" : "application/json;charset=utf-8");
    EXPECT_EQ(callbacks_, (traits & kCallsBack) != 0 ? 1 : 0);
  }
  EXPECT_EQ(kept_, "2");
  EXPECT_EQ(ServerState().nick_name, "a b/尸{}");
  EXPECT_THAT(server().Feedback(account()), ElementsAre("a&b=c+"));
  EXPECT_EQ(Profile().m_RankList.at(0).weaponTypeId, "10003");
}

TEST_F(ServerCalls, TheDevicesCopyEndsUpAsTheServersWithoutAFetch) {
  Connect();
  const auto snapshot = [] {
    const UserData& profile = Profile();
    std::vector<int> weapons;
    for (const WeaponInfo& info : profile.PlayerWeapon.WeaponInfoList) {
      weapons.insert(weapons.end(), {info.Level, info.Grade, info.KillEnemyCount});
    }
    return std::tuple(ServerUserData::Gold, ServerUserData::Diamond, ServerUserData::Hp, ServerUserData::UserName,
                      profile.PlayerWeapon.WeaponIdList, weapons, profile.PlayerWeaponMaterial.WeaponMaterialCountList,
                      profile.PlayerProperty.TalentIdList, profile.PlayerProperty.TalentIndexList,
                      profile.SignInData.SignInDays, profile.SignInData.IsSignIn,
                      profile.m_GameLevelServerData.GameLevel2);
  };
  MyServerData& c = Client();
  c.SetTalentData(talent_change::kOpen, 0, 5, 0, 100, Counted());
  c.SetTalentData(talent_change::kOpen, 1, 9, 0, 100, Counted());
  c.SetTalentData(talent_change::kLevelUp, 0, 5, 1, 100, Counted());
  c.SetTalentData(talent_change::kLevelUp, 1, 9, 4, 100, Counted());
  {
    // Its owner is gone before the reply, as a rebuilt shop item would be.
    const Scope item;
    // The change must be applied though its callback may no longer run: the second talent is 10 in
    // the list below.
    c.SetTalentData(talent_change::kEvolve, 1, 10, 0, 100, {item, [] { ADD_FAILURE(); }});
  }
  Run(0.1f);
  // The amounts are changes to be added, so a balance of 0 becomes 100 and then 70.
  c.SetServerUserDiamond(100);
  c.SetServerUserDiamond(-30);
  c.SetServerUserHp(-6);
  // Two dots could be taken for a step up in the path of the request, and they have to reach the
  // server as a name.
  c.SetServerUserName("..");
  c.AddWeaponTen({{kShotgun, 0, 3, 1, 0}, {kLow, 0, 3, 1, 0}}, {}, "2", "1", {"weapon", "mat"}, {"20003", "10002"});
  // One of this material came with the ten draws and three more come here, which makes 4. The
  // server must hear of them too, or the snapshots would differ.
  LoadDataControl::LoadId("10002", 3);
  c.SetWeaponExp({.typeId = kShotgun, .exp = 40}, {}, WeaponTable::Get(2));
  c.SetSignData();
  c.SetGameLevelData(0, 1);
  Run(0.1f);

  const auto local = snapshot();
  EXPECT_EQ(ServerUserData::Diamond, 70);
  EXPECT_THAT(Profile().PlayerProperty.TalentIdList, ElementsAre(5, 10));
  EXPECT_EQ(Profile().PlayerWeapon.Info(2).KillEnemyCount, 40);
  EXPECT_EQ(Profile().PlayerWeaponMaterial.CountOf(1), 4);
  EXPECT_EQ(Profile().m_GameLevelServerData.GameLevel2, 1);
  EXPECT_EQ(ServerState().nick_name, "..");
  // Setting the token again makes the game read the account anew, so the second snapshot holds the
  // server's values, and whatever the device worked out differently shows up in the comparison.
  ServerData::SetToken(ServerData::Token());
  Run(0.1f);
  EXPECT_EQ(snapshot(), local);
}

TEST_F(ServerCalls, AFailureClosesTheOverlayChangesNothingAndIsNotRetried) {
  Connect();
  const int gold = ServerUserData::Gold;
  const auto expect_failure = [&](int status) {
    Client().SetServerUserGold(5, Counted());
    Run(0.5f);
    EXPECT_TRUE(Logged(fmt::format("设置金币回调 = {}", status)));
    EXPECT_FALSE(Shown("WaitPanel"));
    EXPECT_EQ(ServerUserData::Gold, gold);
    EXPECT_EQ(callbacks_, 0);
  };
  // A 201 or a 204 counts as a failure as well, and 0 stands for a connection dropped with no
  // status. The single path in the log shows that the call was not sent again.
  for (const int status : {500, 401, 201, 204, 0}) {
    SCOPED_TRACE(status);
    server().Inject(status == 0 ? ReplyFault::Drop("IncreaseGold") : ReplyFault::Fail("IncreaseGold", status));
    expect_failure(status);
    EXPECT_THAT(Paths(), ElementsAre("/api/Account/IncreaseGold/5"));
  }
  MyServerData::ServerIp = "http://127.0.0.1:1";
  expect_failure(0);
  EXPECT_FALSE(MyServerData::StartUpFailed);
}

TEST_F(ServerCalls, ASilentServerIsGivenUpAfterThirtySecondsAndAnyReplyClosesTheOverlay) {
  Connect();
  // Both sign-ins stay unanswered. The first still has its overlay at 29.5 seconds and is given up
  // by 30.5, logged with status 0. The second loses its overlay as soon as the notice, the reply
  // to another call, comes in.
  server().Inject(ReplyFault::Hold("SignIn").Times(2));
  Client().SetSignData(Counted());
  Run(29.5f);
  EXPECT_TRUE(Shown("WaitPanel"));
  Run(1);
  EXPECT_FALSE(Shown("WaitPanel"));
  EXPECT_TRUE(Logged("获取签到数据 =0"));

  Client().SetSignData(Counted());
  Client().GetNotice();
  Frame();
  EXPECT_FALSE(Shown("WaitPanel"));
  EXPECT_EQ(callbacks_, 0);
}

TEST_F(ServerCalls, ABadReplyKeepsWhatWasReadBeforeTheFault) {
  Connect();
  const int diamonds = ServerUserData::Diamond;
  int gold = 0;
  // The gold stands before the fault and is stored, while the diamonds keep their value and the
  // account does not count as read. 2147483648 is one more than a 32-bit int can hold.
  for (const char* rest : {R"("isVip":true})", R"("diamond":null})", R"("diamond":"many"})", R"("diamond":2147483648})",
                           R"("diamond":1.5})"}) {
    SCOPED_TRACE(rest);
    // Both flags are lowered because the case before has raised StartUpFailed. The gold goes up by
    // one from case to case, so a value left from the last one cannot pass.
    MyServerData::IsUserData = MyServerData::StartUpFailed = false;
    server().Inject(ReplyFault::Replace("GetAccountInfo", fmt::format(R"({{"flags":0,"gold":"{}",{})", ++gold, rest)));
    Client().GetUserData();
    Frame();
    EXPECT_EQ(ServerUserData::Gold, gold);
    EXPECT_EQ(ServerUserData::Diamond, diamonds);
    EXPECT_FALSE(MyServerData::IsUserData);
    EXPECT_TRUE(MyServerData::StartUpFailed);
  }

  // An award cut short grants nothing and runs neither callback, unlike the account above, of
  // which the part before the fault is kept.
  server().Inject(ReplyFault::Truncate("ReceiveAward"));
  Client().SetCdkeyData(sandbox::kSampleGiftCode, Counted(), Kept());
  Run(0.1f);
  EXPECT_TRUE(Logged("Unreadable reply to /api/Award/ReceiveAward"));
  EXPECT_FALSE(Shown("WaitPanel"));
  EXPECT_EQ(callbacks_, 0);
  EXPECT_THAT(Profile().PlayerWeaponMaterial.WeaponMaterialIdList, IsEmpty());
}

TEST_F(ServerCalls, ABadBackpackOrTalentListChangesNothing) {
  Connect();
  // One bad entry spoils the whole list: the first talent is well formed and still not taken. The
  // weapon that the profile had before stays.
  server().Inject(ReplyFault::Replace("GetBackpack", R"([{"typeId":65539,"level":0,"quality":null,"exp":0}])"));
  server().Inject(ReplyFault::Replace("GetUserGenes", R"([{"quality":1,"level":1},{"quality":"x","level":2}])"));
  Client().GetBackpackData();
  Client().GetTalentData();
  Run(2);
  EXPECT_TRUE(Profile().PlayerWeapon.Owns(1));
  EXPECT_EQ(Profile().PlayerProperty.OpenCount, 0);
  EXPECT_THAT(Profile().PlayerProperty.TalentIdList, IsEmpty());
}

TEST_F(ServerCalls, ATokenWithALineBreakIsRefused) {
  // Prepare comes before the fault and Launch after it, so that the very first login gets this
  // reply.
  Prepare();
  server().Inject(ReplyFault::Replace("Login", "secret\r\nX-Smuggled: 1"));
  Launch();
  Await("the login", [] { return Logged("serverCallBack Error=="); });
  Run(0.5f);
  EXPECT_EQ(ServerData::Token(), "");
  EXPECT_EQ(Paths().back(), "/api/Account/Login");
  EXPECT_FALSE(Logged("secret"));
}

TEST_F(ServerCalls, ALoginReplyThatIsNoTokenKeepsTheOneThatStands) {
  Connect();
  const std::string token = ServerData::Token();
  for (const char* reply : {"", "secret\r\nX-Smuggled: 1"}) {
    SCOPED_TRACE(reply);
    server().Inject(ReplyFault::Replace("Login", reply));
    PelloriSdkIt::instance().SdkLogin();
    Run(0.5f);
    EXPECT_EQ(ServerData::Token(), token);
    EXPECT_THAT(Paths(), ElementsAre("/api/Account/Login"));
  }
  EXPECT_TRUE(Logged("serverCallBack Error==The token is empty"));
  EXPECT_FALSE(Logged("secret"));
  // A rewarded video opens the hub again when it pays.
  ADCore::Offer(AdPos::adRevive, Counted());
  Run(sandbox::AdSdk::kVideoSeconds + 5);
  EXPECT_EQ(callbacks_, 1);
  EXPECT_TRUE(Client().IsHubConnected());
}

TEST_F(ServerCalls, MailComesUnreadFirstAndAMalformedOneIsSkipped) {
  Prepare();
  // This mail breaks off in the middle of its JSON and must be skipped without taking the others
  // with it. Of the three items in the next mail, 0 and 0x7777 are passed over, which leaves 10002
  // with a count of 3.
  server().PostRawMail(account(), R"({"Title":"cut off)");
  const int kept = server().PostMail(account(), {"Supplies", "{} %s", {{0, 1}, {kLow, 3}, {0x7777, 1}}});
  Connect();
  Client().PostMailData(1);
  Client().GetMailData();
  Frame();
  EXPECT_THAT(MailIds(), ElementsAre(kept, 1));
  EXPECT_THAT(Profile().m_MessageServerMailList.front().EquipData, ElementsAre(testing::FieldsAre("10002", "3")));

  // A pushed mail without an item list is skipped too. The well-formed one goes behind the unread
  // mail and before the claimed one, which makes three.
  server().PostRawMail(account(), R"({"Title":"no items","Content":""})");
  const int pushed = server().PostMail(account(), {"Live", "text"});
  Frame();
  EXPECT_THAT(MailIds(), ElementsAre(kept, pushed, 1));
  EXPECT_EQ(LoadDataControl::m_MailCount, 3);
}

TEST_F(ServerCalls, AGiftCodeGrantsItsItemsAndListsThem) {
  Connect();
  const int gold = ServerUserData::Gold;
  // The shotgun is new and becomes weapon 2. The rifle is owned already and counts as 1 material,
  // which with the 2 of kLow makes 3. 0x10001 is gold, 50 of it, and 0x7777 and 0 give no row.
  server().DefineGiftCode("ALL", {{kShotgun, 1}, {0x7777, 1}, {kRifle, 1}, {kLow, 2}, {0, 1}, {0x10001, 50}});
  Client().SetCdkeyData("ALL", Counted(), {});
  Run(0.1f);
  using enum OutcomeItemType;
  EXPECT_EQ(HudDatabase::ShowProductItemsPanel_ResDatas,
            (std::vector<OutcomeItemData>{{Weapon, 2}, {WepMat0, 1}, {WepMat0, 2}, {Gold, 50}}));
  EXPECT_EQ(callbacks_, 1);
  EXPECT_THAT(Profile().PlayerWeapon.WeaponIdList, ElementsAre(1, 2));
  EXPECT_EQ(Profile().PlayerWeaponMaterial.CountOf(1), 3);
  EXPECT_EQ(ServerUserData::Gold, gold + 50);
}

// A backpack may hold an item twice, and the first is the one found. Each item's line of the log holds the item, not
// the whole reply, and a gift of many items is granted against many weapons without a search of them for each item.
TEST_F(ServerCalls, ALargeBackpackReadsAndALargeGiftAgainstItIsGrantedAtOnce) {
  Connect();
  const auto read_backpack = [&](const std::string& reply) {
    server().Inject(ReplyFault::Replace("GetBackpack", reply));
    // The login has raised this flag already, so it is lowered to make Await wait for the reply
    // set here.
    MyServerData::IsBackPackData = false;
    Client().GetBackpackData();
    Await("the backpack", [] { return MyServerData::IsBackPackData; });
  };
  const std::vector<std::string> twice{Item(kRifle, 3), Item(kLow, 4), Item(kRifle, 5), Item(kLow, 9)};
  const size_t lines = LogLines().size();
  read_backpack(BackpackOf(twice));
  EXPECT_THAT(Profile().PlayerWeapon.WeaponIdList, ElementsAre(1, 1));
  EXPECT_EQ(Profile().PlayerWeapon.Info(1).Level, 3);
  EXPECT_EQ(Profile().PlayerWeaponMaterial.CountOf(1), 4);
  ASSERT_EQ(std::ranges::count_if(LogLines().begin() + static_cast<ptrdiff_t>(lines), LogLines().end(),
                                  [&](const std::string& line) { return Contains(line, BackpackOf(twice)); }),
            1);

  // Far more weapons than a reply could bring, the shotgun last, so that it is found at the end of the list.
  constexpr int kOwned = 2'000'000;
  constexpr int kGiftItems = 20'000;
  // A search for the shotgun from the front passes 1'999'999 rifles. Done for each of 20'000
  // items, that would be about 40'000 million steps, far more than fit into kMoment.
  std::vector<int> owned(kOwned, 1);
  owned.back() = 2;
  Profile().SetPlayerWeapon({.WeaponIdList = std::move(owned), .UseWeaponList = {1}, .WeaponInfoList = {}});

  // Each shotgun counts as its material, and the laser rifle, which the backpack lacks, is granted.
  std::vector<std::string> gifts(kGiftItems, Json::Object({{"TypeId", kShotgun}, {"Count", 1}}).Dump());
  gifts.back() = Json::Object({{"TypeId", kLaser}, {"Count", 1}}).Dump();
  // The items are a JSON list inside a string of the reply, so they are joined as text first and
  // escaped when the reply around them is dumped.
  server().Inject(ReplyFault::Replace(
      "ReceiveAward", Json::Object({{"state", 1}, {"items", fmt::format("[{}]", fmt::join(gifts, ","))}}).Dump()));
  Client().SetCdkeyData("ANY", Counted(), {});
  const auto start = std::chrono::steady_clock::now();
  Await("the gift", [this] { return callbacks_ > 0; });
  EXPECT_LT(std::chrono::steady_clock::now() - start, kMoment);
  const auto& rewards = HudDatabase::ShowProductItemsPanel_ResDatas;
  ASSERT_EQ(rewards.size(), kGiftItems);
  using enum OutcomeItemType;
  EXPECT_EQ(rewards.front(), (OutcomeItemData{WepMat0, 2}));
  EXPECT_EQ(rewards.back(), (OutcomeItemData{Weapon, 3}));
}

TEST_F(ServerCalls, TheAccountSwitchWorksThereAndBack) {
  GiveWeapon(2);
  UserData::SetNumber(store_key::kChosenWeapon, 2);
  Connect();
  Client().SetRankData({"u", "name", kShotgun, 95, {{25, 2}}});
  Client().GetMyRankData();
  Frame();
  ASSERT_EQ(Profile().m_MyRankData.cards.at(0).count, 2);
  const std::string first_name = ServerUserData::UserName;
  const sandbox::AccountId first = account();
  // After the switch account() names the account now in use, and two switches lead back to the
  // first. Waiting for that account's connection on the server shows that the new login is
  // through, not merely that some hub is up.
  const auto change = [&] {
    SystemControl::ChangeAccount();
    Await("the new account's hub", [&] { return server().HubConnections(account()) == 1; });
    Run(0.2f);
  };

  change();
  EXPECT_NE(ServerUserData::UserName, first_name);
  EXPECT_EQ(Profile().PlayerWeapon.EquippedId(), 1);
  // The second account has no rank entry, so the 95 read for the first must be cleared and not
  // left standing.
  EXPECT_EQ(Profile().m_MyRankData.duration, 0);
  EXPECT_EQ(server().HubConnections(first), 0);

  change();
  EXPECT_EQ(ServerUserData::UserName, first_name);
  EXPECT_EQ(Profile().PlayerWeapon.EquippedId(), 2);
  EXPECT_FALSE(Shown("WebSocketLinkPanel"));
}

// The replies for the account left behind: to a read and a change asked for before the switch and held until the next
// account's lobby stands, and to reads asked for with the old token while the next account's login is still to come, as
// the old account's hub or a panel could. The rank's "no entry" is a reply too, and the old account's hub is closed and
// stays closed, though the lost network's panel and an ad that paid out reconnect before the next account's login.
TEST_F(ServerCalls, NoReplyForTheAccountLeftBehindReachesTheNext) {
  Connect();
  // Changed on the server alone, so that the held reply carries 1111, a figure that would stand
  // out if it reached the next account.
  server().Edit(account(), [](sandbox::AccountState& state) { state.gold = 1111; });
  server().Inject(ReplyFault::Hold("GetAccountInfo"));
  server().Inject(ReplyFault::Hold("IncreaseGold"));
  server().Inject(ReplyFault::Hold("GetUserTianTi"));
  // With the next login failing, the game stops at the notice without a new token, which leaves
  // time for requests that still use the old one.
  server().Inject(ReplyFault::Fail("/api/Account/Login"));
  Client().GetUserData();
  Client().SetServerUserGold(500);
  Client().GetMyRankData(Counted());
  Frame();
  const sandbox::AccountId left = account();
  SystemControl::ChangeAccount();
  Await("the failed login's notice", [] { return Shown("BootScreen/goNotify"); });
  Client().GetUserData();
  Client().GetTalentData();
  // Two ways to reconnect are tried from here, the panel's button and then the paid video. Neither
  // may open a hub for the account left behind.
  Network::ForceReachable(false);
  Run(0.1f);
  Network::ForceReachable(true);
  Run(0.1f);
  Tap("WebSocketLinkPanel/btnclose");
  UserData::instance().IsAdCallBack = true;
  const size_t mails = Profile().m_MessageServerMailList.size();
  server().PostMail(left, {"For the account left", "{}"});
  Run(0.5f);
  EXPECT_FALSE(MyServerData::IsUserData || MyServerData::IsTalentData) << "raised for the next account by the last";
  EXPECT_FALSE(Shown("WaitPanel")) << "left up by a reply that nobody took";
  EXPECT_EQ(server().HubConnections(left), 0);
  EXPECT_EQ(Profile().m_MessageServerMailList.size(), mails) << "pushed by the hub of the account left";

  Tap("BootScreen/btnNotifyRight");
  Await("the new account's hub", [&] { return server().HubConnections(account()) == 1; });
  Run(0.2f);
  // Released once the next account's values are in place, because that is when a late reply could
  // overwrite them.
  server().ReleaseHeld();
  Run(0.5f);
  EXPECT_EQ(ServerUserData::UserName, ServerState().nick_name);
  EXPECT_EQ(ServerUserData::Gold, ServerState().gold);
  EXPECT_EQ(callbacks_, 0) << "the old account's rank";
  EXPECT_TRUE(MyServerData::IsWebSocketLink);
  EXPECT_FALSE(Shown("WebSocketLinkPanel"));
}

// The channel logs another account in of itself, with a read of the last login's token still held.
TEST_F(ServerCalls, ANewTokenEndsTheReadsOfTheLast) {
  const std::string other_token = "another-channel-account";
  Prepare();
  // Asking for the account by its token gives the test a state to edit before the game logs in
  // with it.
  const sandbox::AccountId other = server().AccountOf(other_token);
  server().Edit(other, [](sandbox::AccountState& state) { state.gold = 2222; });
  server().Inject(ReplyFault::Hold("GetAccountInfo"));
  Launch();
  // The first token is there and the read of its account is held, so the second login falls
  // between that request and its reply.
  Await("the start-up fetches", [] { return !ServerData::Token().empty(); });
  HostBridge::Send("AndroidSdkLogin", other_token);
  Boot();
  Await("the hub", [] { return Client().IsHubConnected(); });
  Run(0.2f);
  server().ReleaseHeld();
  Run(0.5f);
  EXPECT_EQ(ServerUserData::UserName, server().State(other).nick_name);
  EXPECT_EQ(ServerUserData::Gold, 2222);
}

// A switch from the boot road that a switch began: the login under way there is for the account left behind.
TEST_F(ServerCalls, AnAccountSwitchEndsTheLoginUnderWay) {
  Connect();
  const sandbox::AccountId first = account();
  server().Inject(ReplyFault::Hold("/api/Account/Login"));
  SystemControl::ChangeAccount();
  Await("the second account's login", [&] { return std::ranges::count(Paths(), "/api/Account/Login") > 0; });
  SystemControl::ChangeAccount();
  ASSERT_EQ(account(), first);
  Await("the lobby again", [] { return Scenes::CurrentName() == scene::kLobby && Shown("LoadPanel/StartBtn"); });

  // The second account's login is answered when the first account is back in the lobby, and its
  // token must not replace the one in use.
  server().ReleaseHeld();
  Run(0.5f);
  EXPECT_EQ(ServerUserData::UserName, ServerState().nick_name);
}

TEST_F(ServerCalls, TheAccountAndTheDevicesCountersAreTheSameAfterARestart) {
  EarlierRun([&] {
    Connect();
    Client().SetServerUserName("Veteran");
    for (int battle = 0; battle < 3; ++battle) GameData::ResetGameLevelData();
    // The value is kept in the store because the second run has to be compared with the first. The
    // hour skipped before that run would make a time of registration taken anew differ.
    LocalStore::SetText("first start", GameData::userRegister);
    Frame();
  });
  Prepare();
  SkipTime(std::chrono::hours(1));
  Connect();
  EXPECT_EQ(ServerUserData::UserName, "Veteran");
  EXPECT_EQ(GameData::levelTimes, 3);
  EXPECT_EQ(GameData::userRegister, LocalStore::GetText("first start"));
}

}  // namespace
}  // namespace game

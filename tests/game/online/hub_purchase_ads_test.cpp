/*
 * Drives the hub connection from the server's side and checks what the game makes of it: mails,
 * payouts, a link broken or taken over, and then the orders and rewarded videos that lean on the
 * same hub. A test builds records with Push, hands their bytes to Hear and looks at the profile,
 * the panels or payouts_. The listeners that SetUp adds fill payouts_, so an order paid in the
 * sandbox and a record written by hand are checked alike.
 */
#include <chrono>

#include "engine/core/json.h"
#include "engine/net/network.h"
#include "engine/platform/engine.h"
#include "game/data/profile/load_data_control.h"
#include "game/framework/msger.h"
#include "game/online/ad_core.h"
#include "game/online/auth_provider.h"
#include "game/online/online_fixture.h"
#include "game/online/pellori_sdk_it.h"
#include "game/online/purchase.h"

namespace game {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using Strings = std::vector<std::string>;

std::string Push(const char* target, const std::vector<Json>& arguments) {
  return hub::Record(Json::Object({{"type", 1}, {"target", target}, {"arguments", arguments}}));
}

std::string MailPush(int id) { return Push("OnReceivedMail", {id, R"({"Title":"尸","Content":"","MailItems":[]})"}); }

// The details travel as JSON dumped into a string, so the record holds JSON within JSON. In a
// call_back such as 3166/3;780 the product stands before the slash, and the 780 ends up in
// MyServerData::GetDiaCount.
std::string Payout(const std::string& call_back, bool ok = true) {
  return Push("OnPayoutFinished", {ok, Json::Object({{"ServerCallBack", call_back}}).Dump()});
}

class Hub : public OnlineTest {
 protected:
  void SetUp() override {
    Connect();
    for (const std::string_view key : {msg::kBuyShopItem1, msg::kBuyShopItem2, msg::kBuyShopVip, msg::kBuyShopDia,
                                       msg::kBuyDayShopItem, msg::kBuyRandomShopItem}) {
      // PaidCode is read when the message comes, not when the listener is added, so an entry such
      // as BuyShopItem1 3162 shows which product was current at that moment.
      Msger::AddListener(key, Owner::Forever(),
                         [this, key] { payouts_.push_back(fmt::format("{} {}", key, MyServerData::PaidCode)); });
    }
  }

  void Hear(const std::string& bytes) {
    server().SendHubFrame(account(), bytes);
    Run(0.1f);
  }

  Strings payouts_;
};

TEST_F(Hub, RecordsMaySpanFramesOrShareOne) {
  const int before = LoadDataControl::m_MailCount;
  const std::string split = MailPush(100);
  Hear(split.substr(0, 20));
  EXPECT_EQ(LoadDataControl::m_MailCount, before);
  // The first bytes complete mail 100, begun in the last frame. The ping and the unknown target
  // neither add a mail nor break the stream, and 101 counts once though it comes twice.
  Hear(split.substr(20) + hub::PingRecord() + Push("Unknown", {}) + MailPush(101) + MailPush(101));
  EXPECT_EQ(LoadDataControl::m_MailCount, before + 2);
  EXPECT_TRUE(Client().IsHubConnected());
}

// A mail that the hub brings goes after every unread mail and before every read one, as the list would be rebuilt, and
// one that is there already is not added again. Beside a pull as large as a reply may be, eight thousand mails in a
// frame come within a moment, where placing each in the list as it comes takes seconds.
TEST_F(Hub, AMailComesAfterTheUnreadOnesAtOnceBesideALargePull) {
  // Unread mails get the ids from 1 up and read ones 1'000'000 plus their place, so pull(1,
  // 79'999) gives id 1 and then 1'000'001 onwards.
  const auto pull = [&](int unread, int read) {
    std::vector<std::string> mails;
    for (int i = 0; i < unread + read; ++i) {
      mails.push_back(Json::Object({{"id", i < unread ? i + 1 : 1'000'000 + i},
                                    {"state", i < unread ? "1" : "2"},
                                    {"content", R"({"Title":"","Content":"","MailItems":[]})"}})
                          .Dump());
    }
    server().Inject(ReplyFault::Replace("PullMail", fmt::format("[{}]", fmt::join(mails, ","))));
    Client().GetMailData(Counted());
    Await("the mails", [&, pulled = callbacks_ + 1] { return callbacks_ == pulled; });
  };
  // Where a mail's state was read as claimed in its place, the list is rebuilt.
  pull(2, 0);
  server().Inject(ReplyFault::Replace("GetClaimMailState", "true"));
  Client().GetMailState(1, Counted());
  Run(0.1f);
  EXPECT_THAT(MailIds(), ElementsAre(1, 2));
  // Mail 1 is claimed by now but still stands first. The new mail 3 goes between the unread 2 and
  // the read 1, and the second push of 2 adds nothing.
  Hear(MailPush(3) + MailPush(2));
  EXPECT_THAT(MailIds(), ElementsAre(2, 3, 1));

  constexpr int kPulled = 80'000;
  constexpr int kPushed = 8'000;
  pull(1, kPulled - 1);
  // Ids 1 and 1'000'001 are in the list already, one unread and one read, so neither may be added.
  // The loop brings ids 2 to 8'001, the 8'000 new ones.
  std::string pushes = MailPush(1) + MailPush(1'000'001);
  for (int id = 2; id < kPushed + 2; ++id) pushes += MailPush(id);
  const auto start = std::chrono::steady_clock::now();
  Hear(pushes);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(4));
  const std::vector<int> ids = MailIds();
  ASSERT_EQ(ids.size(), kPulled + kPushed);
  EXPECT_EQ(LoadDataControl::m_MailCount, kPulled + kPushed);
  for (int at = 0; at < kPushed + 1; ++at) ASSERT_EQ(ids[at], at + 1);
  EXPECT_EQ(ids[kPushed + 1], 1'000'001);
}

TEST_F(Hub, ABrokenStreamEndsTheConnectionButLeavesTheFlagUp) {
  // One half is below the limit by itself and two exceed it with no record end among them, so the
  // limit must hold within a frame and across frames.
  const std::string half(hub::kMaxRecordBytes / 2 + 1, ' ');
  for (const Strings& frames : {Strings{"{\"type\":1,\x1e" + Payout("3163/1")}, Strings{"[]\x1e"}, Strings{"{}\x1e"},
                                Strings{"{\"type\":7}\x1e"}, Strings{half + half}, Strings{half, half}}) {
    SCOPED_TRACE(frames.front().substr(0, 20));
    for (const std::string& frame : frames) Hear(frame);
    EXPECT_FALSE(Client().IsHubConnected());
    EXPECT_EQ(server().HubConnections(account()), 0);
    // The flag and the connection are separate: after a fault in the stream the connection is down
    // while the flag stays up and no panel appears.
    EXPECT_TRUE(MyServerData::IsWebSocketLink);
    EXPECT_FALSE(Shown("WebSocketLinkPanel"));
    Client().WebSocket();
    Await("the hub", [] { return Client().IsHubConnected(); });
  }
  EXPECT_TRUE(Logged("_connection_OnErrorA hub record is too large"));
  EXPECT_THAT(payouts_, IsEmpty());
}

TEST_F(Hub, EachPayoutAnnouncesItsProductAndABadOneNothing) {
  const std::string account_fetch = "/api/Account/GetAccountInfo";
  // The first six cases announce nothing: a payout not marked as done, a product without a
  // message, nothing after the product, a count that is no number, broken JSON and a missing
  // argument.
  const struct {
    std::string record;
    Strings announced = {};
    Strings calls = {};
  } cases[] = {
      {Payout("3162/1", false)},
      {Payout("3175/1")},
      {Payout("3166")},
      {Payout("3166/3;many")},
      {Push("OnPayoutFinished", {true, "{"})},
      {Push("OnPayoutFinished", {true})},
      {Payout("3162/1"), {"BuyShopItem1 3162"}, {account_fetch}},
      {Payout("3163/1"), {"BuyShopItem2 3163", "BuyShopVip 3163"}},
      {Payout("3166/3;780"), {"BuyShopDia 3166"}, {account_fetch}},
      {Payout("3190/1"), {"BuyRandomShopItem 3190"}},
      // The first waits for its record while the second is announced.
      {Payout("3192/1") + Payout("3189/1"),
       {"BuyRandomShopItem 3189", "BuyDayShopItem 3192"},
       {"/api/User/AddDailyGiftRecord/24", account_fetch}},
  };
  for (const auto& [record, announced, calls] : cases) {
    SCOPED_TRACE(record);
    Hear(record);
    // Taking the list also empties it for the next case. In the last case PaidCode must be 3192
    // again when that product is announced, though 3189 was announced in between.
    EXPECT_EQ(std::exchange(payouts_, {}), announced);
    EXPECT_THAT(Paths(), testing::IsSupersetOf(calls));
  }
  EXPECT_EQ(MyServerData::GetDiaCount, 780);

  server().Inject(ReplyFault::Fail("AddDailyGiftRecord"));
  Hear(Payout("3191/1"));
  EXPECT_THAT(payouts_, IsEmpty());
  EXPECT_THAT(Paths(), Contains(account_fetch));
}

TEST_F(Hub, ASecondClientSendsTheFirstToTheOtherDevicePanel) {
  // The game's own reconnection is no second client.
  Client().WebSocket();
  Run(0.2f);
  EXPECT_EQ(server().HubConnections(account()), 1);
  EXPECT_FALSE(Shown("WebSocketLinkPanel"));

  const HubConnection second(server().Address() + "/hub/connection",
                             std::make_unique<MyServerData::AuthProvider>(ServerData::Token()));
  Run(0.2f);
  EXPECT_FALSE(MyServerData::IsWebSocketLink);
  EXPECT_FALSE(Client().IsHubConnected());
  EXPECT_EQ(TextOf("WebSocketLinkPanel/Describe"), kOtherDeviceTips);
  // On this panel the button ends the game, where after a lost network the same button tries the
  // hub again.
  Tap("WebSocketLinkPanel/btnclose");
  EXPECT_TRUE(Engine::QuitRequested());
}

TEST_F(Hub, AfterALostNetworkThePanelComesBackUntilTheLinkIsUp) {
  Network::ForceReachable(false);
  server().CutHub(account());
  Run(0.1f);
  Network::ForceReachable(true);
  Run(0.1f);
  // The fault is spent on the first try, so the panel returns after one press and the second gets
  // through.
  server().Inject(ReplyFault::Fail("negotiate"));
  Tap("WebSocketLinkPanel/btnclose");
  EXPECT_FALSE(MyServerData::IsWebSocketLink);
  EXPECT_TRUE(Shown("WebSocketLinkPanel"));
  EXPECT_EQ(TextOf("WebSocketLinkPanel/Describe"), kLostNetworkTips);

  Tap("WebSocketLinkPanel/btnclose");
  Await("the link", [] { return MyServerData::IsWebSocketLink; });
  EXPECT_FALSE(Shown("WebSocketLinkPanel"));
  EXPECT_FALSE(Engine::QuitRequested());
}

TEST(HubAuthentication, TheTokenGoesIntoWebSocketAddressesOnly) {
  const MyServerData::AuthProvider provider("T");
  EXPECT_EQ(provider.PrepareUri("wss://h/hub"), "wss://h/hub?access_token=T");
  EXPECT_EQ(provider.PrepareUri("ws://h:81/hub?id=abc"), "ws://h:81/hub?id=abc&access_token=T");
  EXPECT_EQ(provider.PrepareUri("ws://h/hub??id=abc"), "ws://h/hub?id=abc");
  EXPECT_EQ(provider.PrepareUri("https://h/hub?id=abc"), "https://h/hub?id=abc");
  EXPECT_THROW(MyServerData::AuthProvider(""), Fault);
}

class Purchases : public Hub {
 protected:
  static const Store2& Pack() { return Store2Table::Get(11); }
  void Order() {
    Client().GetOrderId(Pack());
    Run(0.3f);
  }
};

TEST_F(Purchases, AnOrderGoesThroughTheSheetToExactlyOnePayout) {
  Order();
  const std::string product = ProductPay::For(3164, Pack().ItemDescribe, 0, Pack().GetNum[0], Pack().GiftNum).Text();
  EXPECT_THAT(sandbox().channel().calls.back().arguments,
              ElementsAre(ServerData::OrderId, "3164", Pack().Name, std::to_string(Pack().SpendNum), SDKData::UserId,
                          HostValue(), Pack().ItemDescribe, product));
  Tap("SandboxPaySheet/cancel");
  EXPECT_TRUE(Logged("支付取消"));
  EXPECT_EQ(ServerState().diamond, 0);

  Order();
  Tap("SandboxPaySheet/pay");
  // Opening the hub again while the payment is under way must neither lose the payout nor bring it
  // twice.
  Client().WebSocket();
  Run(2.5f);
  EXPECT_THAT(payouts_, ElementsAre("BuyShopDia 3164"));
  EXPECT_EQ(ServerUserData::Diamond, Pack().GetNum[0] + Pack().GiftNum);
  EXPECT_TRUE(ServerUserData::HasFlag(1));
  EXPECT_FALSE(Shown("WaitPanel"));
}

TEST_F(Purchases, NothingIsOrderedUntilTheHubIsUp) {
  // With the hub down, an order first tries to connect. When that fails, neither the lock nor an
  // order number is asked for, and the overlay goes away.
  server().CutHub(account());
  Frame();
  server().Inject(ReplyFault::Fail("negotiate"));
  Order();
  EXPECT_THAT(Paths(), ElementsAre("/hub/connection/negotiate"));
  EXPECT_FALSE(Shown("WaitPanel"));

  Order();
  Tap("SandboxPaySheet/pay");
  EXPECT_THAT(payouts_, ElementsAre("BuyShopDia 3164"));
}

TEST_F(Purchases, ALockOrAFailedOrderOpensNoSheet) {
  server().Inject(ReplyFault::Replace("TrySetLockFlag", "True"));
  Order();
  EXPECT_THAT(Paths(), ElementsAre("/api/Account/TrySetLockFlag"));
  EXPECT_FALSE(Shown("WaitPanel"));

  for (const ReplyFault& fault : {ReplyFault::Fail("NewOrderId"), ReplyFault::Replace("NewOrderId", "")}) {
    SCOPED_TRACE(static_cast<int>(fault.kind));
    server().Inject(fault);
    Order();
    // The overlay outlasts the failed order for a while: still up after 0.3 + 1.5 = 1.8 seconds,
    // gone after 2.3.
    Run(1.5f);
    EXPECT_TRUE(Shown("WaitPanel"));
    Run(0.5f);
    EXPECT_FALSE(Shown("WaitPanel"));
    EXPECT_FALSE(Find("SandboxPaySheet"));
  }
  EXPECT_TRUE(Logged("Unreadable reply to /api/Account/NewOrderId: the order number is empty"));
}

TEST_F(Purchases, EachProductHasItsDescription) {
  // This row is the gift of product 3191. The two entries of 10001 add up to 10 + 1 = 11, 20001
  // gives 5 and 30001 gives 2. 0 and 7777 are passed over, and 20002, read as hexadecimal, is the
  // item with typeId 131074.
  Store2& gift = Store2Table::list.at(22);
  gift.GetItemID = "10001,0,20001,7777,20002,30001,10001";
  gift.GetNum = {10, 1, 5, 1, 20, 2, 1};
  const struct {
    int code;
    int flags;
    int type;
    const char* value;
    const char* call_back;
  } cases[] = {
      {3162, 0, 1, R"("17;600;{'typeId':262147,'level':0,'quality':4,'count':1,'exp':0}")", R"("3162/1")"},
      {3163, 0, 2, "null", R"("3163/1")"},
      {3166, ~8, 1, R"("3;780")", R"("3166/3;780")"},
      {3166, 8, 1, R"("0;680")", R"("3166/0;680")"},
      {3189, 0, 4, R"("0;0;0;[]")", R"("3189/1")"},
      {3191, 0, 3, R"("11;5;2;[{'typeId':131074,'level':0,'quality':4,'count':1,'exp':0}]")", R"("3191/1")"},
      {3175, 0, 0, "null", "null"},
  };
  // Product 3166 looks at the bit 8 of the flags. With ~8 it is clear, so the call back holds 3
  // and 100 + 680 = 780; with 8 it is set, which leaves 0 and 680. The last two columns are raw
  // JSON, hence null without quotes.
  for (const auto& [code, flags, type, value, call_back] : cases) {
    EXPECT_EQ(ProductPay::For(code, "a \"礼\"", flags, 100, 680).Text(),
              fmt::format(R"({{"ProductType":{},"Value":{},"Description":"a \"礼\"","ServerCallBack":{}}})", type,
                          value, call_back));
  }
}

using Videos = Hub;

TEST_F(Videos, OnePaysOnceAndOnlyWhenItHasRunOut) {
  ADCore::Offer({Owner::Forever(), [] { ADD_FAILURE() << "A skipped video paid."; }});
  EXPECT_TRUE(Shown("WaitPanel"));
  Run(1);
  Tap("SandboxAd/skip");
  Run(5);
  EXPECT_FALSE(Shown("WaitPanel"));
  EXPECT_EQ(UserData::AdCount(), 0);

  ADCore::Offer(AdPos::adRevive, Counted());
  Run(sandbox::AdSdk::kVideoSeconds - 0.5f);
  EXPECT_EQ(callbacks_, 0);
  Run(5);
  EXPECT_EQ(callbacks_, 1);
  EXPECT_EQ(UserData::AdCount(), 1);
  EXPECT_EQ(UserData::DayAdCount(), 1);
  EXPECT_FALSE(ADCore::Instance().m_RewardAct);
  EXPECT_FALSE(Shown("WaitPanel"));
  EXPECT_THAT(Paths(), Contains("/hub/connection"));
  EXPECT_EQ(sandbox().ads().last_slot().custom_data.at("network_b"),
            R"({"key1":"value1","key2":"value2","key3":"value3"})");
}

TEST_F(Videos, OneThatFailsAtAnyStepClosesTheOverlayAndPaysNothing) {
  ExpectError("The video failed to load");
  using enum sandbox::AdSdk::Failure;
  // A failure is set for the next offer alone, and the count after the loop covers the six offers
  // together.
  for (const auto failure : {kLoad, kNotReady, kShow, kRender, kFill, kPlay}) {
    sandbox().ads().FailNext(failure);
    ADCore::Offer(Counted());
    Run(0.2f);
    EXPECT_FALSE(Shown("WaitPanel")) << static_cast<int>(failure);
  }
  Run(5);
  EXPECT_EQ(callbacks_, 0);
}

}  // namespace
}  // namespace game

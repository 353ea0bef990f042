/*
 * Buys through the lobby's own buttons and compares what the device's profile holds with what the
 * sandbox server holds. A table of sales drives one shared test that backs out where it can, buys,
 * and then enters the lobby again to see that nothing was lost or paid twice. The other tests take
 * what a table cannot express: draw counters, daily limits, the clock, owned weapons, a damaged
 * store page and the texts of the pay sheet. Balances are set on the server before the lobby is
 * entered, and EarlierRun encloses whatever must outlast a restart.
 */
#include <map>
#include <set>

#include "engine/assets/asset_store.h"
#include "engine/core/local_store.h"
#include "engine/scene/template.h"
#include "engine/ui/image.h"
#include "game/data/profile/load_data_control.h"
#include "game/data/profile/setting_core.h"
#include "game/data/profile/user_data.h"
#include "game/data/tables/shop_tables.h"
#include "game/data/tables/weapon_tables.h"
#include "game/framework/messages.h"
#include "game/framework/msger.h"
#include "game/framework/ui/hud_core.h"
#include "game/framework/ui/hud_tag.h"
#include "game/lobby/shop/box_opener.h"
#include "game/lobby/shop/daily_shop_mall_panel.h"
#include "game/lobby/shop/popup_manager.h"
#include "game/lobby/shop/purchase_weapon_panel.h"
#include "game/lobby/shop/shop_free_award.h"
#include "game/lobby/shop/show_product_items_panel.h"
#include "game/lobby/shop/vitality_manager.h"
#include "game/online/my_server_data.h"
#include "game/online/purchase.h"
#include "support/game_test.h"

namespace game {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

// These cover the dearest rows of kSales, 22500 gold and 2700 diamonds, and ExpectBought measures
// its changes from them.
constexpr int kGold = 100000;
constexpr int kDiamonds = 5000;

class Shop : public GameTest {
 protected:
  // The account is edited between Prepare and EnterLobby, so the lobby starts out with these
  // amounts.
  void Enter(int gold = kGold, int diamonds = kDiamonds, int energy = 100) {
    Prepare();
    server().Edit(account(), [=](sandbox::AccountState& state) {
      state.gold = gold;
      state.diamond = diamonds;
      state.energy = energy;
    });
    EnterLobby();
  }
  void OpenStore() { Tap("TopUIPanel/tabShop"); }

  // Pays or watches, whichever is asked, and waits for any show.
  void GoThrough() {
    // The sheet is looked for just once, so it must be up already. A video needs no tap: the seven
    // seconds cover it and the show that follows.
    if (Shown("SandboxPaySheet")) Tap("SandboxPaySheet/pay");
    Run(7);
  }
  void BackOut() {
    // Without a pay sheet a video is taken to be playing, so call this only right after a tap that
    // opened one of the two.
    Tap(Shown("SandboxPaySheet") ? "SandboxPaySheet/cancel" : "SandboxAd/skip");
    Run(7);
  }

  // Weapons and materials, counted together.
  int ItemsOnServer() {
    int items = 0;
    for (const sandbox::Item& item : server().Backpack(account())) items += item.count;
    return items;
  }
  // The device keeps weapons as a list of ids and materials as counts, so each weapon adds one and
  // each material its count. The sum compares directly with ItemsOnServer.
  static int ItemsOnDevice() {
    const UserData& profile = UserData::instance();
    int items = Count(profile.PlayerWeapon.WeaponIdList);
    for (const int count : profile.PlayerWeaponMaterial.WeaponMaterialCountList) items += count;
    return items;
  }
  // Items are compared by total only. A wrong weapon in place of the right one would pass, so
  // tests that care about the id check the list themselves.
  void ExpectAgreement() {
    const sandbox::AccountState state = ServerState();
    EXPECT_EQ(UserData::Gold(), state.gold);
    EXPECT_EQ(UserData::Diamond(), state.diamond);
    EXPECT_EQ(VitalityManager::CurVit(), state.energy);
    EXPECT_EQ(ItemsOnDevice(), ItemsOnServer());
  }
  static void OwnEveryWeapon() {
    WeaponData& owned = UserData::instance().PlayerWeapon;
    for (const Weapon& weapon : WeaponTable::list) {
      // Skipping the owned ones keeps a weapon from being listed twice.
      if (!owned.Owns(weapon.Id)) owned.AddWeapon(weapon.Id);
    }
  }
};

// The amounts are net changes from the opening balance, so a box that costs gold and also gives
// some has one combined figure. Fields left out mean no change.
struct Sale {
  const char* name;
  // The last tap is the purchase itself, which the test repeats after backing out. Those before it
  // only lead there.
  std::vector<const char*> taps;
  int gold = 0;
  int diamonds = 0;
  int items = 0;
  int energy = 0;
  // Set for sales that open a pay sheet or a video. Those paid from the balance go through at once
  // and leave nothing to cancel.
  bool can_back_out = false;
};

constexpr const char* kStore = "TopUIPanel/tabShop";
constexpr const char* kEnergy = "TopUIPanel/btnVitBg";
constexpr const char* kGifts = "InitPanel/offerDaily/0";

// Ten draws cost nine times the single price: 2700 diamonds against 300, 1080 against 120, 22500
// gold against 2500. They also bring more than ten items, 11 or 12. Where a box gives gold as well
// as costing it, both parts are written out: 100 - 2500 is a net loss of 2400.
const Sale kSales[] = {
    {"GiftPack", {kStore, "ShopPanel/buyPack"}, 0, 600, 1, 0, true},
    {"Vip", {kStore, "ShopPanel/buyVip"}, 0, 0, 0, 0, true},
    {"FirstDiamonds", {kStore, "ShopPanel/diamondPacks/0/buy"}, 0, 240, 0, 0, true},
    {"MostDiamonds", {kStore, "ShopPanel/diamondPacks/5/buy"}, 0, 16400, 0, 0, true},
    {"VideoGold", {kStore, "ShopPanel/goldPacks/0/buy"}, 2000, 0, 0, 0, true},
    {"SackOfGold", {kStore, "ShopPanel/goldPacks/1/buy"}, 5000, -100},
    {"Gold", {kStore, "ShopPanel/goldPacks/2/buy"}, 24000, -400},
    {"FireIce", {kStore, "ShopPanel/fireIce/single"}, 500, -300, 1},
    {"FireIceTen", {kStore, "ShopPanel/fireIce/ten"}, 5000, -2700, 11},
    {"AClass", {kStore, "ShopPanel/aBox/single"}, 200, -120, 1},
    {"AClassTen", {kStore, "ShopPanel/aBox/ten"}, 2000, -1080, 12},
    {"SClass", {kStore, "ShopPanel/sBox/single"}, 100 - 2500, 0, 1},
    {"SClassTen", {kStore, "ShopPanel/sBox/ten"}, 1000 - 22500, 0, 11},
    {"SClassVideo", {kStore, "ShopPanel/sVideoBox/watch"}, 100, 0, 1, 0, true},
    {"AClassVideoFromTheMenu", {"InitPanel/btnAdChest2"}, 200, 0, 1, 0, true},
    {"Energy", {kEnergy, "PurchaseVitalityPanel/btnPurchaseByDia"}, 0, -50, 0, 30},
    {"VideoEnergy", {kEnergy, "PurchaseVitalityPanel/btnPurchaseByAd"}, 0, 0, 0, 15, true},
    {"FreeGift", {kGifts, "DailyShopMallPanel/gift0/btn_Buy"}, 500, 10, 0, 5},
    {"ScoutGift", {kGifts, "DailyShopMallPanel/gift1/btn_Buy"}, 2000, 120, 1, 0, true},
    {"PaidGift", {kGifts, "DailyShopMallPanel/gift2/btn_Buy"}, 0, 240, 1, 20, true},
    {"Bundle", {kGifts, "DailyShopMallPanel/btn_BuyAll"}, 11500, 970, 3, 0, true},
    {"PackOffer", {"InitPanel/offerPack/0", "PurchaseWeaponPanel/btn_Purchase"}, 0, 600, 1, 0, true},
    {"SrOffer", {"InitPanel/offerSR/0", "PurchaseWeaponPanel/btn_Purchase"}, 0, 0, 1, 0, true},
    {"SsrOffer", {"InitPanel/offerSSR/0", "PurchaseWeaponPanel/btn_Purchase"}, 0, 0, 1, 0, true},
};

class EverySale : public Shop, public testing::WithParamInterface<Sale> {
 protected:
  void ExpectBought(const Sale& sale) {
    const sandbox::AccountState state = ServerState();
    EXPECT_EQ(state.gold, kGold + sale.gold);
    EXPECT_EQ(state.diamond, kDiamonds + sale.diamonds);
    EXPECT_EQ(state.energy, 100 + sale.energy);
    // The 1 is the item that the account owns before any purchase.
    EXPECT_EQ(ItemsOnServer(), 1 + sale.items);
    ExpectAgreement();
  }
};

TEST_P(EverySale, IsPaidOnceAndArrivesOnce) {
  const Sale& sale = GetParam();
  // The purchase happens in an earlier run. The check after it repeats the same figures in a new
  // run, where a purchase lost on the device or delivered again would show.
  EarlierRun([&] {
    Enter();
    for (const char* tap : sale.taps) Tap(tap);
    if (sale.can_back_out) {
      BackOut();
      // An empty Sale has no changes, so this asks for the opening balances after the cancelled
      // attempt.
      ExpectBought({});
      // Backing out may end on another page than the one the sale began on. The menu's chest
      // button is then out of sight, and the store's own card for the same box is used instead.
      Tap(Shown(sale.taps.back()) ? sale.taps.back() : "ShopPanel/aVideoBox/watch");
    }
    GoThrough();
    ExpectBought(sale);
  });
  EnterLobby();
  ExpectBought(sale);
}

INSTANTIATE_TEST_SUITE_P(Store, EverySale, testing::ValuesIn(kSales), [](const auto& sale) { return sale.param.name; });

TEST_F(Shop, EachDiamondPackPaysItsBonusOnlyTheFirstTime) {
  Enter();
  OpenStore();
  for (int pack = 0; pack < 6; ++pack) {
    const Store2& row = StoreRow(store_row::kFirstDiamondPack + pack);
    // The first purchase of a pack pays GetNum[0] and GiftNum together, and the second pays
    // GiftNum alone. GetNum[0] is therefore the part that comes only once.
    for (const int paid : {row.GetNum[0] + row.GiftNum, row.GiftNum}) {
      const int before = UserData::Diamond();
      Tap(fmt::format("ShopPanel/diamondPacks/{}/buy", pack));
      // GoThrough is not used here, because the result has to be read and collected before the
      // balance is compared.
      Tap("SandboxPaySheet/pay");
      EXPECT_EQ(TextOf("ShopPanel/resultCount"), std::to_string(paid));
      Tap("ShopPanel/collectOne");
      EXPECT_EQ(UserData::Diamond(), before + paid);
    }
  }
  ExpectAgreement();
}

TEST_F(Shop, TheDailyWeaponBecomesItsMaterialOnceEveryWeaponIsOwned) {
  constexpr int kWeaponAward = 13;
  Boot();
  OwnEveryWeapon();
  // Fixes which award the fifth daily slot offers, so that the price and the material checked
  // below belong to a known row. It is set before entering, so the store opens with it.
  UserData::SetNumber(store_key::DailyAwardPick(5), kWeaponAward);
  Enter();
  MyServerData::instance().GetUserData();
  OpenStore();
  for (const char* claim : {"ShopPanel/award5/claim", "ShopPanel/collectOne"}) Tap(claim);
  EXPECT_EQ(ServerState().gold, kGold - EverydayStoreTable::Get(kWeaponAward).SpendNum);
  // With no weapon left to give, the award must arrive as one piece of material 3.
  EXPECT_EQ(UserData::instance().PlayerWeaponMaterial.CountOf(3), 1);
}

TEST_F(Shop, AnEqualBalanceBuysAndALowerOneIsSentToThePacks) {
  // 170 diamonds pay for one box at 120 and leave 50. That is too little for a second box but
  // exactly the price of the energy bought at the end, which must bring the balance to 0.
  Enter(0, 170);
  OpenStore();
  Tap("ShopPanel/aBox/single");
  Run(3);
  Tap("ShopPanel/collectOne");
  Tap("ShopPanel/aBox/single");
  // The counter still at 1 shows that the refused second box was not drawn.
  EXPECT_EQ(UserData::GetNumber(store_key::kAClassBoxCount), 1);
  Tap("ShopPanel/goBuy");
  EXPECT_TRUE(Shown("ShopPanel/goldPacks/0"));

  Tap(kEnergy);
  Tap("PurchaseVitalityPanel/btnPurchaseByDia");
  EXPECT_EQ(ServerState().diamond, 0);
  EXPECT_EQ(ServerState().energy, 130);
}

TEST_F(Shop, ARollGivesROnePointMoreAndSsrOneLessThanShown) {
  Boot();
  const OpenBox& box = SupplyBox::kFireIce.Contents();
  std::map<int, double> percent;
  constexpr int kDraws = 50000;
  for (int i = 0; i < kDraws; ++i) {
    // A new counter for every draw keeps the guarantee out of the figures, so they show the plain
    // odds.
    int counter = 0;
    // Each draw adds 100 / 50000, or 0.002 percent, so the three shares together come to 100.
    percent[LoadDataControl::GetWeaponQ(ShopAdItem::Roll(box, counter))] += 100.0 / kDraws;
  }
  EXPECT_NEAR(percent[grade::kR], 56, 0.5);
  EXPECT_NEAR(percent[grade::kSr], 35, 0.5);
  EXPECT_NEAR(percent[grade::kSsr], 9, 0.4);
}

TEST_F(Shop, AFullCounterPaysTheFirstMissingSsrAndAClickDuringTheShowIsIgnored) {
  // With weapon 9 owned, the first missing SSR is weapon 23, which the full counter must pay
  // below.
  GiveWeapon(9);
  Enter();
  // The guarantee falls due at 20. The draw raises 24 to 25, the payment takes off 20, and 5
  // remain, so the card then promises the next one in 15.
  UserData::SetNumber(store_key::kFireIceBoxCount, 24);
  OpenStore();
  Tap("ShopPanel/fireIce/single");
  // This stands for a click on the menu's chest while the box is still opening. It must not start
  // a video.
  Msger::Broadcast(msg::kInitPanelClickAdChest1);
  Run(3);
  EXPECT_FALSE(Shown("SandboxAd"));
  EXPECT_TRUE(UserData::instance().PlayerWeapon.Owns(23));
  EXPECT_EQ(UserData::GetNumber(store_key::kFireIceBoxCount), 5);
  EXPECT_THAT(TextOf("ShopPanel/fireIce/guarantee"), HasSubstr(">15<"));
}

TEST_F(Shop, ADamagedDrawCounterDoesNotOverflow) {
  Prepare();
  // This is the lowest 32-bit integer, and subtracting it from 20 would overflow. The expected
  // 1000020 is 20 plus 1000000, so the counter must be held at -1000000 before the subtraction.
  LocalStore::SetText(store_key::kFireIceBoxCount, "-2147483648");
  Enter();
  EXPECT_THAT(TextOf("ShopPanel/fireIce/guarantee"), HasSubstr(">1000020<"));
}

TEST_F(Shop, ARefusedTenDrawAndAVideoBoxLeaveTheCountersAlone) {
  Enter();
  UserData::SetNumber(store_key::kSClassBoxCount, 70);
  OpenStore();
  // The server answers the ten draws with an error. The waiting screen must go away, no result may
  // appear and the counter must stay at 70.
  server().Inject(sandbox::ReplyFault::Fail("/api/Account/Buy10Times", 500));
  Tap("ShopPanel/sBox/ten");
  Run(4);
  EXPECT_FALSE(Shown("WaitPanel"));
  EXPECT_FALSE(Shown("ShopPanel/resultTen"));
  // A box paid for with a video does not count towards the guarantee either, so 70 must still
  // stand after it.
  Tap("ShopPanel/sVideoBox/watch");
  GoThrough();
  EXPECT_EQ(UserData::GetNumber(store_key::kSClassBoxCount), 70);

  EXPECT_FALSE(Shown("ShopPanel/sVideoBox/watch"));
  // The next video box comes 45 minutes after the last. The few seconds run since then do not
  // bridge the missing minute, so 44 minutes are too few and one more is enough.
  SkipTime(44min);
  EXPECT_FALSE(ShopFreeAward::GetDayWeaponBox1());
  SkipTime(1min);
  EXPECT_TRUE(ShopFreeAward::GetDayWeaponBox1());
}

TEST_F(Shop, ARebuiltStoreKeepsOneOfEachPackAndPaysAPendingVideo) {
  Enter();
  OpenStore();
  Tap("ShopPanel/goldPacks/0/buy");
  // The store is rebuilt while the video is still playing, so the payout must not depend on the
  // old page's objects.
  Msger::Broadcast(msg::kShopRefresh);
  GoThrough();
  Tap("ShopPanel/collectOne");
  Tap("ShopPanel/sBox/single");
  // The video pays 2000, and the S box costs 2500 and gives 100 back, hence the 2400.
  EXPECT_EQ(ServerState().gold, kGold + 2000 - 2400);
  // A rebuild that added to the old rows instead of replacing them would leave more than six.
  EXPECT_EQ(Get("ShopPanel/diamondPacks").ChildCount(), 6);
}

TEST_F(Shop, DailyLimitsHoldThroughARestartAndLiftOnTheNextDaysStart) {
  // Returns how many items the three claims brought. A claim that is not due opens no result, so
  // the collect button is tapped only when it is there.
  const auto claim_awards = [this] {
    const int before = ItemsOnServer();
    OpenStore();
    for (const char* claim : {"ShopPanel/award1/claim", "ShopPanel/award2/claim", "ShopPanel/award4/claim"}) {
      Tap(claim);
      if (Shown("ShopPanel/collectOne")) Tap("ShopPanel/collectOne");
    }
    ExpectAgreement();
    return ItemsOnServer() - before;
  };
  EarlierRun([&] {
    Enter();
    EXPECT_EQ(claim_awards(), 2) << "The video slot needs videos.";
    Tap(kEnergy);
    // Four taps, but only three purchases a day are allowed, so 90 energy is gained and not 120.
    for (int i = 0; i < 4; ++i) Tap("PurchaseVitalityPanel/btnPurchaseByDia");
    EXPECT_EQ(ServerState().energy, 100 + 3 * 30);
  });
  EarlierRun([&] {
    EnterLobby();
    // Three videos open the slot that was closed before. The other two were claimed in the earlier
    // run, so only one item comes.
    UserData::SetDayAdCount(3);
    EXPECT_EQ(claim_awards(), 1);
    EXPECT_EQ(VitalityManager::LeftTimesByDia(), 0);
  });
  SkipTime(24h);
  EnterLobby();
  // On the next day the two plain slots pay again, while the video slot waits for new videos.
  EXPECT_EQ(claim_awards(), 2);
  EXPECT_EQ(VitalityManager::LeftTimesByDia(), 3);
}

TEST_F(Shop, APayoutDeliversOnlyTheGiftThatWasPaidFor) {
  Enter();
  Tap(kGifts);
  // Backing out of gift 1 leaves an unpaid order behind. Paying for gift 3 must not deliver it
  // too, which is why the counts below read 0/1 and 1/1.
  Tap("DailyShopMallPanel/gift1/btn_Buy");
  BackOut();
  Tap("DailyShopMallPanel/gift3/btn_Buy");
  GoThrough();
  ExpectAgreement();
  Tap("ShowProductItemsPanel/btn_Confirm");
  Tap(kGifts);
  EXPECT_THAT(TextOf("DailyShopMallPanel/gift1/text_Limitation"), HasSubstr("0/1"));
  EXPECT_THAT(TextOf("DailyShopMallPanel/gift3/text_Limitation"), HasSubstr("1/1"));

  // A reference, so the edit changes the table's own row. The 0 in the middle of the ids stands
  // for no item, and the two others must fill places 0 and 1 only.
  Store2& free_gift = Store2Table::list.at(21);
  free_gift.GetItemID = "10001,0,20001";
  Tap("DailyShopMallPanel/gift0/btn_Buy");
  EXPECT_FALSE(Shown("ShowProductItemsPanel/content/2")) << "A placeholder is no reward.";

  // Thirty rewards are too many for the first container, so some must go on into content1. Index 4
  // there is its fifth.
  ShowProductItemsPanel::Present(std::vector<OutcomeItemData>(30, {OutcomeItemType::Gold, 1}));
  EXPECT_TRUE(Shown("ShowProductItemsPanel/content1/4"));
}

struct BoxOpening {
  const char* name;
  const char* tap;
  const char* card;  // Where the store shows the box.
};

// The last row starts from the menu, whose button must open the same box as the store's aVideoBox
// card.
const BoxOpening kBoxOpenings[] = {
    {"FireIce", "ShopPanel/fireIce/single", "ShopPanel/fireIce"},
    {"AClassTen", "ShopPanel/aBox/ten", "ShopPanel/aBox"},
    {"SClass", "ShopPanel/sBox/single", "ShopPanel/sBox"},
    {"SClassVideo", "ShopPanel/sVideoBox/watch", "ShopPanel/sVideoBox"},
    {"AClassVideoFromTheMenu", "InitPanel/btnAdChest2", "ShopPanel/aVideoBox"},
};

class EveryBox : public Shop, public testing::WithParamInterface<BoxOpening> {};

TEST_P(EveryBox, OpensAsTheBoxThatWasBought) {
  const BoxOpening& opening = GetParam();
  Enter();
  // The row that starts at the menu needs the store closed, since its button belongs to the lobby.
  if (std::string_view(opening.tap).starts_with("ShopPanel")) OpenStore();
  Tap(opening.tap);
  Await("the show", [] { return Shown("ShopPanel/boxShow"); });
  const Sprite* shown = Get("ShopPanel/boxShow/chest").Get<Image>().GetSprite();
  const Sprite* bought = Get(std::string(opening.card) + "/chest").Get<Image>().GetSprite();
  // Both sprites are dereferenced on the next line, so a missing one has to end the test here.
  ASSERT_TRUE(shown && bought);
  EXPECT_EQ(shown->name(), bought->name());
}

INSTANTIATE_TEST_SUITE_P(Store, EveryBox, testing::ValuesIn(kBoxOpenings),
                         [](const auto& opening) { return opening.param.name; });

// The tree with the box's picture of each of these cards renamed, as if it were misspelt.
Json WithoutPictures(Json node, const std::set<std::string>& cards, bool in_card = false) {
  const std::string name = node.Has("name") ? node["name"].String() : "";
  // Only a "chest" below one of the named cards is renamed, so the other cards keep their
  // pictures.
  if (in_card && name == "chest") node.Set("name", "chst");
  if (const auto children = node.Find("children")) {
    Json renamed = Json::Array();
    // Once a card is entered, in_card stays true for everything beneath it, so the picture is
    // found however deep it lies.
    for (const Json& child : children->Items())
      renamed.Push(WithoutPictures(child, cards, in_card || cards.contains(name)));
    node.Set("children", renamed);
  }
  return node;
}

TEST_F(Shop, ABoxCardWithoutItsPictureOpensWithNoneAndTheRestOfTheStoreWorks) {
  Prepare();
  const CatalogueEntry& page = Require(AssetStore::CurrentCatalogue().Find(Template::kKind, "ShopPanel"), "ShopPanel");
  const Json broken = WithoutPictures(Json::Parse(AssetStore::Read(page)), {"aBox", "aVideoBox"});
  // Replaces the page under its own name and file. This and the expected errors come before Enter,
  // so that they are in place when the store is built.
  Assets::Provide(Template::kKind, {"ShopPanel", page.file, broken.Dump()});
  ExpectError("aBox has no picture \"chest\"");
  ExpectError("aVideoBox has no picture \"chest\"");
  Enter();
  OpenStore();

  // Buys one box and checks the picture during the show, then collects the weapon. A null picture
  // means that the image must also be disabled, and the purchase must still bring exactly one
  // item.
  const auto opens = [this](const char* tap, const Sprite* picture) {
    SCOPED_TRACE(tap);
    const int items = ItemsOnServer();
    Tap(tap);
    Await("the show", [] { return Shown("ShopPanel/boxShow"); });
    const Image& shown = Get("ShopPanel/boxShow/chest").Get<Image>();
    EXPECT_EQ(shown.GetSprite(), picture);
    EXPECT_EQ(shown.Enabled(), picture != nullptr);
    Await("the weapon", [] { return Shown("ShopPanel/collectOne"); });
    Tap("ShopPanel/collectOne");
    EXPECT_EQ(ItemsOnServer(), items + 1);
  };
  // The S box was left intact, so its sprite is what the show must display for it.
  const Sprite* chest = Get("ShopPanel/sBox/chest").Get<Image>().GetSprite();
  opens("ShopPanel/sBox/single", chest);
  opens("ShopPanel/aBox/single", nullptr);
  opens("ShopPanel/aVideoBox/watch", nullptr);
  // A show that hid the picture for them must show it again.
  opens("ShopPanel/sBox/single", chest);
  ExpectAgreement();
}

TEST_F(Shop, ThePaySheetShowsTheStoreCardInEitherLanguageAndTheOrderTheRowsOwnTexts) {
  // Of the channel's "BuySdk".
  constexpr int kNameArgument = 2;
  constexpr int kDescriptionArgument = 6;
  // The store is left open by the goods before, so the rows that begin in the lobby return to the
  // menu first.
  constexpr const char* kMenu = "TopUIPanel/tabFight";
  Enter();
  const struct {
    std::vector<const char*> taps;
    const Store2& row;
    const char* price;
    const char* name;
    const char* description;  // None: the row's own, which is in English.
    bool counted = false;     // The card shows a count, to which the sheet adds what is counted.
  } kGoods[] = {{{kStore, "ShopPanel/buyPack"},
                 StoreRow(store_row::kGiftPack),
                 "ShopPanel/packPrice",
                 "ShopPanel/packTitle",
                 "ShopPanel/packName"},
                {{kStore, "ShopPanel/buyVip"},
                 StoreRow(store_row::kVipPack),
                 "ShopPanel/vipPrice",
                 "ShopPanel/vipTitle",
                 nullptr},
                {{kStore, "ShopPanel/diamondPacks/3/buy"},
                 StoreRow(store_row::kFirstDiamondPack + 3),
                 "ShopPanel/diamondPacks/3/money",
                 "ShopPanel/diamondPacks/3/count",
                 nullptr,
                 true},
                {{kMenu, kGifts, "DailyShopMallPanel/gift1/btn_Buy"},
                 Store2Table::Get(DailyShopMallPanel::kFreeGift + 1),
                 "DailyShopMallPanel/gift1/btn_Buy",
                 "DailyShopMallPanel/gift1/text_ShopItemTitle",
                 nullptr},
                {{kMenu, kGifts, "DailyShopMallPanel/btn_BuyAll"},
                 Store2Table::Get(DailyShopMallPanel::kBundle),
                 "DailyShopMallPanel/text_BuyAllPrice",
                 "DailyShopMallPanel/bundleName",
                 "DailyShopMallPanel/bundleNote"},
                {{kMenu, "InitPanel/offerSR/0", "PurchaseWeaponPanel/btn_Purchase"},
                 Store2Table::Get(PurchaseWeaponPanel::kSrOffer),
                 "PurchaseWeaponPanel/text_Purchase",
                 "PurchaseWeaponPanel/banner",
                 nullptr}};
  // English comes last and stays set, which the dollar price checked after the loop depends on.
  for (const int language : {SettingCore::kChinese, SettingCore::kEnglish}) {
    SettingCore::SetLange(language);
    for (const auto& goods : kGoods) {
      const Store2& row = goods.row;
      for (const char* tap : goods.taps) Tap(tap);
      const std::string name = TextOf("SandboxPaySheet/product");
      // For a counted pack the sheet adds a word after the number, so only the part before the
      // first space is compared with the card.
      EXPECT_EQ(goods.counted ? name.substr(0, name.find(' ')) : name, TextOf(goods.name)) << goods.taps.back();
      const bool english = language == SettingCore::kEnglish;
      // Goods without a description on their card show the row's text in English and an empty line
      // in Chinese.
      EXPECT_EQ(TextOf("SandboxPaySheet/description"), goods.description ? TextOf(goods.description)
                                                       : english         ? row.ItemDescribe
                                                                         : "")
          << goods.taps.back();
      EXPECT_EQ(TextOf("SandboxPaySheet/price"), TextOf(goods.price)) << goods.taps.back();
      // The latest call to the channel is the order just placed. It carries the row's own name and
      // description in both languages, unlike the sheet.
      const sandbox::ChannelSdk::RecordedCall& order = sandbox().channel().calls.back();
      EXPECT_EQ(order.method, "BuySdk");
      EXPECT_EQ(At(order.arguments, kNameArgument), HostValue(row.Name));
      EXPECT_EQ(At(order.arguments, kDescriptionArgument), HostValue(row.ItemDescribe));
      // Cancelling leaves the goods unsold, so the same list can be gone through in the second
      // language.
      Tap("SandboxPaySheet/cancel");
      Run(3);
      // These panels can stay open after a cancelled order and would be in the way of the next
      // goods' taps.
      HudCore::CloseHud(HudTag::DailyShopMallPanel);
      HudCore::CloseHud(HudTag::PurchaseWeaponPanel);
    }
  }
  EXPECT_EQ(TextOf("ShopPanel/vipPrice"), "$4.99");
}

TEST_F(Shop, TheFlamethrowerPackIsSoldOnceAndListsItsWeaponOnce) {
  // Weapon 4 is the one in the pack. Owning it beforehand shows that the purchase does not list it
  // a second time.
  GiveWeapon(4);
  Enter();
  Tap("InitPanel/offerPack/0");
  Tap("PurchaseWeaponPanel/btn_Purchase");
  GoThrough();
  EXPECT_EQ(std::ranges::count(UserData::instance().PlayerWeapon.WeaponIdList, 4), 1);
  EXPECT_FALSE(Shown("PurchaseWeaponPanel"));
  EXPECT_FALSE(Shown("InitPanel/offerPack"));
  // Asking for the offer directly must not bring it back either, even though its button is gone.
  PurchaseWeaponPanel::Offer(PurchaseWeaponPanel::kGiftPackOffer);
  EXPECT_FALSE(Shown("PurchaseWeaponPanel"));

  // Its notice waits on the store page, and covers no other.
  Tap("TopUIPanel/tabTalent");
  OpenStore();
  Tap("ShopPanel/collectPack");
}

TEST_F(Shop, APaidWeaponIsTheOneStoredForItsCodeEvenWithNoClickInThisRun) {
  Enter();
  // Different weapons are stored for the two offers, so paying for the SR one must give 17 and not
  // 12.
  LocalStore::SetInt(store_key::kOfferedSrWeapon, 17);
  LocalStore::SetInt(store_key::kOfferedSsrWeapon, 12);
  // The order is placed without opening the offer panel, so the weapon can come only from what is
  // stored.
  MyServerData::instance().GetOrderId(Store2Table::Get(PurchaseWeaponPanel::kSrOffer));
  // GoThrough looks for the sheet at once, so it needs this second to appear.
  Run(1);
  GoThrough();
  EXPECT_THAT(UserData::instance().PlayerWeapon.WeaponIdList, testing::ElementsAre(1, 17));
}

TEST_F(Shop, WithEveryWeaponOwnedTheOffersClose) {
  Enter();
  // The weapons are added after the lobby has opened, when the offers are already on screen. The
  // tap must find nothing left to sell and take the button away.
  OwnEveryWeapon();
  PopupManager::PopUpPurchaseWeaponPanel();
  Tap("InitPanel/offerSSR/0");
  EXPECT_FALSE(Shown("PurchaseWeaponPanel"));
  EXPECT_FALSE(Shown("InitPanel/offerSSR"));
}

TEST_F(Shop, EnergyComesBackWhileAwayAndCarriesThePartOfAPeriodOver) {
  EarlierRun([&] { Enter(0, 0, 40); });
  // The figures fit one energy every three minutes: 11 minutes give 3 and leave 2 minutes over.
  // After 50 more seconds the fourth is still short, and 15 seconds later it is due. Dropping the
  // leftover would delay it by two minutes.
  SkipTime(11min);
  EnterLobby();
  EXPECT_EQ(ServerState().energy, 43);
  Run(50);
  EXPECT_EQ(ServerState().energy, 43);
  Run(15);
  EXPECT_EQ(ServerState().energy, 44);
}

TEST_F(Shop, TheBarShowsEnergyGainedWhileNoTimerRuns) {
  Enter();
  // Energy added outside the regular refill must reach the bar too: 100 and 30 read as 130.
  VitalityManager::AddVitality(30);
  Run(1);
  EXPECT_THAT(TextOf("TopUIPanel/txtVit"), HasSubstr("130/"));
}

TEST_F(Shop, AClockSetBackTakesNoEnergy) {
  EarlierRun([&] { Enter(0, 0, 40); });
  // The time away comes out negative. It must count as none, so the 40 stays.
  SkipTime(-2h);
  EnterLobby();
  EXPECT_EQ(ServerState().energy, 40);
}

}  // namespace

}  // namespace game

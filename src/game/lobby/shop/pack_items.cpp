/*
 * Fills the store's pack cells and turns their buttons into money orders, diamond spending or
 * video offers. Each cell reads its row from the store table, and the diamond and gold cells
 * choose that row by m_Id, so m_Id has to be set before Init. A money purchase ends here with
 * GetOrderId; the two one-time packs hear of the result through messages bound in OnCreate, while
 * the diamond cells poll the account flags. Gold is credited here, and the page is then told how
 * much to show.
 */
#include "game/lobby/shop/pack_items.h"

#include "engine/core/strings.h"
#include "engine/scene/fields.h"
#include "engine/ui/widgets.h"
#include "game/data/profile/load_data_control.h"
#include "game/data/profile/user_data.h"
#include "game/data/tables/shop_tables.h"
#include "game/data/tables/weapon_tables.h"
#include "game/framework/game_sound.h"
#include "game/framework/localize.h"
#include "game/framework/messages.h"
#include "game/framework/msger.h"
#include "game/lobby/progression/weapon_data_panel.h"
#include "game/lobby/progression/widget_helpers.h"
#include "game/lobby/shop/shop_all_ad_panel.h"
#include "game/lobby/shop/store_goods.h"
#include "game/online/my_server_data.h"
#include "game/online/purchase.h"
#include "game/online/report_names.h"

namespace game {
namespace {

constexpr int kFlamethrowerPosition = 3;
constexpr int kVideoPriceText = 988;
constexpr float kBadgeRefreshSeconds = 5;

// The callback holds `row` by reference, so pass a table row that outlives it, not a temporary.
// MoneyText is needed only while the pack is unowned.
void ShowMoneyPrice(Text& line, const Store2& row, bool owned) {
  ShowText(line, shop_text::kOwned, [&row, owned](const std::string& text) { return owned ? text : MoneyText(row); });
}

// The flag is tested before the order starts, so a pack that the account already holds is not
// ordered again.
void OnClickBox1() {
  GameSound::SystemButton();
  if (ServerUserData::HasFlag(kGiftPackBit)) return;
  Log::Info("刷新商城礼包 = 3");
  MyServerData::instance().GetOrderId(StoreRow(store_row::kGiftPack));
}

void OnClickBox2() {
  GameSound::SystemButton();
  if (!ServerUserData::HasVip()) MyServerData::instance().GetOrderId(StoreRow(store_row::kVipPack));
}

// The amount is stored before the broadcast because the page's listener reads GetGoldCount to fill
// its pop-up.
void AnnounceGold(int gold) {
  MyServerData::GetGoldCount = gold;
  Msger::Broadcast(msg::kBuyShopGold);
}

}  // namespace

void ShopItem1::Describe(Fields& fields) {
  fields("m_Item1DiaCount", m_Item1DiaCount);
  fields("m_Item1Describe", m_Item1Describe);
  fields("m_WeaponDataPanel", m_WeaponDataPanel);
  fields("m_ShopAllAdPanel", m_ShopAllAdPanel);
  fields.Operation("OnClickBox1", &OnClickBox1);
  fields.Operation("OnClickDataShow1", [this] { OnClickDataShow1(); });
}

void ShopItem1::OnCreate() {
  Msger::AddListener(msg::kBuyShopItem1, this, &ShopItem1::BuyShopItem1);
  Msger::AddListener(msg::kShopItem1, this, &ShopItem1::PelloriRefresh);
  Msger::AddListener(msg::kPurchasedFlamethrower, this, &ShopItem1::RefreshText);
}

void ShopItem1::Init() {
  // The diamond amount is the second entry of GetNum; `at` throws if the row has fewer than two.
  m_Item1DiaCount->SetText(std::to_string(StoreRow(store_row::kGiftPack).GetNum.at(1)));
  PelloriRefresh();
}

void ShopItem1::PelloriRefresh() {
  ShowMoneyPrice(*m_Item1Describe, StoreRow(store_row::kGiftPack), ServerUserData::HasFlag(kGiftPackBit));
}

// Passes true instead of asking HasFlag, so the line reads as owned even if the local account
// flags have not caught up with the purchase.
void ShopItem1::RefreshText() { ShowMoneyPrice(*m_Item1Describe, StoreRow(store_row::kGiftPack), true); }

void ShopItem1::BuyShopItem1() {
  RefreshText();
  // GetItemID is a comma-separated list whose first entry is the weapon. The ownership test below
  // keeps a repeated message from adding it twice.
  const int id = LoadDataControl::GetWeaponId(Split(StoreRow(store_row::kGiftPack).GetItemID, ",").front());
  WeaponData& owned = UserData::instance().PlayerWeapon;
  if (!owned.Owns(id)) owned.AddWeapon(id);
  m_ShopAllAdPanel->OnClickBox1TipsShow();
}

void ShopItem1::OnClickDataShow1() const {
  GameSound::SystemButton();
  // The weapon is found by its place in the table, counted from zero, so reordering the rows would
  // open the details of another weapon.
  m_WeaponDataPanel->RefreshProperty(At(WeaponTable::list, kFlamethrowerPosition).WeaponUID, true);
}

void ShopItem2::Describe(Fields& fields) {
  fields("m_Item2BuyDescribe", m_Item2BuyDescribe);
  fields.Operation("OnClickBox2", &OnClickBox2);
}

void ShopItem2::OnCreate() {
  Msger::AddListener(msg::kBuyShopItem2, this, &ShopItem2::BuyShopItem2);
  Msger::AddListener(msg::kShopItem2, this, &ShopItem2::PelloriRefresh);
}

void ShopItem2::PelloriRefresh() {
  ShowMoneyPrice(*m_Item2BuyDescribe, StoreRow(store_row::kVipPack), ServerUserData::HasVip());
}

void ShopItem2::BuyShopItem2() {
  ShowMoneyPrice(*m_Item2BuyDescribe, StoreRow(store_row::kVipPack), true);
  MyServerData::instance().GetUserData();
}

void ShopDiaItem::Describe(Fields& fields) {
  fields("m_NeedMoney", m_NeedMoney);
  fields("m_GetDiaCount", m_GetDiaCount);
  fields("m_Icon", m_Icon);
  fields("m_DoubleAward", m_DoubleAward);
  fields.Operation("OnClickBuyDia", [this] { OnClickBuyDia(); });
}

// m_Id counts from zero within the diamond packs: 2 selects the third row of the group, and Init
// pairs it with img_storegem3.
const Store2& ShopDiaItem::Row() const { return StoreRow(store_row::kFirstDiamondPack + m_Id); }

void ShopDiaItem::Init() {
  ShowMoneyPrice(*m_NeedMoney, Row(), false);
  m_GetDiaCount->SetText(std::to_string(Row().GetNum.at(0)));
  ShowSprite(*m_Icon, fmt::format("img_storegem{}", m_Id + 1));
  // This cell listens to no message, so the five-second poll is what removes the badge after an
  // order completes. The direct call below sets the badge at once.
  Every(0, kBadgeRefreshSeconds, [this] { Refresh(); });
  Refresh();
}

void ShopDiaItem::Refresh() const {
  const int code = Row().ItemID;
  // IsDiamondPack guards the bit lookup: DiamondPackBit is asked only for codes of diamond packs.
  // For other codes the badge stays on.
  const bool isbuy = product_code::IsDiamondPack(code) && ServerUserData::HasFlag(product_code::DiamondPackBit(code));
  m_DoubleAward->SetActive(!isbuy);
}

void ShopDiaItem::OnClickBuyDia() const {
  GameSound::SystemButton();
  MyServerData::instance().GetOrderId(Row());
  Refresh();
}

void ShopGoldItem::Describe(Fields& fields) {
  fields("m_NeedMoney", m_NeedMoney);
  fields("m_NeedIcon", m_NeedIcon);
  fields("m_GetGoldCount", m_GetGoldCount);
  fields("m_Icon", m_Icon);
  fields("m_ShopAllAdPanel", m_ShopAllAdPanel);
  fields.Operation("OnClickBuyGold", [this] { OnClickBuyGold(); });
}

const Store2& ShopGoldItem::Row() const { return StoreRow(store_row::kFirstGoldPack + m_Id); }

void ShopGoldItem::Init() const {
  if (m_Id == 0) {
    ShowText(*m_NeedMoney, kVideoPriceText);
  } else {
    m_NeedMoney->SetText(std::to_string(Row().SpendNum));
  }
  ShowSprite(*m_NeedIcon, m_Id == 0 ? "img_btntv" : "img_2nd_coin2");
  m_GetGoldCount->SetText(std::to_string(Row().GetNum.at(0)));
  ShowSprite(*m_Icon, fmt::format("img_storegold{}", m_Id + 1));
}

void ShopGoldItem::OnClickBuyGold() const {
  GameSound::SystemButton();
  // Read before the offer and captured by value, so the reward callback needs neither this item
  // nor its row.
  const int gold = Row().GetNum.at(0);
  if (m_Id == 0) {
    // The page owns the reward: this item may be rebuilt while the video plays.
    VideoGoods::kGold.Offer(m_ShopAllAdPanel.Get(), [gold] {
      Gain(Currency::kGold, gold, GetResMethod::shopAd);
      AnnounceGold(gold);
    });
  } else if (m_ShopAllAdPanel->Affords(Currency::kDiamond, Row().SpendNum)) {
    Spend(Currency::kDiamond, Row().SpendNum, CostResMethod::gemToCoin);
    // The sum is formed in 64 bits so that it cannot wrap before Saturate sees it: 2147483000 +
    // 1000 gives 2147484000, which is above the largest 32-bit int.
    UserData::SetGold(Saturate(int64_t{UserData::Gold()} + gold));
    AnnounceGold(gold);
  }
}

void ShopFirstItem::Describe(Fields& fields) {
  fields.Operation("OnClickFristItem", [] {});
}

void ShopFirstItem::OnCreate() { m_Value = UserData::GetData(store_key::kShopFirst); }

}  // namespace game

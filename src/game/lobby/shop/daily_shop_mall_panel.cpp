/*
 * Offers the daily gifts and shows what a purchase brought. Opening the panel asks the server for
 * today's record, and the reply fills the rows and the bundle's button. A click registers a
 * follow-up action, then posts the free gift to the server or asks for an order for a paid one.
 * The server's answer to the free gift and the message for a paid one both end in
 * BuyDayShopItemViod, which updates the local copy, closes the panel and presents the goods. Gifts
 * are known throughout by their Store2 ids, which run without gaps from kFreeGift to kBundle.
 */
#include "game/lobby/shop/daily_shop_mall_panel.h"

#include <algorithm>
#include <array>

#include "engine/core/clock.h"
#include "engine/core/local_store.h"
#include "engine/core/strings.h"
#include "engine/ui/widgets.h"
#include "game/data/profile/load_data_control.h"
#include "game/data/profile/user_data.h"
#include "game/data/tables/shop_tables.h"
#include "game/framework/messages.h"
#include "game/framework/msger.h"
#include "game/lobby/shop/store_goods.h"
#include "game/online/my_server_data.h"
#include "game/online/purchase.h"
#include "game/online/reply_value.h"
#include "game/online/report_names.h"

namespace game {
namespace {

// Indexed by row id less kFreeGift: 22 takes the first entry and 26 the last. The order must
// follow the ids.
constexpr std::array<const char*, 5> kReasons = {GetResMethod::dailyPack0, GetResMethod::dailyPack1,
                                                 GetResMethod::dailyPack2, GetResMethod::dailyPack3,
                                                 GetResMethod::bigDailyPack};

// Row 22 has title 1049 and row 25 has 1052. The next number is already the limit text, so
// GiftTitle suits the four single gifts but not the bundle.
constexpr int kFirstTitleText = 1049;
constexpr int kLimitText = 1053;

// Being taken outweighs the price, so a free gift that was taken reads as owned, not free.
std::string PriceOf(const Store2& row, bool taken) {
  if (taken) return LocalizeCore::Get(shop_text::kOwned);
  return GetSpendNum(row) == 0 ? LocalizeCore::Get(shop_text::kFree) : MoneyText(row);
}

// Relies on the material types standing next to each other in the enum; a type put between them
// would count as a material.
bool IsMaterial(OutcomeItemType type) { return type >= OutcomeItemType::WepMat0 && type <= OutcomeItemType::WepMat2; }

}  // namespace

// Keeps a pointer to the store row, which must outlive the item. The cells are the children
// already laid out in the panel.
DailyShopItem::DailyShopItem(Node& row, const Store2& store) : storeCfg(&store), elements_(row) {
  cells_.AddChildrenOf(elements_.Get("resItemContainer"));
}

Button& DailyShopItem::BuyButton() const { return elements_.Get<Button>("btn_Buy"); }

// Runs after each reply from the server, so it sets both states of every part and can undo an
// earlier "taken".
void DailyShopItem::Show(bool taken) const {
  cells_.ShowRewardItems(ProductResHelper::GetRewardItems(*storeCfg));
  elements_.Get("skg_Exc").SetActive(!taken && storeCfg->Id == DailyShopMallPanel::kFreeGift);
  elements_.Get<Text>("text_Limitation").SetText(LocalizeCore::Get(kLimitText) + (taken ? "1/1" : "0/1"));
  BuyButton().SetInteractable(!taken);
  // The price label must stay the button's first child, as it is found by position and not by
  // name.
  BuyButton().node().Child(0).Get<Text>().SetText(PriceOf(*storeCfg, taken));
  elements_.Get<Text>("text_ShopItemTitle").SetText(DailyShopMallPanel::GiftTitle(*storeCfg));
}

std::string DailyShopMallPanel::GiftTitle(const Store2& gift) {
  return LocalizeCore::Get(kFirstTitleText + gift.Id - kFreeGift);
}

void DailyShopMallPanel::BindElement() {
  // A row's place decides its gift: the first child gets id 22, the next 23. Reordering the
  // children in the panel changes what each one sells.
  for (Node* row : Get("botContentBg").Children()) {
    dailyShopItems.emplace_back(*row, Store2Table::Get(kFreeGift + Count(dailyShopItems)));
  }
  Msger::AddListener(msg::kBuyDayShopItem, this, &DailyShopMallPanel::OnPaid);
}

// Needs the rows that BindElement made; before that the loop would find none to wire up.
void DailyShopMallPanel::InitListener() {
  for (const DailyShopItem& item : dailyShopItems) {
    // Captures the address of the table row, not of the item, so the handler does not depend on
    // where the vector keeps its elements.
    OnClickWithSound(item.BuyButton(), [this, row = &item.Row()] { OnClickBuy(*row); });
  }
  OnClickWithSound("btn_BuyAll", [this] { OnClickBuy(Store2Table::Get(kBundle)); });
  OnClickWithSound("btn_Mask", [this] { Close(); });
}

// The rows change only when the record arrives; until then they show what they showed before.
void DailyShopMallPanel::Show() {
  HudBase::Show();
  MyServerData::instance().GetDayAward({this, [this](const std::string& record) { CheckBuyedToday(record); }});
}

// Each entry of the record names a gift by its giftId. With 22 and 24 listed, those two rows are
// closed and the rest stay on sale; an empty record leaves everything on sale.
void DailyShopMallPanel::CheckBuyedToday(const std::string& record) const {
  std::vector<int> m_DailyShopIdList;
  const ReplyValue gifts = ReplyValue::Parse(record);
  for (const ReplyValue& gift : gifts.Items()) m_DailyShopIdList.push_back(gift["giftId"].Int());
  const auto taken = [&](int id) { return std::ranges::count(m_DailyShopIdList, id) > 0; };

  // The bundle is judged by its own id alone, so having taken single gifts does not close it.
  Get<Button>("btn_BuyAll").SetInteractable(!taken(kBundle));
  Get<Text>("text_BuyAllPrice").SetText(PriceOf(Store2Table::Get(kBundle), taken(kBundle)));
  for (const DailyShopItem& item : dailyShopItems) item.Show(taken(item.Row().Id));
}

void DailyShopMallPanel::OnClickBuy(const Store2& row) {
  LoadDataControl::resSource = At(kReasons, row.Id - kFreeGift);
  // Registered before the order is requested, so the action is in place however soon the payment
  // completes.
  PurchaseAction::AddPurchaseAction(std::to_string(row.ItemID), {this, [this, &row] { BuyDayShopItemViod(row); }});
  if (row.Id != kFreeGift) return MyServerData::instance().GetOrderId(row);
  // The free gift needs no order, but its goods are shown only after the server has answered the
  // post.
  MyServerData::instance().PostDayAward(kFreeGift, {this, [this, &row] {
                                                      // Stored before the broadcast, so a listener that
                                                      // reads the day finds the new value.
                                                      LocalStore::SetInt(store_key::DailyGiftDay(kFreeGift),
                                                                         Clock::Local().day);
                                                      Msger::Broadcast(msg::kRecheckInitPanelLeftBtns);
                                                      BuyDayShopItemViod(row);
                                                    }});
}

// The message carries no data: the gift is worked out from PaidCode, which must be set before the
// message goes out.
void DailyShopMallPanel::OnPaid() {
  BuyDayShopItemViod(Store2Table::Get(product_code::DailyGiftRow(MyServerData::PaidCode)));
}

// The server credits the goods; this only brings the device's copy up to date.
void DailyShopMallPanel::BuyDayShopItemViod(const Store2& row) {
  std::vector<OutcomeItemData> received;
  const std::vector<std::string> ids = Split(row.GetItemID, ",");
  for (size_t i = 0; i < ids.size(); ++i) {
    // The index still counts the skipped entry: for ids "a,0,b" the third amount belongs to b.
    if (ids[i] == "0") continue;
    const OutcomeItemType type = ProductResHelper::GetItemType(ids[i]);
    if (IsMaterial(type)) UserData::instance().PlayerWeaponMaterial.Add(LoadDataControl::GetMaterialsId2(ids[i]), 1);
    received.push_back({type, row.GetNum.at(i)});
  }
  if (row.Id != kBundle) MyServerData::instance().GetUserData();
  // Closes this panel before the goods panel is presented, so the two do not overlap.
  Close();
  ShowProductItemsPanel::Present(std::move(received));
}

}  // namespace game

/*
 * Places the lobby's pages side by side, finds out which currency a purchase lacks, and turns the
 * shortage into an offer of a rewarded video. TipsBuyButtonShow answers with a code; IsShowAdPanel
 * turns it into the purchase's action or into ADTipsShow, which picks a row of the Ads table and
 * keeps it in `ads`. ShowRewardAD reads that member later, so an offer has to be made before its
 * button can work. The payment runs through PayVideo, from the callback handed to ADCore.
 * OnDragControl stands apart: it turns the weapon model while the weapon page's node is active.
 */
#include "game/lobby/shop/shop_panel.h"

#include <array>

#include "engine/core/clock.h"
#include "engine/scene/fields.h"
#include "engine/ui/widgets.h"
#include "game/data/profile/setting_core.h"
#include "game/data/profile/user_data.h"
#include "game/data/tables/shop_tables.h"
#include "game/data/tables/talent_tables.h"
#include "game/framework/config.h"
#include "game/framework/game_sound.h"
#include "game/framework/messages.h"
#include "game/framework/msger.h"
#include "game/framework/sprite_manager.h"
#include "game/framework/ui/hud_core.h"
#include "game/framework/ui/hud_tag.h"
#include "game/framework/ui/reward_core.h"
#include "game/lobby/progression/talent_page.h"
#include "game/lobby/progression/talent_rules.h"
#include "game/lobby/progression/weapon_page.h"
#include "game/lobby/progression/widget_helpers.h"
#include "game/lobby/shop/shop_all_ad_panel.h"
#include "game/online/ad_core.h"
#include "game/online/report_core.h"

namespace game {
namespace {

constexpr float kPagesDistance = 100;
// Negative, so that a drag towards larger x gives a negative angle about the y axis.
constexpr float kTurnRate = -5;

constexpr int kConfirmTitleText = 39;
constexpr int kGoldOfferText = 214;
constexpr int kDiamondOfferText = 215;
constexpr int kGoldUnitText = 301;
constexpr int kDiamondUnitText = 302;

// The Ads rows that count the privileges that halve the re-rolls' prices.
constexpr int kFullRerollPrivilege = 3;
constexpr int kValueRerollPrivilege = 4;

constexpr int kFirstPlacedAd = 6;
// In the order of the Ads rows from id 6 on: row 8 takes index 2, adGeneUp1000coin.
constexpr std::array<const char*, 6> adPoses = {AdPos::adGeneUp6666coin, AdPos::adGeneUp3000coin,
                                                AdPos::adGeneUp1000coin, AdPos::adS_ClassSuply,
                                                AdPos::adA_ClassSuply,   AdPos::adShop2000Coin};

// Null for ids outside 6 to 11. Callers test for that before they report an event.
const char* PlacementOf(const Ads& row) {
  const int index = row.Id - kFirstPlacedAd;
  return index >= 0 && index < Count(adPoses) ? At(adPoses, index) : nullptr;
}

// Prices outside kValuePrice to kLastFullPrice are never halved. Within that range kValuePrice
// depends on a privilege of its own, and the others share one.
bool HalfPrice(int price_id) {
  if (price_id < Reroll::kValuePrice || price_id > Reroll::kLastFullPrice) return false;
  const int privilege = price_id == Reroll::kValuePrice ? kValueRerollPrivilege : kFullRerollPrivilege;
  return UserData::GetData(AdsTable::Get(privilege).Name) != "0";
}

// Takes the first row, by id, that pays this currency and has a turn left, so lower ids are used
// up first. With a LimitTimes of 3 a row serves at counts 0, 1 and 2 and is passed over at 3; a
// LimitTimes of 0 sets no limit. The loop needs ids that run from 1 without gaps.
const Ads* VideoFor(Currency currency) {
  for (int id = 1; id <= Count(AdsTable::list); ++id) {
    const Ads& row = AdsTable::Get(id);
    if (row.Taype != static_cast<int>(currency)) continue;
    if (UserData::GetNumber(row.Name) < row.LimitTimes || row.LimitTimes == 0) return &row;
  }
  return nullptr;
}

// Counts the turn here, at the payment, and not when the video starts: a video that pays nothing
// uses up none of the row's LimitTimes.
void PayVideo(const Ads& row, const std::string& caption) {
  RewardCore::RewardEnQueue(SpriteManager::LoadSprite(row.IconName), caption);
  HudCore::Show(HudTag::RewardPanel);
  UserData::SetNumber(row.Name, UserData::GetNumber(row.Name) + 1);
  Gain(static_cast<Currency>(row.Taype), row.Quantity, GetResMethod::geneUpAd);
}

}  // namespace

ShopPanel& ShopPanel::instance() { return HudCore::Get<ShopPanel>(); }

void ShopPanel::BindElement() {
  // In widths from the main menu.
  for (const auto& [container, offset] : {std::pair{"All1", -1.0f}, {"All2", 1.0f}, {"All3", -2.0f}}) {
    // At a width of 1080 the three containers land at x = -1080, 1080 and -2160. m_PanelPosList
    // receives them in this same order.
    Get(container).SetLocalPosition({offset * Get<UiRect>(container).Width(), 0, 0});
    UserData::instance().m_PanelPosList.emplace_back(Get(container));
  }
  // The same node that carries m_ShopWeaponPanel. OnDragControl asks it whether the weapon page is
  // open.
  m_WeaponInfoPanelObj = Get("weaponinfoPanel");
  m_ShopPropertyPanel = Get<ShopPropertyPanel>("playerInfoPanel");
  m_ShopWeaponPanel = Get<ShopWeaponPanel>("weaponinfoPanel");
  m_ShopAllAdPanel = Get<ShopAllAdPanel>("shopinfoPanel");
  Msger::AddListener(msg::kShopRefresh, this, &ShopPanel::InitShopPanel);
  // Has to follow the Get calls above, because InitShopPanel goes through the references that they
  // fill.
  InitShopPanel();
  BindText("tipsdescribe", kConfirmTitleText);
  ShopBtnShow(true);
}

void ShopPanel::InitShopPanel() {
  m_ShopPropertyPanel->Init();
  m_ShopWeaponPanel->Init();
  m_ShopAllAdPanel->Init();
}

void ShopPanel::InitListener() {
  for (const char* close : {"btnclose", "btnclose2"}) OnClick(close, [this] { OnClickCloseTipsPanel(); });
  for (const char* close : {"adtipsbtnclose", "adtipsbtnclose2"})
    OnClick(close, [this] { Popup::Hide(Get("adtipsPanel")); });
  OnClickWithSound("adtipsbtnGet", [this] { ShowRewardAD(); });
  OnClickWithSound("btnContinue", [this] { Popup::Hide(Get("adtipsPanel")); });
}

void ShopPanel::OnShow() {
  SetDistance(kPagesDistance);
  Get("btnContinue").SetActive(false);
  // The store page is always up to date.
  if (Config::topUIType == page::kTalents || Config::topUIType == page::kMainMenu) m_ShopPropertyPanel->Show();
  if (Config::topUIType == page::kWeapons) m_ShopWeaponPanel->Show();
}

const Store* ShopPanel::GetBuyNumber(int _index) { return StoreTable::Find(_index); }

// Gold is checked before diamonds, so a player short of both gets kTooLittleGold. Integer division
// rounds a halved price down: 25 becomes 12, and 12 gold are enough.
int ShopPanel::TipsBuyButtonShow(int _index) {
  const Store& price = StoreTable::Get(_index);
  const int divisor = HalfPrice(price.Id) ? 2 : 1;
  if (UserData::Gold() < price.Scoins / divisor) return kTooLittleGold;
  return UserData::Diamond() < price.Gcoins / divisor ? kTooFewDiamonds : kAffordable;
}

// Takes an answer of TipsBuyButtonShow. An empty action is allowed; an affordable price then does
// nothing.
void ShopPanel::IsShowAdPanel(int index, const Action& action) {
  if (index == kAffordable && action) action();
  if (index == kTooLittleGold) ADTipsShow(Currency::kGold);
  if (index == kTooFewDiamonds) ADTipsShow(Currency::kDiamond);
}

Button& ShopPanel::TipsPanelGetButton() const { return Get<Button>("btnGet"); }

Image& ShopPanel::TipsDescribeSprite2() const { return Get<Image>("needsprite"); }

// The layout follows which of the two prices is not zero. With both, each has its own line and the
// single icon is hidden; with one, the icon and tipsdescribe2 carry it; with neither, the lines
// and the icon are hidden and tipsdescribe2 is blank. Amounts are printed as _st holds them, so
// any reduction has to be in the row that is passed.
void ShopPanel::RefreshTipsDecribe(const Store& _st, int _describe3, const std::string& _describe3_1) const {
  const bool gold = _st.Scoins != 0;
  const bool diamonds = _st.Gcoins != 0;
  for (const auto& [line, price] : {std::pair{"tipsdescribe2_1", _st.Scoins}, {"tipsdescribe2_2", _st.Gcoins}}) {
    Get(line).Parent()->SetActive(gold && diamonds);
    Get<Text>(line).SetText(std::to_string(price));
  }
  Get("needsprite").SetActive(gold != diamonds);
  ShowSprite(TipsDescribeSprite2(), gold ? "img_2nd_coin1" : "img_2nd_coin2");
  Get<Text>("tipsdescribe2").SetText(gold == diamonds ? "" : std::to_string(gold ? _st.Scoins : _st.Gcoins));
  Get<Text>("tipsdescribe3").SetText(_describe3_1 + (_describe3 == 0 ? "" : LocalizeCore::Get(_describe3)));
}

void ShopPanel::OnClickCloseTipsPanel() const {
  GameSound::SystemButton();
  Popup::Hide(TipsPanelObj());
}

// False keeps the price pop-up open: both of its close buttons stop responding until a call with
// true.
void ShopPanel::ShopBtnShow(bool _bool) const {
  for (const char* close : {"btnclose", "btnclose2"}) Get<Button>(close).SetInteractable(_bool);
}

void ShopPanel::ADTipsShow(Currency type) {
  Popup::In(Get("adtipsPanel"));
  Get<Image>("adtipsneedsprite1").SetSprite(PileOf(type));
  BindText("adtipsdescribe", type == Currency::kGold ? kGoldOfferText : kDiamondOfferText);
  // Replaces any earlier offer, and is null when no row of this currency has a turn left. The
  // pop-up opens even then, with a blank amount and a disabled button, which keeps ShowRewardAD
  // from being reached without a row.
  ads = VideoFor(type);
  Get<Text>("adtipsdescribe2_1").SetText(ads ? std::to_string(ads->Quantity) : "");
  Get<Button>("adtipsbtnGet").SetInteractable(ads != nullptr);
  if (ads && PlacementOf(*ads)) ReportCore::Instance().SendAdButtonShowEvent(kRewardedVideo, PlacementOf(*ads));
}

void ShopPanel::ShowRewardAD() {
  // The callback below holds on to this row and not to the member `ads`, so a later ADTipsShow
  // does not change what this video pays.
  const Ads& row = Require(ads, "a video on offer");
  const std::string caption =
      fmt::format("{}{}{}", row.Quantity, SettingCore::langetype == SettingCore::kChinese ? "" : " ",
                  LocalizeCore::Get(row.Taype == ad_kind::kGold ? kGoldUnitText : kDiamondUnitText));
  Popup::Hide(Get("adtipsPanel"));
  if (PlacementOf(row)) ReportCore::Instance().SendAdButtonClickEvent(kRewardedVideo, PlacementOf(row));
  // Uses the overload without a placement, since the click has been reported above; the other
  // overload would report it again.
  ADCore::Offer({this, [&row, caption] { PayVideo(row, caption); }});
}

void OnDragControl::Describe(Fields& fields) { fields("m_WeaponModel", m_WeaponModel); }

void OnDragControl::OnDrag(const PointerEvent& event) {
  // startPos moves along with every event, so this is the step since the last one: 20 units in a
  // frame of 0.02 seconds give 20 * 0.02 * -5 = -2. An event at the very point where the previous
  // drag ended turns nothing.
  const float axisX = event.position == latePos ? 0 : (event.position.x - startPos.x) * Clock::Delta() * kTurnRate;
  if (ShopPanel::instance().m_WeaponInfoPanelObj->Active()) {
    m_WeaponModel->SetRotation(FromEuler({0, axisX, 0}) * m_WeaponModel->Rotation());
  }
  // Also kept up to date while the weapon page is closed, so the model does not jump by the
  // distance covered meanwhile.
  startPos = event.position;
}

}  // namespace game

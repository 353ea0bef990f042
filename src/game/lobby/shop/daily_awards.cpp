/*
 * Gives each daily slot an award, keeps the choice in UserData and lets the player claim it once.
 * On start a slot restores its saved pick, or draws and saves a new one, and then sets its button
 * and icon. The base class runs the claim, while the derived slots supply the condition, the
 * payment and the terms through Claimable, Pay and ShowTerms. The button is refreshed repeatedly,
 * because gold and the video count change outside the slot.
 */
#include "game/lobby/shop/daily_awards.h"

#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "engine/scene/fields.h"
#include "engine/ui/widgets.h"
#include "game/data/profile/load_data_control.h"
#include "game/data/profile/user_data.h"
#include "game/data/profile/weapon_storehouse.h"
#include "game/data/tables/item_tables.h"
#include "game/data/tables/shop_tables.h"
#include "game/data/tables/weapon_tables.h"
#include "game/framework/game_sound.h"
#include "game/framework/localize.h"
#include "game/lobby/progression/weapon_cell.h"
#include "game/lobby/progression/weapon_data_panel.h"
#include "game/lobby/progression/widget_helpers.h"
#include "game/lobby/shop/draw_results.h"
#include "game/lobby/shop/store_goods.h"
#include "game/online/report_names.h"

namespace game {
namespace {

// These match GetType in the EverydayStore rows, so the order and the start at 1 must stay.
enum AwardType { kGoldAward = 1, kMaterialAward, kWeaponAward };

constexpr int kFreeText = 969;
constexpr int kTitleText = 970;
constexpr int kVideosNeededText = 974;
constexpr int kClaimedText = 978;

}  // namespace

void ShopItem7::Describe(Fields& fields) { fields("m_Title", m_Title); }

void ShopItem7::Init() const { ShowText(*m_Title, kTitleText); }

void DailyAwardSlot::Describe(Fields& fields) {
  fields("slot", slot_);
  fields("m_IconImage", m_IconImage);
  fields("m_BgImage", m_BgImage);
  fields("m_GradeImage", m_GradeImage);
  fields("m_AwardCount", m_AwardCount);
  fields("m_BtnImage", m_BtnImage);
  fields("m_BtnText", m_BtnText);
  fields("m_Guide", m_Guide);
  fields("m_ShopGetPanelOne", m_ShopGetPanelOne);
  fields("m_WeaponDataPanel", m_WeaponDataPanel);
  fields.Operation("OnClickGetAward", [this] { OnClickGetAward(); });
  fields.Operation("OnClickDataBtn", [this] { OnClickDataBtn(); });
}

// Restores first and draws only what is missing, so a restart keeps the same award. The icon comes
// last because a weapon award reads m_Weapon, which must be set by then.
void DailyAwardSlot::OnStart() {
  SetLocAward();
  if (!m_EveryDayStore) RefreshAward();
  if (Award().GetType == kWeaponAward && !m_Weapon) RefreshWeaponData();
  // Any stored value other than "0" counts as claimed.
  isGet = UserData::GetData(store_key::DailyAwardClaimed(slot_)) != "0";
  RefreshBtn();
  RefreshAwardIcon();
  Every(0, 1, [this] { RefreshBtn(); });
}

// Either lookup may leave a null pointer, which tells OnStart to draw. The weapon is looked up
// only for a weapon award, so an id saved for an earlier award is ignored.
void DailyAwardSlot::SetLocAward() {
  m_EveryDayStore = EverydayStoreTable::Find(UserData::GetNumber(store_key::DailyAwardPick(slot_)));
  if (!m_EveryDayStore || Award().GetType != kWeaponAward) return;
  m_Weapon = WeaponTable::Find(UserData::GetNumber(store_key::DailyAwardWeapon(slot_)));
}

void DailyAwardSlot::RefreshAward() {
  std::vector<const EverydayStore*> candidates;
  for (const EverydayStore& row : EverydayStoreTable::list) {
    // Slots count from 0 and TypeOfDaily from 1: slot 0 draws among the rows of type 1.
    if (row.TypeOfDaily == slot_ + 1) candidates.push_back(&row);
  }
  m_EveryDayStore = Random::Pick(candidates);
  UserData::SetNumber(store_key::DailyAwardPick(slot_), Award().Id);
}

void DailyAwardSlot::RefreshWeaponData() {
  m_Weapon = WeaponStorehouse::GetRandomNotOwnSSRWeapon();
  // With all of them owned the claim gives the weapon's material.
  if (!m_Weapon) m_Weapon = Random::Pick(WeaponStorehouse::OfQuality(grade::kSsr));
  // Saved so that the weapon shown is still the one handed out if the slot starts again before the
  // claim.
  UserData::SetNumber(store_key::DailyAwardWeapon(slot_), m_Weapon->Id);
}

// Valid only for a material award, since ItemId is looked up as a material. The id found counts
// from 1, hence the step down to a list position.
const Materials& DailyAwardSlot::Material() const {
  return At(MaterialsTable::list, LoadDataControl::GetMaterialsId2(Award().ItemId) - 1);
}

void DailyAwardSlot::RefreshAwardIcon() const {
  const int type = Award().GetType;
  m_GradeImage->node().SetActive(type == kWeaponAward);
  m_AwardCount->node().SetActive(type == kGoldAward);
  // Gold has neither a weapon nor a material row, so it must return before the quality is read.
  if (type == kGoldAward) {
    m_AwardCount->SetText(std::to_string(Award().GetNum.at(0)));
    ShowSprite(*m_BgImage, "img_stuffbg");
    ShowSprite(*m_IconImage, "img_window_icon8");
    return;
  }
  const int quality = type == kWeaponAward ? m_Weapon->Quality : Material().Quality;
  ShowSprite(*m_BgImage, GradeFrame(quality));
  ShowSprite(*m_GradeImage, GradeBadge(quality));
  ShowSprite(*m_IconImage, type == kWeaponAward ? m_Weapon->WeaponID : Material().ItemID);
}

void DailyAwardSlot::RefreshBtn() const {
  const bool ready = !isGet && Claimable();
  // ShowTerms may write the button's text, so it runs before the claimed text. The other way
  // round, a claimed free slot would still read as free.
  ShowTerms();
  if (isGet) m_BtnText->SetText(LocalizeCore::Get(kClaimedText));
  ShowSprite(*m_BtnImage, ready ? "btn_dayshop1" : "btn_dayshop2");
  m_Guide->SetActive(ready);
}

void DailyAwardSlot::OnClickGetAward() {
  GameSound::SystemButton();
  // Asks Claimable again, because gold may have been spent since the button was last refreshed.
  if (isGet || !Claimable()) return;
  Pay();
  // Marked as claimed before the award is granted, so a further click stops at the check above.
  UserData::SetData(store_key::DailyAwardClaimed(slot_), "1");
  isGet = true;
  GetAward();
  RefreshBtn();
}

void DailyAwardSlot::GetAward() const {
  using Kind = ShopGetPanelOne::Kind;
  // The source must be set before either path below grants anything.
  LoadDataControl::resSource = GetResMethod::dailyMall;
  // For a drawn weapon the panel itself calls HaveWeapon, so this path skips LoadId. Gold and
  // materials are granted here, and the panel only shows them.
  if (Award().GetType == kWeaponAward) return m_ShopGetPanelOne->Refresh(m_Weapon->WeaponUID, Kind::kDrawnWeapon);
  const bool gold = Award().GetType == kGoldAward;
  // GetNum counts for gold only; a material award is a single piece.
  const int count = gold ? Award().GetNum.at(0) : 1;
  LoadDataControl::LoadId(Award().ItemId, count);
  m_ShopGetPanelOne->Refresh(Award().ItemId, gold ? Kind::kGold : Kind::kMaterial, count);
}

// Gold has no details to show, so a click on it does nothing. The flag tells the panel whether the
// uid is a weapon's.
void DailyAwardSlot::OnClickDataBtn() const {
  if (Award().GetType == kMaterialAward) m_WeaponDataPanel->RefreshProperty(Material().UID, false);
  if (Award().GetType == kWeaponAward) m_WeaponDataPanel->RefreshProperty(m_Weapon->WeaponUID, true);
}

void ShopItem7Award1::ShowTerms() const { m_BtnText->SetText(LocalizeCore::Get(kFreeText)); }

void ShopItem7Award2::Describe(Fields& fields) {
  // The base binds the fields and operations that all slots share; without this call they would
  // stay unbound.
  DailyAwardSlot::Describe(fields);
  fields("m_GoldIcon", m_GoldIcon);
  fields("m_GoldCount", m_GoldCount);
}

// The exact price is enough: 500 gold pays for an award of 500.
bool ShopItem7Award2::Claimable() const { return UserData::Gold() >= Award().SpendNum; }

void ShopItem7Award2::Pay() const { Spend(Currency::kGold, Award().SpendNum, CostResMethod::dailyMall); }

// Until the claim the price stands in for the button's text. Afterwards the text node is switched
// on, and RefreshBtn fills it with the claimed text.
void ShopItem7Award2::ShowTerms() const {
  m_GoldCount->SetText(std::to_string(Award().SpendNum));
  m_GoldIcon->SetActive(!isGet);
  m_BtnText->node().SetActive(isGet);
}

void ShopItem7Award3::Describe(Fields& fields) {
  DailyAwardSlot::Describe(fields);
  fields("m_Describe", m_Describe);
}

// SpendNum is a number of videos here, not a price. Pay keeps its empty default, so a claim leaves
// the day's count as it was.
bool ShopItem7Award3::Claimable() const { return UserData::DayAdCount() >= Award().SpendNum; }

void ShopItem7Award3::ShowTerms() const {
  m_Describe->SetText(ReplaceAll(LocalizeCore::Get(kVideosNeededText), "$", std::to_string(Award().SpendNum)));
  // With two of three videos watched the button reads "2 / 3", and it goes on counting past the
  // goal.
  m_BtnText->SetText(fmt::format("{} / {}", UserData::DayAdCount(), Award().SpendNum));
}

}  // namespace game

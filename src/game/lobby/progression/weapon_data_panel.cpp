/*
 * Fills one popup with either a weapon or a material, looked up by its identifier. RefreshProperty
 * opens the popup, switches the parts that belong to one kind only, and hands over to ShowWeapon
 * or ShowMaterial. Both write to the same icon, frame, name and description, and both fill the
 * same list of rows: one for each weapon level, or a single one that tells where materials come
 * from.
 */
#include "game/lobby/progression/weapon_data_panel.h"

#include "engine/ui/widgets.h"
#include "game/data/profile/load_data_control.h"
#include "game/data/tables/item_tables.h"
#include "game/data/tables/weapon_tables.h"
#include "game/framework/game_sound.h"
#include "game/framework/ui/popup.h"
#include "game/lobby/progression/weapon_cell.h"
#include "game/lobby/progression/weapon_manager.h"
#include "game/lobby/progression/widget_helpers.h"

namespace game {
namespace {

constexpr int kPerSecondText = 572;
constexpr int kMaterialSourcesText = 1004;
constexpr float kPopSeconds = 0.25f;

}  // namespace

void ShopWeaponDataItem::Describe(Fields& fields) {
  fields("m_Level", m_Level);
  fields("m_Describe", m_Describe);
}

void ShopWeaponDataItem::Refresh(const Weapon& weapon) {
  // m_Id counts from 0 and levels from 1: the row with m_Id 2 reads "Lv3" and shows the ability at
  // index 2.
  m_Level->SetText(fmt::format("Lv{}", m_Id + 1));
  ShowAbility(*m_Describe, weapon, m_Id);
}

void ShopWeaponDataItem::Refresh2() {
  m_Level->node().SetActive(false);
  ShowText(*m_Describe, kMaterialSourcesText);
}

void WeaponDataPanel::Describe(Fields& fields) {
  fields("m_Icon", m_Icon);
  fields("m_Bg", m_Bg);
  fields("m_Level", m_Level);
  fields("m_WeaponName", m_WeaponName);
  fields("m_Describe", m_Describe);
  fields("m_AtkValue", m_AtkValue);
  fields("m_AtkSpeedValue", m_AtkSpeedValue);
  fields("m_OtherLa", m_OtherLa);
  fields("m_PropertyContent", m_PropertyContent);
  fields("m_WeaponData", m_WeaponData);
  fields("m_OtherData", m_OtherData);
  fields("m_ShopWeaponDataItem", m_ShopWeaponDataItem);
  fields.Operation("OnClickClose", [this] { OnClickClose(); });
}

void WeaponDataPanel::RefreshProperty(const std::string& uid, bool isWeapon) {
  // A popup that is still closing counts as active, so it is tested for separately and brought in
  // again. One that is fully open only changes its content, without repeating the animation.
  if (!node().Active() || Popup::IsClosing(node())) Popup::In(node(), kPopSeconds);
  m_WeaponData->SetActive(isWeapon);
  m_OtherData->SetActive(!isWeapon);
  m_Level->node().SetActive(isWeapon);
  if (isWeapon) {
    ShowWeapon(WeaponTable::Get(LoadDataControl::GetWeaponId(uid)));
  } else {
    // An identifier that matches no material gives null, which Require does not let through to
    // ShowMaterial's reference.
    ShowMaterial(Require(WeaponManager::ReturnMaterial(uid), "the material"));
  }
}

void WeaponDataPanel::ShowWeapon(const Weapon& weapon) {
  ShowSprite(*m_Bg, GradeFrame(weapon.Quality));
  ShowSprite(*m_Level, GradeBadge(weapon.Quality));
  ShowSprite(*m_Icon, weapon.WeaponID);
  ShowText(*m_WeaponName, weapon.LanguageID.at(0));
  ShowText(*m_Describe, weapon.LanguageID.at(1));
  m_AtkValue->SetText(fmt::format(":{}", weapon.Atk));
  // The table's FSpeed is shown as its reciprocal, a rate per second: 0.25 becomes 4. It must not
  // be 0.
  ShowText(*m_AtkSpeedValue, kPerSecondText,
           [&weapon](const std::string& unit) { return ":" + FormatFixed(1 / weapon.FSpeed, 1) + unit; });
  for (const auto& row : FillList(*m_ShopWeaponDataItem, *m_PropertyContent, kTopWeaponLevel)) row->Refresh(weapon);
}

void WeaponDataPanel::ShowMaterial(const Materials& material) {
  ShowSprite(*m_Bg, "img_stuffbg");
  ShowSprite(*m_Icon, material.ItemID);
  ShowText(*m_WeaponName, material.LanguageID1);
  ShowText(*m_Describe, material.LanguageID2);
  ShowText(*m_OtherLa, material.LanguageID3);
  FillList(*m_ShopWeaponDataItem, *m_PropertyContent, 1).front()->Refresh2();
}

void WeaponDataPanel::OnClickClose() {
  GameSound::SystemButton();
  Popup::Hide(node(), kPopSeconds);
}

}  // namespace game

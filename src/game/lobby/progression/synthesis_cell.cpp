/*
 * Draws one weapon or material of the synthesis panel, either as a tappable cell of a list or as a
 * card of the recipe. A cell must go through Bind before its first refresh, because it asks the
 * panel for the present choice and, for a weapon, for the filter. Cards need no m_Id: they are
 * handed what they show.
 */
#include "game/lobby/progression/synthesis_cell.h"

#include "engine/ui/widgets.h"
#include "game/data/profile/user_data.h"
#include "game/data/tables/item_tables.h"
#include "game/lobby/progression/synthesis_panel.h"
#include "game/lobby/progression/weapon_manager.h"
#include "game/lobby/progression/widget_helpers.h"

namespace game {

void UpLevelWeaponItem::Describe(Fields& fields) {
  WeaponCell::Describe(fields);
  fields("m_CountText", m_CountText);
  fields("chosen_mark", chosen_mark_);
}

void UpLevelWeaponItem::Bind(WeaponUpGPanel& panel, Action on_tap) {
  m_Base = panel;
  node().Get<Button>().on_click.Add(panel, std::move(on_tap));
}

const Weapon& UpLevelWeaponItem::CWeapon() const { return At(WeaponTable::list, m_Id); }

const Materials& UpLevelWeaponItem::Mat() const { return At(MaterialsTable::list, m_Id); }

void UpLevelWeaponItem::RefreshWeapon() {
  // A weapon the player does not own has no info, so its cell is hidden and left unfilled.
  const WeaponInfo* info = UserData::instance().PlayerWeapon.FindInfo(CWeapon().Id);
  node().SetActive(info && m_Base->Lists(info->Grade));
  if (!info) return;
  RefreshWeaponInfo(CWeapon(), *info);
  // Compares addresses, so the choice has to point into the same table that CWeapon reads.
  chosen_mark_->SetActive(m_Base->Chosen().weapon == &CWeapon());
}

void UpLevelWeaponItem::RefreshMaterial() {
  const int count = UserData::instance().PlayerWeaponMaterial.CountOf(Mat().Id);
  node().SetActive(count != 0);
  RefreshMaterialInfo(Mat(), std::to_string(count));
  chosen_mark_->SetActive(m_Base->Chosen().material == &Mat());
}

void UpLevelWeaponItem::RefreshMaterialInfo(const Materials& material, const std::string& count) {
  m_LevelBg->node().SetActive(false);
  ShowSprite(*m_WeaponIcon, material.ItemID);
  ShowSprite(*m_Bg, "img_stuffbg");
  m_CountText->SetText(count);
}

void UpLevelWeaponItem::RefreshNeedMaterial(const Ingredient& ingredient) {
  // A surplus is not shown: 9 held of 5 needed reads 5/5, while 3 held reads 3/5.
  const int covered = std::clamp(ingredient.available, 0, ingredient.needed);
  RefreshMaterialInfo(*ingredient.material, fmt::format("{}/{}", covered, ingredient.needed));
}

}  // namespace game

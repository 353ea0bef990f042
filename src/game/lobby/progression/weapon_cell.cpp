/*
 * Names the sprites that go with a weapon's grade, composes ability descriptions, and draws and
 * exchanges the weapons of cells. RefreshWeaponInfo stores the level and grade that it draws, and
 * ExchangeIfAbove ranks cells by those stored values, so a cell has to be drawn before it can take
 * part in a sort.
 */
#include "game/lobby/progression/weapon_cell.h"

#include "engine/ui/widgets.h"
#include "game/battle/roguelike/cards/card_text.h"
#include "game/data/profile/inventory.h"
#include "game/data/tables/card_table.h"
#include "game/framework/localize.h"
#include "game/lobby/progression/widget_helpers.h"

namespace game {

std::string GradeBadge(int weapon_grade) { return fmt::format("Gradeimg_{}", weapon_grade); }

// The frame's number is the grade less two, so grade 5 gives "img_bg_r3", while its badge keeps
// the grade itself, "Gradeimg_5".
std::string GradeFrame(int weapon_grade) { return fmt::format("img_bg_r{}", weapon_grade - 2); }

std::string GradeLevelPlate(int weapon_grade) { return fmt::format("img_bg_r_{}", weapon_grade - 2); }

void ShowAbility(Text& text, const Weapon& weapon, int index, int lead_key, int trail_key) {
  const RougueLike& card = RougueLikeTable::Get(At(weapon.Ability, index));
  ShowText(text, card.LanguageID2, [&card, lead_key, trail_key](const std::string& description) {
    const std::string lead = lead_key == 0 ? "" : "<color=#FFFFFF>" + LocalizeCore::Get(lead_key) + "</color>";
    return lead + FillCardText(card, description) + (trail_key == 0 ? "" : LocalizeCore::Get(trail_key));
  });
}

void WeaponCell::Describe(Fields& fields) {
  fields("m_Bg", m_Bg);
  fields("m_LevelBg", m_LevelBg);
  fields("m_WeaponIcon", m_WeaponIcon);
  fields("m_LevelText", m_LevelText);
}

void WeaponCell::RefreshWeaponInfo(const Weapon& weapon, const WeaponInfo& info) {
  m_Level = info.Level;
  m_Grade = info.Grade;
  ShowSprite(*m_WeaponIcon, weapon.WeaponID);
  ShowSprite(*m_Bg, GradeFrame(m_Grade));
  ShowSprite(*m_LevelBg, GradeLevelPlate(m_Grade));
  m_LevelBg->node().SetActive(true);
  m_LevelText->SetText(std::to_string(m_Level));
}

void WeaponCell::ExchangeIfAbove(WeaponCell& other, WeaponOrder order) {
  const auto rank = [order](const WeaponCell& cell) {
    return order == WeaponOrder::kGrade ? std::pair(cell.m_Grade, cell.m_Level) : std::pair(cell.m_Level, cell.m_Grade);
  };
  // Pairs compare by their first member, then by the second. By grade, grade 4 at level 1 beats
  // grade 3 at level 3; by level, it loses. Equal ranks stay put, as do cells that have shown
  // nothing.
  if (m_Grade == 0 || other.m_Grade == 0 || rank(*this) <= rank(other)) return;
  // Only the identifiers change places. Redrawing both cells brings their stored level and grade
  // along, which the next comparison of the sort reads.
  std::swap(m_Id, other.m_Id);
  RefreshWeapon();
  other.RefreshWeapon();
}

}  // namespace game

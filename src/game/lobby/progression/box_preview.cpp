/*
 * Builds a list within a list. Init makes the grade rows once, ShowPanel fills those that the
 * given box has, and each row then fills one cell per candidate weapon. Rows and cells use m_Id as
 * the index into their data. Init must run before ShowPanel, which otherwise has no rows to fill.
 */
#include "game/lobby/progression/box_preview.h"

#include "engine/core/strings.h"
#include "engine/ui/widgets.h"
#include "game/data/profile/inventory.h"
#include "game/data/profile/load_data_control.h"
#include "game/data/tables/shop_tables.h"
#include "game/framework/game_sound.h"
#include "game/framework/ui/popup.h"
#include "game/lobby/progression/weapon_cell.h"
#include "game/lobby/progression/weapon_data_panel.h"
#include "game/lobby/progression/widget_helpers.h"

namespace game {
namespace {

constexpr int kChanceText = 914;
constexpr int kGrades = 4;
constexpr float kOpenSeconds = 0.5f;

// No box names any UR weapon.
std::vector<std::string> Candidates(const OpenBox& box, int index) {
  // Each list is one string of weapon ids parted by commas. Index 1 reads the SR list, while index
  // 3, the last of the kGrades rows, lies past the array and gives no candidates.
  const std::array lists = {&box.ItemIncludeR, &box.ItemIncludeSR, &box.ItemIncludeSSR};
  return index < Count(lists) ? Split(*At(lists, index), ",") : std::vector<std::string>();
}

}  // namespace

void ShowWeaponItem::Describe(Fields& fields) {
  fields("m_Bg", m_Bg);
  fields("m_Level", m_Level);
  fields("m_Icon", m_Icon);
  fields("m_Btn", m_Btn);
  fields("m_WeaponDataPanel", m_WeaponDataPanel);
}

// `index` is the grade's row, counted from R at 0, and not the cell's own place, which is m_Id.
void ShowWeaponItem::Init(const std::string& uid, int index) {
  ShowSprite(*m_Bg, GradeFrame(grade::kR + index));
  ShowSprite(*m_Level, GradeBadge(grade::kR + index));
  ShowSprite(*m_Icon, WeaponTable::Get(LoadDataControl::GetWeaponId(uid)).WeaponID);
  // The handler keeps its own copy of `uid`, because the list that it came from is gone by the
  // time of a tap.
  BindClick(*m_Btn, this, [this, uid] {
    GameSound::SystemButton();
    m_WeaponDataPanel->RefreshProperty(uid, true);
  });
}

void ShowWeaponTypeItem::Describe(Fields& fields) {
  fields("m_Icon", m_Icon);
  fields("m_Describe", m_Describe);
  fields("m_ShowWeaponItem", m_ShowWeaponItem);
  fields("m_ShowWeaponItemContent", m_ShowWeaponItemContent);
}

void ShowWeaponTypeItem::Refresh(const OpenBox& openBox) {
  ShowSprite(*m_Icon, GradeBadge(grade::kR + m_Id));
  const std::string chance = FormatShortest(At(openBox.Probability, m_Id));
  // Every "$" in the text gives way to the chance.
  ShowText(*m_Describe, kChanceText, [chance](const std::string& text) { return ReplaceAll(text, "$", chance); });
  const std::vector<std::string> uids = Candidates(openBox, m_Id);
  for (const auto& cell : FillList(*m_ShowWeaponItem, *m_ShowWeaponItemContent, Count(uids))) {
    cell->Init(At(uids, cell->m_Id), m_Id);
  }
}

void ShopWeaponShowPanel::Describe(Fields& fields) {
  fields("m_ShowWeaponTypeItem", m_ShowWeaponTypeItem);
  fields("m_ShowWeaponTypeContent", m_ShowWeaponTypeContent);
  fields.Operation("OnClickClose", [this] { OnClickClose(); });
}

void ShopWeaponShowPanel::Init() {
  m_ShowWeaponTypeItemList = FillList(*m_ShowWeaponTypeItem, *m_ShowWeaponTypeContent, kGrades);
}

void ShopWeaponShowPanel::ShowPanel(const OpenBox& openbox) {
  Popup::In(node(), kOpenSeconds);
  for (const auto& row : m_ShowWeaponTypeItemList) {
    // A box with three quality types shows rows 0 to 2 and hides row 3. A hidden row is not
    // refreshed, so its chance is never looked up.
    row->node().SetActive(row->m_Id < Count(openbox.QualityType));
    if (row->node().Active()) row->Refresh(openbox);
  }
}

void ShopWeaponShowPanel::OnClickClose() {
  GameSound::SystemButton();
  // Closes at once, without the shrinking that Popup::Hide would give.
  node().SetActive(false);
}

}  // namespace game

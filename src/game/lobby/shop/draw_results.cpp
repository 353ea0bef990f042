/*
 * Shows the results of draws and awards in cells that can picture a weapon, a material or a
 * currency. The single panel fills its cell at once and, for a drawn weapon, also reports it to
 * LoadDataControl. The ten-draw panel first turns repeated weapons into materials and sends the
 * list to the server, and it fills its cells and appears only in the reply's callback. A cell
 * remembers the uid it shows, so that a click can open the matching details.
 */
#include "game/lobby/shop/draw_results.h"

#include <algorithm>

#include "engine/core/numbers.h"
#include "engine/scene/fields.h"
#include "engine/ui/widgets.h"
#include "game/data/profile/load_data_control.h"
#include "game/data/profile/user_data.h"
#include "game/data/tables/item_tables.h"
#include "game/data/tables/weapon_tables.h"
#include "game/framework/game_sound.h"
#include "game/framework/ui/hud_core.h"
#include "game/framework/ui/hud_tag.h"
#include "game/lobby/progression/weapon_cell.h"
#include "game/lobby/progression/weapon_data_panel.h"
#include "game/lobby/progression/widget_helpers.h"
#include "game/online/my_server_data.h"

namespace game {
namespace {

constexpr int kCellsInFirstRow = 8;
// Must match the number of draws passed to the ten-draw panel: with fewer, the at() calls in its
// callback throw.
constexpr int kCells = 10;

// The ids looked up from uids count from 1 in these helpers, so id 1 is the first row of its
// table.
const Weapon& WeaponOf(const std::string& uid) { return At(WeaponTable::list, LoadDataControl::GetWeaponId(uid) - 1); }
const Materials& MaterialOf(const std::string& uid) {
  return At(MaterialsTable::list, LoadDataControl::GetMaterialsId2(uid) - 1);
}
// Takes a weapon's uid and finds the material given in place of a repeat. MaterialOf takes the
// material's own uid, so the two lookups are not interchangeable.
const Materials& DuplicateOf(const std::string& weapon_uid) {
  return At(MaterialsTable::list, LoadDataControl::GetMaterialsId(weapon_uid) - 1);
}

void Dismiss(Node& panel) {
  GameSound::SystemButton();
  panel.SetActive(false);
}

}  // namespace

void ShopGetPanelItem::Describe(Fields& fields) {
  fields("m_Icon", m_Icon);
  fields("m_Bg", m_Bg);
  fields("m_QLevel", m_QLevel);
  fields("m_WeaponDataPanel", m_WeaponDataPanel);
  fields.Operation("OnClickShowData", [this] { OnClickShowData(); });
}

void ShopGetPanelItem::ShowWeapon(const Weapon& weapon) {
  uid = weapon.WeaponUID;
  isWeapon = true;
  ShowSprite(*m_Icon, weapon.WeaponID);
  ShowSprite(*m_Bg, GradeFrame(weapon.Quality));
  ShowSprite(*m_QLevel, GradeBadge(weapon.Quality));
  // The cell is reused, and a material or currency shown earlier will have hidden the badge.
  m_QLevel->node().SetActive(true);
}

void ShopGetPanelItem::ShowMaterial(const Materials& material) {
  // Material icons are numbered from quality 3: quality 3 uses img_stuff1 and quality 4
  // img_stuff2.
  ShowCurrency(fmt::format("img_stuff{}", material.Quality - 2));
  // Must follow ShowCurrency, which clears the uid; set earlier, it would be lost and a click
  // would show nothing.
  uid = material.UID;
}

// An empty uid marks a cell without details, which OnClickShowData checks. ShowMaterial borrows
// the rest of the look.
void ShopGetPanelItem::ShowCurrency(std::string_view icon) {
  uid.clear();
  isWeapon = false;
  ShowSprite(*m_Icon, icon);
  ShowSprite(*m_Bg, "img_stuffbg");
  m_QLevel->node().SetActive(false);
}

// `index` is a uid here, and `type` one of the backpack kinds; whatever is not a material is
// looked up as a weapon.
void ShopGetPanelItem::ServerRefresh(const std::string& index, const std::string& type) {
  Log::Info("ServerRefresh");
  type == backpack_kind::kMaterial ? ShowMaterial(MaterialOf(index)) : ShowWeapon(WeaponOf(index));
}

void ShopGetPanelItem::OnClickShowData() const {
  GameSound::SystemButton();
  if (!uid.empty()) m_WeaponDataPanel->RefreshProperty(uid, isWeapon);
}

void ShopGetPanelOne::Describe(Fields& fields) {
  fields("cell", cell_);
  fields("m_AwardCount", m_AwardCount);
  fields.Operation("OnClickGetBtn", [this] { Dismiss(node()); });
}

// Only kDrawnWeapon reports a gain; for the other kinds the caller must have granted the goods
// already. The count is written every time but visible only for gold and diamonds.
void ShopGetPanelOne::Refresh(const std::string& index, Kind type, int count) {
  node().SetActive(true);
  m_AwardCount->node().SetActive(type == Kind::kGold || type == Kind::kDiamonds);
  m_AwardCount->SetText(std::to_string(count));
  switch (type) {
    case Kind::kDrawnWeapon:
      // Must be asked before HaveWeapon below, or a weapon just gained could pass for a repeat and
      // appear as a material.
      LoadDataControl::IsDuplicate(index) ? cell_->ShowMaterial(DuplicateOf(index))
                                          : cell_->ShowWeapon(WeaponOf(index));
      // Receives the weapon's uid even for a repeat, although the cell then shows the material.
      return LoadDataControl::HaveWeapon(index);
    case Kind::kMaterial:
      return cell_->ShowMaterial(MaterialOf(index));
    case Kind::kGold:
      return cell_->ShowCurrency("img_window_icon8");
    case Kind::kDiamonds:
      return cell_->ShowCurrency("img_window_icon7");
  }
}

void ShopGetPanelTen::Describe(Fields& fields) {
  fields("m_Item", m_Item);
  fields("m_Content", m_Content);
  fields("m_Content2", m_Content2);
  fields.Operation("OnClickGetBtn", [this] { Dismiss(node()); });
}

// Tops the list up to ten, so later calls add nothing. The first eight cells go to m_Content and
// the last two to m_Content2.
void ShopGetPanelTen::BuildCells() {
  while (Count(m_List) < kCells) {
    m_List.emplace_back(AddItem(*m_Item, Count(m_List) < kCellsInFirstRow ? *m_Content : *m_Content2));
  }
}

void ShopGetPanelTen::Refresh(const std::vector<std::string>& index, const std::string& type, const std::string& need,
                              const Callback<>& action) {
  std::vector<BackPackData> items;
  std::vector<std::string> uids;
  std::vector<std::string> kinds;
  // Keeps the three lists in step, as the callback and the server call pair them by position.
  const auto add = [&](const std::string& uid, int quality, const char* kind) {
    items.push_back({.typeId = ParseHex(uid), .quality = quality, .count = 1});
    uids.push_back(uid);
    kinds.emplace_back(kind);
  };
  for (const std::string& drawn : index) {
    const Weapon& weapon = WeaponOf(drawn);
    // The profile does not yet know the weapons of this draw, so the uids gathered so far are
    // searched too. A new weapon drawn twice stays a weapon the first time and becomes its
    // material the second.
    if (LoadDataControl::IsDuplicate(drawn) || std::ranges::count(uids, weapon.WeaponUID) > 0) {
      const Materials& material = DuplicateOf(drawn);
      add(material.UID, material.Quality, backpack_kind::kMaterial);
    } else {
      add(weapon.WeaponUID, weapon.Quality, backpack_kind::kWeapon);
    }
  }

  // Runs after this call has returned, so it holds copies of the lists and of the action.
  const auto show = [this, action, uids, kinds] {
    // Runs first, so the caller's count is stored before any cell is filled.
    action();
    BuildCells();
    for (size_t i = 0; i < m_List.size(); ++i) m_List[i]->ServerRefresh(uids.at(i), kinds.at(i));
    node().SetActive(true);
    HudCore::CloseHud(HudTag::WaitPanel);
  };
  MyServerData::instance().AddWeaponTen(items, {this, show}, type, need, kinds, uids);
}

void GetPanelVip::Describe(Fields& fields) {
  fields.Operation("OnClickClose", [this] { node().SetActive(false); });
}

}  // namespace game

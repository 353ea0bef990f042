/*
 * Turns item ids and store rows into reward records and finds their icons. kFixedItems serves both
 * lookups, by id in GetItemType and by type in GetSprite, and whatever it lacks is handled as a
 * weapon, so a new currency or material needs an entry there.
 */
#include "game/lobby/shop/product_res_helper.h"

#include "engine/core/strings.h"
#include "game/data/profile/inventory.h"
#include "game/data/tables/shop_tables.h"
#include "game/framework/sprite_manager.h"

namespace game {
namespace {

struct FixedItem {
  OutcomeItemType type;
  std::string_view id;
  std::string_view icon;
};

constexpr std::array<FixedItem, 6> kFixedItems = {{
    {OutcomeItemType::Gold, item_id::kGold, "img_window_icon8"},
    {OutcomeItemType::Dia, item_id::kDiamond, "img_window_icon7"},
    {OutcomeItemType::WepMat0, item_id::kLowMaterial, "img_stuff1"},
    {OutcomeItemType::WepMat1, item_id::kMiddleMaterial, "img_stuff2"},
    {OutcomeItemType::WepMat2, item_id::kHighMaterial, "img_stuff3"},
    {OutcomeItemType::Hp, item_id::kEnergy, "img_power1"},
}};

constexpr std::string_view kNoItem = "0";

}  // namespace

OutcomeItemType ProductResHelper::GetItemType(std::string_view id) {
  for (const FixedItem& fixed : kFixedItems) {
    if (fixed.id == id) return fixed.type;
  }
  return OutcomeItemType::Weapon;
}

const Sprite* ProductResHelper::GetSprite(const OutcomeItemData& item) {
  for (const FixedItem& fixed : kFixedItems) {
    if (fixed.type == item.type) return SpriteManager::LoadSprite(fixed.icon);
  }
  // For a weapon the value is its Id, so 12 loads img_weapon12.
  return SpriteManager::LoadSprite(fmt::format("img_weapon{}", item.value));
}

std::vector<OutcomeItemData> ProductResHelper::GetRewardItems(const Store2& row) {
  const auto ids = Split(row.GetItemID, ",");
  std::vector<OutcomeItemData> items;
  if (ids.size() < 2) return items;
  for (int i = 0; i < Count(ids); ++i) {
    // Skipping a "0" does not shift the pairing: if the second of three ids is "0", the third
    // still takes the third amount. GetNum therefore needs an entry at the position of each id
    // that is kept.
    if (At(ids, i) != kNoItem) items.push_back({GetItemType(At(ids, i)), At(row.GetNum, i)});
  }
  return items;
}

}  // namespace game

// The pickups on the ground, and what collecting each does.
#pragma once

#include "game/common.h"

namespace game {

class ItemObj;

// A pickup's kind and pool: one less than its row in the Item table.
namespace item_id {
inline constexpr int kMedkit = 0;
inline constexpr int kBlueBox = 1;
inline constexpr int kRedBox = 2;
inline constexpr int kChest = 3;
}  // namespace item_id

class ItemCore {
 public:
  static constexpr float colliderRange = 1;
  static inline std::vector<Ref<ItemObj>> itemlist;  // Oldest first.
  static int itemcount() { return Count(itemlist); }

  static ItemObj& SpwnItem(int id, const Vec3& position);
  static void AddItem(ItemObj& item);
  static void DelItem(ItemObj& item);
  static void Clear();

  // The newest pickup within reach, or null.
  static ItemObj* GetItem(const Vec3& position);
  // Collects that one, if it can be collected.
  static void Update(const Vec3& position);
  static void EatItem(ItemObj& item);
};

}  // namespace game

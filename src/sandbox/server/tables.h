// What the sandbox's server needs to know from the game's tables.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "sandbox/server/records.h"

namespace sandbox {

struct Tables {
  // `text_of` gives the text of an asset such as "Table_Weapon". Throws, naming the table, when one is broken.
  static Tables Read(const std::function<std::string(const std::string& key)>& text_of);

  bool IsWeapon(int type) const { return weapon_quality.contains(type); }
  bool IsMaterial(int type) const { return material_quality.contains(type); }
  // 0 for a type that is neither.
  int QualityOf(int type) const;

  std::map<int, int> weapon_quality;  // By type id.
  std::map<int, int> material_quality;
  int starter_weapon = 0;
  std::map<int, int> diamond_price;  // By Store row.
  std::vector<Gift> free_daily_gift;
  int full_energy = 0;
};

inline constexpr int kFreeDailyGiftRow = 22;
inline constexpr int kLastDailyGiftRow = 26;

}  // namespace sandbox

// Which weapons the player has yet to own, for the offers and rewards that hand out a new one.
#pragma once

#include "game/data/tables/weapon_tables.h"

namespace game {

class WeaponStorehouse {
 public:
  // The gift pack's weapon and the sign-in's, which random offers leave out.
  static inline const std::vector<int> ExceptIds = {4, 7};

  static bool CheckWeaponOwn(int id);
  // Owned or not.
  static std::vector<const Weapon*> OfQuality(int quality);
  static std::vector<const Weapon*> GetNotOwnSpecificQuantityWeapons(int quality, const std::vector<int>& except = {});

  // Null when there is none left.
  static const Weapon* GetRandomNotOwnSRWeapon(const std::vector<int>& except = {});
  static const Weapon* GetRandomNotOwnSSRWeapon(const std::vector<int>& except = {});

  static bool CheckOwnAllSpecificQuantityWeapons(int quality, const std::vector<int>& except = {});
  static bool CheckOwnAllSRWeapon(const std::vector<int>& except = {});
  static bool CheckOwnAllSSRWeapon(const std::vector<int>& except = {});
};

}  // namespace game

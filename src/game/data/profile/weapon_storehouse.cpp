/*
 * Narrows the weapon table by grade, then drops excluded and owned weapons. The random picks and
 * the own-all checks share that list, so with equal arguments and an unchanged profile a pick is
 * null exactly when its check is true. Nothing is cached.
 */
#include "game/data/profile/weapon_storehouse.h"

#include "game/data/profile/user_data.h"

namespace game {
namespace {

// The empty case comes first because there is no index to draw from.
const Weapon* DrawFrom(const std::vector<const Weapon*>& weapons) {
  return weapons.empty() ? nullptr : At(weapons, Random::Int(0, Count(weapons)));
}

}  // namespace

bool WeaponStorehouse::CheckWeaponOwn(int id) { return UserData::instance().PlayerWeapon.Owns(id); }

std::vector<const Weapon*> WeaponStorehouse::OfQuality(int quality) {
  std::vector<const Weapon*> weapons;
  for (const Weapon& weapon : WeaponTable::list) {
    // Stores the address of the table's own row, so the result must not outlive WeaponTable::list.
    if (weapon.Quality == quality) weapons.push_back(&weapon);
  }
  return weapons;
}

std::vector<const Weapon*> WeaponStorehouse::GetNotOwnSpecificQuantityWeapons(int quality,
                                                                              const std::vector<int>& except) {
  std::vector<const Weapon*> weapons = OfQuality(quality);
  // Either reason removes a weapon. ExceptIds is not applied here unless the caller passes it.
  std::erase_if(weapons, [&](const Weapon* weapon) {
    return std::ranges::count(except, weapon->Id) > 0 || CheckWeaponOwn(weapon->Id);
  });
  return weapons;
}

const Weapon* WeaponStorehouse::GetRandomNotOwnSRWeapon(const std::vector<int>& except) {
  return DrawFrom(GetNotOwnSpecificQuantityWeapons(grade::kSr, except));
}

const Weapon* WeaponStorehouse::GetRandomNotOwnSSRWeapon(const std::vector<int>& except) {
  return DrawFrom(GetNotOwnSpecificQuantityWeapons(grade::kSsr, except));
}

// Excluded weapons count as done: if only weapon 4 is unowned and `except` holds 4, this is true.
// A grade without rows also gives true.
bool WeaponStorehouse::CheckOwnAllSpecificQuantityWeapons(int quality, const std::vector<int>& except) {
  return GetNotOwnSpecificQuantityWeapons(quality, except).empty();
}

bool WeaponStorehouse::CheckOwnAllSRWeapon(const std::vector<int>& except) {
  return CheckOwnAllSpecificQuantityWeapons(grade::kSr, except);
}

bool WeaponStorehouse::CheckOwnAllSSRWeapon(const std::vector<int>& except) {
  return CheckOwnAllSpecificQuantityWeapons(grade::kSsr, except);
}

}  // namespace game

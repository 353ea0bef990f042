// A weapon's abilities are cards, one more for each of its levels, that the hero holds from the start of a battle.
#pragma once

namespace game {

struct Weapon;

class WeaponPropertyContral {
 public:
  // The level of a weapon on trial.
  static constexpr int kTopLevel = 6;

  static void RefreshWeaponPreperty(const Weapon& weapon);
  // The level at which the weapon's later stages unlock.
  static int UnLockLevel(const Weapon& weapon);

 private:
  static int OwnedLevel(const Weapon& weapon);
};

}  // namespace game

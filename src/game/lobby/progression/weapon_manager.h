// The rules behind the weapons' red dots, and the recipes of synthesis.
#pragma once

#include "game/common.h"

namespace game {

struct Complex;
struct Materials;
struct Weapon;
struct WeaponInfo;

inline constexpr int kTopWeaponLevel = 6;

// One of the two things that a recipe consumes.
struct Ingredient {
  const Materials* material = nullptr;
  int needed = 0;
  int available = 0;  // What is owned, less what the same synthesis takes of it elsewhere.

  bool Enough() const { return available >= needed; }
};

class WeaponManager {
 public:
  // Both are about the equipped weapon. The first ignores the cap that its grade puts on its level.
  static bool GetWeaponUpLevelBool();
  static bool GetWeaponUpGradeBool();

  // The recipe of a material, or of an owned weapon at its present grade; else null.
  static const Complex* ReturnComplex(const std::string& uid);
  static const Materials* ReturnMaterial(const std::string& uid);
  static std::array<Ingredient, 2> Ingredients(const Complex& recipe);

  // The kills that the next level takes; none at the top level.
  static std::optional<int> KillsForNextLevel(const Weapon& weapon, const WeaponInfo& info);
};

}  // namespace game

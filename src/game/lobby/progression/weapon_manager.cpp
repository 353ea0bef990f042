/*
 * Tells whether the equipped weapon can rise in level or grade, and works out what a synthesis
 * consumes. Both answers start from EquippedInfo and are false when it gives null. The level check
 * compares kills with KillsForNextLevel; the grade check takes its recipe from ReturnComplex and
 * the stock from Ingredients. Nothing is kept between calls, so the answers follow the profile as
 * it stands.
 */
#include "game/lobby/progression/weapon_manager.h"

#include "engine/core/strings.h"
#include "game/battle/player/player_data.h"
#include "game/data/profile/load_data_control.h"
#include "game/data/profile/user_data.h"
#include "game/data/tables/item_tables.h"

namespace game {
namespace {

// Null during a trial, and while the profile has no weapon.
const WeaponInfo* EquippedInfo() {
  // The profile's existence is tested first, because the lines below reach into its instance.
  if (!UserData::Exists() || PlayerData::IsTryWeapon) return nullptr;
  WeaponData& weapons = UserData::instance().PlayerWeapon;
  return weapons.UseWeaponList.empty() ? nullptr : weapons.FindInfo(weapons.EquippedId());
}

const Weapon& EquippedWeapon() { return WeaponTable::Get(UserData::instance().PlayerWeapon.EquippedId()); }

}  // namespace

bool WeaponManager::GetWeaponUpLevelBool() {
  const WeaponInfo* info = EquippedInfo();
  if (!info) return false;
  const std::optional<int> kills = KillsForNextLevel(EquippedWeapon(), *info);
  return kills && info->KillEnemyCount >= *kills;
}

bool WeaponManager::GetWeaponUpGradeBool() {
  const WeaponInfo* info = EquippedInfo();
  if (!info || info->Grade == grade::kUr) return false;
  const Complex* recipe = ReturnComplex(EquippedWeapon().WeaponUID);
  return recipe && std::ranges::all_of(Ingredients(*recipe), &Ingredient::Enough);
}

const Complex* WeaponManager::ReturnComplex(const std::string& uid) {
  const int kind = LoadDataControl::ReturnType(uid);
  const WeaponInfo* info = UserData::instance().PlayerWeapon.FindInfo(LoadDataControl::GetWeaponId(uid));
  // A weapon's recipe must match its present grade as well as its identifier, while a material's
  // matches by identifier alone. A weapon without a record in the profile finds none.
  for (const Complex& recipe : ComplexTable::list) {
    if (recipe.ItemID != uid) continue;
    if (kind == item_kind::kMaterial || (info && recipe.ItemQuanlity == info->Grade)) return &recipe;
  }
  return nullptr;
}

const Materials* WeaponManager::ReturnMaterial(const std::string& uid) {
  const auto found = std::ranges::find(MaterialsTable::list, uid, &Materials::UID);
  return found == MaterialsTable::list.end() ? nullptr : &*found;
}

std::array<Ingredient, 2> WeaponManager::Ingredients(const Complex& recipe) {
  const std::vector<std::string> uids = Split(recipe.ComplexItemID, ",");
  // A material that is raised is itself used up.
  const int raised = ReturnMaterial(recipe.ItemID) ? 1 : 0;
  // Raising a material with 5 owned leaves 4 available, since one is the piece being raised.
  const auto ingredient = [&](int side) {
    const Materials& material = Require(ReturnMaterial(At(uids, side)), "a recipe's material");
    const int owned = UserData::instance().PlayerWeaponMaterial.CountOf(material.Id);
    return Ingredient{&material, At(recipe.ComplexItemNum, side), owned - raised};
  };
  const Ingredient left = ingredient(0);
  Ingredient right = ingredient(1);
  // When both sides ask for the same material, the left side is served first. With 4 available and
  // 2 needed on each side, the right side sees 2 and is enough; with 3 available it sees 1 and is
  // not.
  if (right.material == left.material) right.available -= left.needed;
  return {left, right};
}

std::optional<int> WeaponManager::KillsForNextLevel(const Weapon& weapon, const WeaponInfo& info) {
  // LevelKills is indexed by the present level: level 0 reads the first entry, level 5 the last
  // one used, and level 6 has no next level.
  if (info.Level < 0 || info.Level >= kTopWeaponLevel) return std::nullopt;
  return At(weapon.LevelKills, info.Level);
}

}  // namespace game

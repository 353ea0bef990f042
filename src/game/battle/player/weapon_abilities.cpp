/*
 * Turns a weapon's level into the cards that it brings: level 3 deals abilities 0, 1 and 2.
 */
#include "game/battle/player/weapon_abilities.h"

#include "game/battle/player/player_data.h"
#include "game/battle/roguelike/cards/rogue_manager.h"
#include "game/data/profile/user_data.h"
#include "game/data/tables/card_table.h"

namespace game {

void WeaponPropertyContral::RefreshWeaponPreperty(const Weapon& weapon) {
  const int level = OwnedLevel(weapon);
  for (int i = 0; i < level; ++i) RogueManager::GetWeaponRogue(RougueLikeTable::Get(At(weapon.Ability, i)));
}

// A trial counts as the top level here, even if the player owns the weapon at a lower one.
int WeaponPropertyContral::UnLockLevel(const Weapon& weapon) {
  return PlayerData::IsTryWeapon ? kTopLevel : OwnedLevel(weapon);
}

int WeaponPropertyContral::OwnedLevel(const Weapon& weapon) {
  const WeaponInfo* info = UserData::instance().PlayerWeapon.FindInfo(weapon.Id);
  // A weapon that is not in the profile counts as fully levelled.
  return info ? info->Level : kTopLevel;
}

}  // namespace game

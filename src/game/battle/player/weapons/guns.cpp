/*
 * These guns choose which entry of the weapon's shot list comes next and leave the firing to
 * WeaponObj. Two choose before every shot, by the ammunition left and the rage; OddGun draws by
 * chance in Init and again when CheckAmmoEnd is called.
 */
#include "game/battle/player/weapons/guns.h"

#include "game/battle/player/player_data.h"
#include "game/battle/roguelike/cards/rogue_manager.h"
#include "game/data/tables/weapon_tables.h"

namespace game {
namespace {

constexpr float kBuiltInCurseChance = 30;
constexpr float kWeakShotChance = 50;
constexpr int kWeakestStrongLevel = 5;

bool OnLastRound() { return PlayerData::CurrentAmmoCount < 2; }

}  // namespace

void CurseLaserGun::Init(Node& model, int index, Node& player, Node& bullet_pos) {
  WeaponObj::Init(model, index, player, bullet_pos);
  // Adds to the chance that is already there and does not replace it.
  RogueManager::weaponCursePr += kBuiltInCurseChance;
}

void FlowGun::Fire(int count) {
  bulletIndex = OnLastRound() || angry ? 1 : 0;
  WeaponObj::Fire(count);
}

void StarShotgun::Fire(int count) {
  if (OnLastRound() || angry) {
    bulletIndex = 2;
  } else {
    // Doubling the count avoids a rounded half: of 7 rounds, those at 7 to 4 are the first kind,
    // and those at 3 and 2 the second.
    bulletIndex = 2 * PlayerData::CurrentAmmoCount > PlayerData::AllAmmoCount ? 0 : 1;
  }
  WeaponObj::Fire(count);
}

void OddGun::Init(Node& model, int index, Node& player, Node& bullet_pos) {
  WeaponObj::Init(model, index, player, bullet_pos);
  GetBulletStrength();
  SetBulletIndex();
}

void OddGun::GetBulletStrength() {
  for (int i = 0; i < Count(weaponset->BulletType); ++i) {
    const int level = BulletConfigTable::Get(At(weaponset->BulletType, i)).StrengthLevel;
    // Levels 1 to 4 are weak and 5 or more strong. Kinds at 0 or below are never drawn.
    if (level > 0) (level < kWeakestStrongLevel ? weakBulletIndex : strengthBulletIndex).push_back(i);
  }
}

void OddGun::SetBulletIndex() {
  // A card value of 0.2 lowers the weak chance from 50 to 40.
  const bool weak = Random::Float(0, 100) < kWeakShotChance * (1 - RogueManager::weakBulletAddPr);
  const std::vector<int>& kinds = weak ? weakBulletIndex : strengthBulletIndex;
  bulletIndex = At(kinds, Random::Int(0, Count(kinds)));
}

}  // namespace game

/*
 * Turns a weapon id into the object that plays it, still without its table row, model or muzzle,
 * which Init supplies afterwards.
 */
#include "game/battle/player/weapons/chain_hammer.h"
#include "game/battle/player/weapons/evolution_gun.h"
#include "game/battle/player/weapons/guns.h"
#include "game/battle/player/weapons/lightning_gun.h"
#include "game/battle/player/weapons/melee_weapons.h"
#include "game/battle/player/weapons/stream_weapons.h"
#include "game/battle/player/weapons/weapon_ids.h"

namespace game {

std::unique_ptr<WeaponObj> WeaponObj::Make(int id) {
  using std::make_unique;
  // clang-format off
  switch (id) {
    // Two rows share this class. PlayFX in the base tells the ball laser apart by its row's Id, to
    // play its muzzle flash faster.
    case weapon_id::kLaser:
    case weapon_id::kBallLaser:    return make_unique<LaserWeapon>();
    case weapon_id::kFlamethrower: return make_unique<FlamethrowerWeapon>();
    case weapon_id::kSword:        return make_unique<SwordWeapon>();
    case weapon_id::kChainHammer:  return make_unique<ChainHammer>();
    case weapon_id::kEvolutionGun: return make_unique<EvolutionGun>();
    case weapon_id::kFlowGun:      return make_unique<FlowGun>();
    case weapon_id::kStarShotgun:  return make_unique<StarShotgun>();
    case weapon_id::kCurseLaser:   return make_unique<CurseLaserGun>();
    case weapon_id::kLightningGun: return make_unique<LightningGun>();
    case weapon_id::kMusicGun:     return make_unique<MusicGun>();
    case weapon_id::kBaseballBat:  return make_unique<BaseballBat>();
    case weapon_id::kOddGun:       return make_unique<OddGun>();
    // An id without a case is a plain gun, the grenade's among them. A new row therefore works
    // without a change here until it needs behaviour of its own.
    default:                       return make_unique<WeaponObj>();
  }
  // clang-format on
}

}  // namespace game

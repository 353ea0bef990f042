/*
 * A star that touches an enemy, meets an obstacle or runs out of range gives way to a ring of
 * little ones. SplitStar takes these from the pool, sets them up and then ends the big star. A
 * little star flies until one of the same three things happens to it, and EndFlight then decides
 * whether a blast comes before Exit.
 */
#include "game/battle/player/projectiles/stars.h"

#include "game/battle/enemies/enemy_obj.h"
#include "game/battle/player/player_ctrl.h"
#include "game/battle/player/weapons/weapon_obj.h"
#include "game/battle/roguelike/cards/rogue_manager.h"
#include "game/battle/roguelike/level_state.h"
#include "game/data/tables/weapon_tables.h"
#include "game/framework/pool_manager.h"
#include "game/framework/sound_core.h"

namespace game {
namespace {

constexpr int kSplitCount = 10;
// Ten stars stand 36 degrees apart, at yaws from 0 to 324. The division is whole, so a count that
// does not divide 360 leaves an uneven gap: seven steps of 51 make 357.
constexpr int kSplitAngle = 360 / kSplitCount;
constexpr float kStarHitFxSeconds = 1.5f;
constexpr float kMiniReach = 1;
constexpr float kExplodeRadius = 1;
constexpr float kExplodeFxSeconds = 1;

}  // namespace

void Bullet24::hitenemy() {
  EnemyObj* enemy = FirstTouched();
  if (!enemy) return;
  PlayFx(*enemy, kStarHitFxSeconds);
  HurtEnemy(*enemy, PlainDamage(HeroAttack(), CritValue), Crit);
  SplitStar(enemy);
}

void Bullet24::SplitStar(const Take<EnemyObj>& struck) {
  SoundCore::PlayLock(SoundEnum::voice_starbreak);
  const int entry = bulletIndex + 1;
  const Vec3 position = node().Position();
  for (int i = 0; i < kSplitCount; ++i) {
    Bullet25& mini = Require(PoolManager::GetObj<Bullet25>(BaseObjType::bullet, entry), "the little star's pool");
    mini.node().SetPosition(position);
    mini.node().SetRotation(FromYaw(static_cast<float>(i * kSplitAngle)));
    mini.node().SetLocalScale(1);
    mini.SetCrit(CritRoll::Draw());
    // The ring starts where the hit took place, so without this the little stars could end at once
    // on the enemy just struck. After an obstacle or the end of the range it is null and spares
    // nobody.
    mini.ignoreEnemy = struck;
    mini.SetDir(Normalized(position - PlayerCtrl::GetRealPos()));
    mini.SetRepel(0);
    mini.bulletIndex = entry;
    mini.atkMul = static_cast<float>(At(PlayerCtrl::LiveWeapon().weaponset->AtkMut, entry));
    // The argument is ignored, because the override reads the star's own row.
    mini.SetRange(0);
  }
  Exit();
}

void Bullet25::Idle() {
  ignoreEnemy = nullptr;
  Bullet::Idle();
}

void Bullet25::SetRange(float /*distance*/) {
  const auto own_range = static_cast<float>(BulletConfigTable::Get(_id).SpecialRange);
  Bullet::SetRange(own_range * (1 + RogueManager::miniStarAddRangeMul));
}

void Bullet25::hitenemy() {
  const auto leaf = Leaf();
  const auto met = std::find_if(leaf.rbegin(), leaf.rend(), [this](EnemyObj* enemy) {
    return ignoreEnemy != enemy && DistanceTo(*enemy) < kMiniReach;
  });
  if (met == leaf.rend()) return;
  EnemyHurt(**met);
  EndFlight();
}

void Bullet25::HitObstacle() {
  PlayWallFx();
  EndFlight();
}

void Bullet25::EndFlight() {
  if (PlayerCtrl::inAngry && RogueManager::miniStarExplodeAtkMul != 0 && !LevelSmoething::IsGameEnd) Explode();
  Exit();
}

// The blast does not look at ignoreEnemy, so it can also hurt the enemy that the big star struck.
void Bullet25::Explode() const {
  PlaySpecialFx(0, node().Position(), kExplodeFxSeconds);
  for (EnemyObj* enemy : EnemiesWithin(kExplodeRadius)) {
    HurtEnemy(*enemy, RoundToInt(RogueManager::miniStarExplodeAtkMul * HeroAttack()), false);
  }
}

}  // namespace game

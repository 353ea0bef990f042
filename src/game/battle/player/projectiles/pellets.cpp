/*
 * Replaces what happens to an enemy that was hit, adding statuses and instant kills to the damage.
 * The fire and ice shots look at the statuses already there, then hurt, then add new ones to
 * survivors, so a hit does not profit from what it brings itself.
 */
#include "game/battle/player/projectiles/pellets.h"

#include "game/battle/enemies/enemy_obj.h"
#include "game/battle/player/hit_procs.h"
#include "game/battle/roguelike/cards/rogue_manager.h"
#include "game/battle/roguelike/effects/effect_buff.h"
#include "game/framework/sound_core.h"

namespace game {
namespace {

constexpr float kShatterSeconds = 1;

}  // namespace

void FireShotgunBullet::EnemyHurt(EnemyObj& enemy) {
  CheckInstantKill(enemy);
  Bullet::EnemyHurt(enemy);
  if (enemy.die) return;
  // Tested before the ignite below, which therefore cannot make the enemy fragile in the same
  // call.
  if (enemy.m_PoisonT) AddFragileBuff(enemy);
  AddIgniteBuff(enemy);
}

void FireShotgunBullet::CheckInstantKill(EnemyObj& enemy) const {
  const float chance = RogueManager::shotgunInstantKillPrForFragile;
  if (chance <= 0 || !enemy.CheckEffectBuffExist(buff_id::kFragile) || !RollPercent(chance)) return;
  PlaySpecialFx(0, enemy.Position(), kShatterSeconds);
  SoundCore::PlayLock(SoundEnum::voice_firebreak);
  enemy.Hurt(kInstantKillDamage, false, false, true, damage_tag::kDead);
}

void StarShotgunSunBullet::EnemyHurt(EnemyObj& enemy) {
  // Comes before the damage, so it needs no test for death.
  AddIgniteBuff(enemy, OnTie::kSucceed);
  Bullet::EnemyHurt(enemy);
}

bool Bullet26::CanInstantDie(const EnemyObj& enemy) {
  return enemy.CheckEffectBuffExist(buff_id::kFreeze) && RollPercent(RogueManager::weaponFreezeInstantDiePr);
}

void Bullet26::EnemyHurt(EnemyObj& enemy) {
  if (CanInstantDie(enemy)) {
    PlaySpecialFx(0, enemy.Position(), kShatterSeconds);
    SoundCore::PlayLock(SoundEnum::voice_icebreak);
    enemy.Hurt(kInstantKillDamage, false, false, true, damage_tag::kLightning);
    return;
  }
  // A weaponFrostAddAtk of 0.5 makes this 1.5 on a frosted enemy.
  const float factor = enemy.CheckEffectBuffExist(buff_id::kFrost) ? 1 + RogueManager::weaponFrostAddAtk : 1;
  Strike(enemy, factor * HeroAttack());
  if (enemy.die) return;
  // Freeze is tried first, so it cannot build on the frost added next.
  AddFreezeBuff(enemy);
  AddFrostBuff(enemy);
}

}  // namespace game

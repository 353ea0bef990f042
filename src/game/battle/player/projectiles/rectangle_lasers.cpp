/*
 * Holds a beam in place for half a second and hurts on its first Update. CommonLaserBullet finds
 * the enemies in the rectangle and passes each to EnemyHurt, where the derived beams add their
 * statuses to survivors of the base damage. Bullet19 may instead mark an enemy and leave its death
 * to a routine that runs on without the beam.
 */
#include "game/battle/player/projectiles/rectangle_lasers.h"

#include "game/battle/enemies/enemy_obj.h"
#include "game/battle/enemies/navigation/space_manager.h"
#include "game/battle/player/hit_procs.h"
#include "game/battle/player/player_controller.h"
#include "game/battle/player/player_ctrl.h"
#include "game/battle/roguelike/cards/rogue_manager.h"
#include "game/battle/roguelike/effects/effect_buff.h"
#include "game/battle/roguelike/effects/range_check.h"
#include "game/battle/roguelike/level_state.h"
#include "game/framework/sound_core.h"

namespace game {
namespace {

constexpr double kStandSeconds = 0.5;
constexpr float kHalfWidth = 0.75f;
constexpr float kPortalFxSeconds = 2;
constexpr float kPortalSeconds = 1.5f;

bool HasNegativeStatus(const EnemyObj& enemy) {
  return enemy.CheckEffectBuffExist(buff_id::kFrost) || enemy.CheckEffectBuffExist(buff_id::kCurse) ||
         enemy.CheckEffectBuffExist(buff_id::kBedevil) || enemy.m_PoisonT || enemy.isDiz;
}

// Only time in which the battle runs counts. The kill is for this life of the enemy alone.
Routine ClosePortal(Take<EnemyObj> victim) {
  for (float left = kPortalSeconds; left > 0;) {
    co_await NextFrame();
    if (LevelSmoething::Running()) left -= Clock::Delta();
  }
  if (victim) victim->Hurt(kInstantKillDamage, false, false, true, damage_tag::kLightning);
  // Tested again, because the blow may have ended the life that this handle stands for.
  if (victim) victim->isInPortal = false;
  SoundCore::PlayLock(SoundEnum::voice_beportal);
}

}  // namespace

void CommonLaserBullet::Idle() {
  isAtked = false;
  Bullet::Idle();
}

void CommonLaserBullet::SetRange(float /*distance*/) {
  lifetime = kStandSeconds;
  movespeed = 0;
}

void CommonLaserBullet::Update() {
  lifetime -= Clock::kFixedStep;
  if (lifetime < 0) return Exit();
  // The flag is set before the hit, and the remaining steps only wait out the lifetime.
  if (!std::exchange(isAtked, true)) hitenemy();
}

void CommonLaserBullet::hitenemy() {
  const Vec3 start = node().Position();
  const Quat rotation = node().Rotation();
  std::vector<EnemyObj*> near;
  // The search box is given by its centre and half sizes: a beam of length 13 is centred 6.5
  // ahead. RectangleCheck then decides on each candidate, measuring from the start with the full
  // length.
  SpaceManager::GetRectEnemies(start + node().Forward() * (length_ / 2), length_ / 2, kHalfWidth, rotation, near);
  for (EnemyObj* enemy : near) {
    if (enemy->exit || !RangeCheck::RectangleCheck(start, rotation, enemy->Position(), kHalfWidth, length_)) continue;
    PlayFx(*enemy);
    EnemyHurt(*enemy);
  }
}

void Bullet19::EnemyHurt(EnemyObj& enemy) {
  if (HasNegativeStatus(enemy) && RollPercent(RogueManager::weaponNegBuffInstantDiePr) && !enemy.isInPortal) {
    PlaySpecialFx(0, enemy.Position(), kPortalFxSeconds);
    // Keeps a second portal from opening on the same enemy until ClosePortal clears it.
    enemy.isInPortal = true;
    // The portal outlives the beam, and even the weapon, but not the hero's battle.
    Routines::Start(*PlayerCtrl::playcontarl_, ClosePortal(enemy));
    // A swallowed enemy takes no damage or status from this hit.
    return;
  }
  Bullet::EnemyHurt(enemy);
  // The statuses come after the portal's test, so those added here can count only for a later hit.
  if (enemy.die) return;
  AddBedevil(enemy);
  AddFrostBuff(enemy);
  AddCurseBuff(enemy);
  AddIgniteBuff(enemy);
  AddVertigo(enemy);
}

void Bullet20::EnemyHurt(EnemyObj& enemy) {
  Bullet::EnemyHurt(enemy);
  if (!enemy.die) AddCurseBuff(enemy);
}

void StarShotgunLaserBullet::EnemyHurt(EnemyObj& enemy) {
  Bullet::EnemyHurt(enemy);
  if (!enemy.die) AddVertigo(enemy);
}

}  // namespace game

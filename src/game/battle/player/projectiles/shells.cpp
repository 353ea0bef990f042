/*
 * Fires shots that go off where they stop. Shell flies like the base until Trigger sets landed_
 * and calls Land; from then on Update calls Linger instead. The grenade blasts within Land,
 * Bullet22 waits out a fuse, and Bullet23 leaves a pool that hurts at a steady beat.
 */
#include "game/battle/player/projectiles/shells.h"

#include "game/battle/enemies/enemy_obj.h"
#include "game/battle/player/projectiles/bullet_fx.h"
#include "game/battle/player/weapons/weapon_ids.h"
#include "game/battle/roguelike/cards/rogue_manager.h"
#include "game/battle/roguelike/effects/effect_buff.h"
#include "game/data/tables/effect_tables.h"
#include "game/data/tables/weapon_tables.h"
#include "game/framework/sound_core.h"

namespace game {
namespace {

constexpr float kBlastFxSeconds = 1;

constexpr float kRailFuseSeconds = 1;
constexpr float kRailBlastRadius = 5;
constexpr int kRailMarkerFx = 0;
constexpr int kRailBlastFx = 1;

constexpr float kAcidRadius = 3;
constexpr float kAcidSeconds = 2.2f;
constexpr float kAcidSpreadSeconds = 0.1f;  // Before the pool can hurt.

}  // namespace

void Shell::Idle() {
  landed_ = false;
  Bullet::Idle();
}

void Shell::Update() {
  if (landed_) {
    Linger();
  } else {
    Bullet::Update();
  }
}

void Shell::hitenemy() {
  // The touch only sets the shell off; damage is left to the derived classes.
  if (FirstTouched()) Trigger();
}

void Shell::Trigger() {
  landed_ = true;
  Land();
}

void GrenadeBullet::HitObstacle() {
  PlayWallFx();
  Shell::HitObstacle();
}

// The table's Angel value serves as the blast radius here. The enemies are gathered in a list of
// their own first, since striking can change the leaf.
void GrenadeBullet::Land() {
  const auto caught = EnemiesWithin(static_cast<float>(WeaponTable::Get(weapon_id::kGrenade).Angel));
  BulletFx::ShowAt(BaseObjType::bulletfx, bulletIndex, node().Position(), kBlastFxSeconds);
  std::for_each(caught.rbegin(), caught.rend(), [this](EnemyObj* enemy) { Strike(*enemy, HeroAttack()); });
  SoundCore::PlayLock(SoundEnum::voice_GrenadeGun_2);
  Exit();
}

void Bullet22::Land() {
  node().SetPosition(Flat(node().Position()));
  PlaySpecialFx(kRailMarkerFx, node().Position(), kBlastFxSeconds);
  // A reduction of 0.4 leaves 0.6 s; one of a full second or more sets it off at the next step.
  fuse_ = kRailFuseSeconds - RogueManager::reduceRailGunShellWaitTime;
}

void Bullet22::Linger() {
  if (RunsOut(fuse_)) Blast();
}

void Bullet22::Blast() {
  const float spread = 1 + RogueManager::addRailGunShellAtkRange;
  PlaySpecialFx(kRailBlastFx, node().Position(), kBlastFxSeconds, spread);
  SoundCore::PlayLock(SoundEnum::voice_laserDown);
  // An addRailGunShellAtkRange of 0.5 widens the radius from 5 to 7.5, and the picture by the same
  // factor.
  for (EnemyObj* enemy : EnemiesWithin(kRailBlastRadius * spread)) {
    HurtEnemy(*enemy, PlainDamage(HeroAttack(), CritValue), Crit);
  }
  Exit();
}

void Bullet23::Idle() {
  curAcidLiquorExistTime = kAcidSeconds;
  curExplodeTime = kAcidSpreadSeconds;
  // An acidAddAtkSpe of 1 halves the span. The card values are read here, so they hold for the
  // whole flight.
  defAtkSpan = curAtkSpan = static_cast<float>(BulletConfigTable::Get(_id).AtkSpan) / (1 + RogueManager::acidAddAtkSpe);
  atkRadius = kAcidRadius * (1 + RogueManager::acidAddRange);
  Shell::Idle();
}

void Bullet23::Land() {
  node().SetActive(false);
  node().SetPosition(Flat(node().Position()));
  PlaySpecialFx(0, node().Position(), kAcidSeconds, 1 + RogueManager::acidAddRange);
}

void Bullet23::Linger() {
  const bool spread = RunsOut(curExplodeTime);
  // Both timers are stepped before any test, because RunsOut also counts down; joined in one
  // condition, the second would stand still while the first ran.
  const bool due = RunsOut(curAtkSpan);
  if (RunsOut(curAcidLiquorExistTime)) return Exit();
  if (!spread || !due) return;
  // Adding keeps the overrun: a timer at -0.01 with a span of 0.2 restarts at 0.19, so the beat
  // does not drift.
  curAtkSpan += defAtkSpan;
  SpanAtk();
}

void Bullet23::SpanAtk() {
  // One roll for each beat, shared by all whom it hurts.
  SetCrit(CritRoll::Draw());
  for (EnemyObj* enemy : EnemiesWithin(atkRadius)) {
    HurtEnemy(*enemy, PlainDamage((1 + RogueManager::acidAddAtk) * HeroAttack(), CritValue), Crit);
    if (RogueManager::canAcidSlowDown && !enemy->die) enemy->AddEffectBuff(EffectBuffCfgTable::Get(buff_id::kSlow));
  }
}

}  // namespace game

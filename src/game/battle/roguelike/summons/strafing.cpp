/*
 * Rains bullets on a fixed spot near the hero, then waits out a cool-down and picks a new spot.
 * OnFrame switches between the two phases by isAtking: StartStrafe picks the spot and starts the
 * visual, Strafe times the strikes, and EndStrafe returns to the cool-down. While the level is not
 * running or the card is missing, none of the timers move.
 */
#include "game/battle/roguelike/summons/strafing.h"

#include "game/battle/enemies/enemy_obj.h"
#include "game/battle/roguelike/cards/rogue_manager.h"
#include "game/battle/roguelike/effects/effect_fx.h"
#include "game/battle/roguelike/level_state.h"
#include "game/battle/roguelike/summons/summons.h"
#include "game/data/tables/card_table.h"
#include "game/framework/sound_core.h"

namespace game {
namespace {

constexpr float rectOffsetRange = 3;
constexpr float kAuthoredRadius = 4;  // Of the visual.
constexpr float kSlowSeconds = 3;

float Radius(const RougueLike& card) { return static_cast<float>(card.SkillRange) * RogueManager::m_BulletsAddRange; }

void Slow(EnemyObj& enemy) {
  // BReduceMove takes no arguments, so the duration and strength are put into the enemy's fields
  // before the call.
  enemy.m_BReduceMoveTime = kSlowSeconds;
  enemy.m_BReduceMoveValue = RogueManager::m_BulletsReduceEnemyMoveSpeedValue;
  enemy.BReduceMove();
}

}  // namespace

void BulletsStrafingControl::OnFrame() {
  const RougueLike* card = RogueManager::m_StrafingRogueData;
  if (!LevelSmoething::Running() || card == nullptr) return;
  if (!std::exchange(isInit, true)) cdTime = RogueManager::m_BulletsStrafingCd;

  if (!isAtking) {
    cdTime -= Clock::Delta();
    if (cdTime <= 0) StartStrafe(*card);
  }
  // Tested again rather than in an else, so a strafe that has just started already runs in this
  // frame.
  if (isAtking) Strafe(*card);
}

void BulletsStrafingControl::StartStrafe(const RougueLike& card) {
  isAtking = true;
  atkTime = static_cast<float>(card.FireTime);
  centerPos = NearHero(rectOffsetRange);

  effectFx = TakeSummonFx(summon_fx::kBulletRain);
  // The visual is scaled to the area that is hit: a SkillRange of 5 with a range factor of 1.2
  // gives a radius of 6 and a scale of 1.5. The height keeps its own scale.
  const float scale = Radius(card) / kAuthoredRadius;
  effectFx->node().SetLocalScale(Vec3(scale, effectFx->node().LocalScale().y, scale));
  effectFx->Play(atkTime, centerPos, Vec3(0));
  SoundCore::Play(SoundEnum::rogue_voice_straftingbullet);
}

void BulletsStrafingControl::Strafe(const RougueLike& card) {
  atkTime -= Clock::Delta();
  // The end is tested first, so the frame in which the time runs out does not strike.
  if (atkTime <= 0) {
    EndStrafe();
  } else if (curAtkSpanTime <= 0) {
    Strike(card);
    curAtkSpanTime = HitInterval(card);
  } else {
    curAtkSpanTime -= Clock::Delta();
  }
}

void BulletsStrafingControl::EndStrafe() {
  isAtking = false;
  cdTime = RogueManager::m_BulletsStrafingCd;
  // OnDestroy comes here too, perhaps before any strafe has begun, hence the test.
  if (effectFx) effectFx->Exit();
}

void BulletsStrafingControl::Strike(const RougueLike& card) const {
  const auto base = static_cast<float>(RogueManager::m_BulletsStrafingAtk);
  // The bonus is a fraction on top of the base: 0.5 on a base of 40 gives 60.
  const int damage = Trunc((1 + RogueManager::m_BulletsStrafingAtkValue) * base);
  for (EnemyObj* enemy : EnemiesWithin(centerPos, Radius(card))) {
    SummonHit(*enemy, damage, damage_tag::kDrone);
    // Tested after the hit, so an enemy that it killed is not slowed.
    if (RogueManager::m_BulletsReduceEnemyMoveSpeedRogue != nullptr && !enemy->die) Slow(*enemy);
  }
}

}  // namespace game

/*
 * Runs a storm that hits the enemies around its centre at intervals until its life runs out. Idle
 * fills the timers, takes the hero's position as the centre and starts the visual. After that,
 * Update moves the centre first and counts down to the next strike second, so a strike uses the
 * newest centre. Exit ends the visual along with the storm.
 */
#include "game/battle/roguelike/summons/hammer_storm.h"

#include "game/battle/enemies/enemy_obj.h"
#include "game/battle/player/player_ctrl.h"
#include "game/battle/roguelike/effects/effect_fx.h"
#include "game/battle/roguelike/summons/summon_documents.h"
#include "game/battle/roguelike/summons/summons.h"
#include "game/framework/frame_base.h"
#include "game/framework/pool_manager.h"

namespace game {
namespace {

constexpr float kFollowSeconds = 1;
constexpr int kStormFx = 1;  // Among the hammer's special effects.
constexpr float kStormFxScale = 2;

const HammerStormCfg& StormCfg() {
  // Loaded on the first call and then shared by later storms.
  static const auto cfg = LoadSummonCfg<HammerStormCfg>("HammerStormCfg_json");
  return cfg;
}

}  // namespace

void HammerStorm::Idle() {
  BaseObj::Idle();
  Summons::Track(*this);
  StartAtk();
}

void HammerStorm::Exit() {
  if (effectFx) effectFx->Exit();
  FrameBase::RemovefixeUpdate(this);
  BaseObj::Exit();
}

void HammerStorm::AddUpdate() { FrameBase::AddfixeUpdate(this); }

void HammerStorm::Update() {
  UpdatePos();
  Atking();
}

void HammerStorm::StartAtk() {
  sycnPosTime = kFollowSeconds;
  curAtkSpanTime = StormCfg().stormAtkSpanTime;
  lifeTime = StormCfg().stormLifeTime;
  centerPos = PlayerCtrl::GetRealPos();

  effectFx = PoolManager::GetObj<BaseEffectFx>(BaseObjType::bulletSpecialFx, 0, kStormFx);
  // With no visual to be had the storm still strikes, since its timers and centre are already set.
  if (!effectFx) return;
  effectFx->node().SetLocalScale(kStormFxScale);
  effectFx->Play(lifeTime, centerPos, Vec3(0));
}

void HammerStorm::UpdatePos() {
  sycnPosTime -= Clock::Delta();
  if (sycnPosTime <= 0) return;
  centerPos = PlayerCtrl::GetRealPos();
  if (effectFx) effectFx->node().SetPosition(centerPos);
}

void HammerStorm::Atking() {
  lifeTime -= Clock::Delta();
  if (lifeTime <= 0) {
    Exit();
    return;
  }
  // Counting down and striking take separate updates: the one that brings the timer to zero still
  // returns, and the next one strikes. StartAtk fills the timer, so the first strike also waits a
  // full span.
  if (curAtkSpanTime > 0) {
    curAtkSpanTime -= Clock::Delta();
    return;
  }
  const int damage = Trunc(StormCfg().stormCurAtkMul * HeroAttack());
  for (EnemyObj* enemy : EnemiesWithin(centerPos, StormCfg().stormRadius)) {
    SummonHit(*enemy, damage, damage_tag::kLightning);
  }
  curAtkSpanTime = StormCfg().stormAtkSpanTime;
}

}  // namespace game

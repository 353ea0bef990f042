/*
 * Runs each summon through a cycle: cool down, pick targets, warn, strike, end. Update drives it;
 * while cdTimerBegin is false, StepClock decides when PreDeployEffect, DeployEffect and DeployEnd
 * run, and subclasses change a summon by overriding those steps. SetRogueCfg has to come first,
 * since it loads the document and sets the anchor and shape that the rest reads. Play keeps the
 * visuals it starts, so that DeployEnd or Reset can end them.
 */
#include "game/battle/roguelike/summons/aurora_hulk.h"

#include "game/battle/enemies/enemy_obj.h"
#include "game/battle/player/player_controller.h"
#include "game/battle/player/player_ctrl.h"
#include "game/battle/player/player_data.h"
#include "game/battle/roguelike/effects/effect_fx.h"
#include "game/battle/roguelike/summons/ball.h"
#include "game/battle/roguelike/summons/summons.h"
#include "game/framework/sound_core.h"

namespace game {
namespace {

// From the anchor above an enemy's head.
Vec3 OffsetOn(const EnemyObj& enemy, FxOffset place) {
  // With the anchor at a local height of 2, Low gives 2 down, Top gives 0 and anything else 1
  // down.
  if (!enemy.bloodtran || place == FxOffset::Top) return Vec3(0);
  const float height = enemy.bloodtran->LocalPosition().y;
  return -kAxisY * (place == FxOffset::Low ? height : height / 2);
}

}  // namespace

// The first call begins step 0 at once, because curStepDur starts at 0. With durations {0.5, 1,
// 0}, step 1 begins about 0.5 seconds later and step 2 about 1 second after that. Then it returns
// nothing until Rewind.
std::optional<int> StepClock::Advance(const std::array<float, kSteps>& stepDur) {
  curStepDur -= Clock::Delta();
  if (curStepDur > 0 || stepIndex >= kSteps) return std::nullopt;
  curStepDur = At(stepDur, stepIndex);
  return stepIndex++;
}

void BaseAuroraHulk::SetRogueCfg() { InitCfg(LoadHulkCfg<BaseAuroHulkCfg>(id)); }

void BaseAuroraHulk::InitCfg(const BaseAuroHulkCfg& cfg) {
  // Stored first, because the calls below read it. SetRangeSelector also needs the anchor that
  // SetSelector picks.
  baseAuroHulkCfg = cfg;
  leftDur = cdDur = cfg.cd;
  SetSelector();
  SetRangeSelector();
  RefreshAtk();
}

void BaseAuroraHulk::SetSelector() {
  const playcontarl& hero = *PlayerCtrl::playcontarl_;
  selectorTra = baseAuroHulkCfg.id == hulk_slot::kLaser ? *hero.m_MuzzlePos : hero.node();
}

void BaseAuroraHulk::SetRangeSelector() {
  const BaseAuroHulkCfg& cfg = baseAuroHulkCfg;
  selector.reset();
  if (cfg.selector == AuroraHulkSelector::CircleSelector) selector = std::make_unique<CircleChecker>();
  if (cfg.selector == AuroraHulkSelector::RectangleSelector) selector = std::make_unique<RectangleChecker>();
  if (selector) selector->Init(selectorTra->Position(), selectorTra->Rotation(), cfg.selectorData, cfg.selectorOffset);
}

void BaseAuroraHulk::RefreshAtk() {
  // A base of 10 with 2 a level gives 20 at level 5.
  curAtk = baseAuroHulkCfg.baseAtk + baseAuroHulkCfg.addAtk * PlayerData::PlayerLevel;
}

void BaseAuroraHulk::Reset() {
  cdTimerBegin = true;
  cdDur = baseAuroHulkCfg.cd;
  curAtk = baseAuroHulkCfg.baseAtk;
  // A new clock also drops the time left of the present step, which Rewind would keep.
  steps_ = StepClock();
  EndEffects();
}

void BaseAuroraHulk::CheckDeploy() {
  GetTarget();
  cdTimerBegin = false;
  // Refilled now but counted down only after DeployEnd, so the cool-down follows the deployment
  // instead of overlapping it.
  leftDur = cdDur;
}

void BaseAuroraHulk::UpdateDeploy() {
  static constexpr std::array kSteps = {&BaseAuroraHulk::PreDeployEffect, &BaseAuroraHulk::DeployEffect,
                                        &BaseAuroraHulk::DeployEnd};
  const std::optional<int> step = steps_.Advance({baseAuroHulkCfg.preDeployDur, baseAuroHulkCfg.deployDur, 0});
  // These point to virtual members, so a subclass's override is what runs.
  if (step) (this->*At(kSteps, *step))();
}

void BaseAuroraHulk::GetTarget() {
  enemys.clear();
  if (selector) {
    // The anchor can be the beacon's marker, which may be gone by now; the hero then takes its
    // place.
    if (!selectorTra) SetSelector();
    selector->SetPosAndRot(selectorTra->Position(), selectorTra->Rotation());
  }
  for (EnemyObj* enemy : Targets()) {
    if (selector) selector->SetTarget(&enemy->node());
    // A shape takes everyone inside it, with no limit on their number. Without one, the first
    // baseTargetNum of Targets() are taken.
    if (selector ? selector->ShapeRangeCheck() : Count(enemys) < baseAuroHulkCfg.baseTargetNum) {
      enemys.emplace_back(enemy);
    }
  }
}

void BaseAuroraHulk::PreDeployEffect() {
  const BaseAuroHulkCfg& cfg = baseAuroHulkCfg;
  if (cfg.tagetType == AuroraHulkTargetType::Range) {
    SetPreFx(cfg.preDeployDur);
    return;
  }
  for (const Take<EnemyObj>& enemy : enemys) {
    if (enemy) SetPreFx(*enemy, cfg.preDeployDur);
  }
}

void BaseAuroraHulk::DeployEffect() {
  const BaseAuroHulkCfg& cfg = baseAuroHulkCfg;
  const bool on_each = cfg.tagetType == AuroraHulkTargetType::Single;
  if (!on_each) SetDeployFx(cfg.deployDur);
  for (const Take<EnemyObj>& enemy : enemys) {
    // The targets may have been picked before the warning, and one can be gone by the time of the
    // strike.
    if (!enemy) continue;
    // Before the hit, which may park the enemy far away.
    if (on_each) SetDeployFx(*enemy, cfg.deployDur);
    SummonHit(*enemy, curAtk, damage_tag::kLightning);
  }
  if (id == hulk_slot::kArc) SoundCore::Play(SoundEnum::rogue_voice_arc);
  if (id == hulk_slot::kLaser) SoundCore::Play(SoundEnum::rogue_voice_laser);
}

void BaseAuroraHulk::DeployEnd() {
  cdTimerBegin = true;
  // Without this the clock would stay past its last step and the next deployment would never begin
  // one.
  steps_.Rewind();
  EndEffects();
}

void BaseAuroraHulk::SetPreFx(float fxDur) { Play(baseAuroHulkCfg.preFxId, fxDur, selectorTra.Get(), Vec3(0)); }

void BaseAuroraHulk::SetPreFx(const EnemyObj& enemy, float fxDur) {
  Play(baseAuroHulkCfg.preFxId, fxDur, enemy.bloodtran.Get(), OffsetOn(enemy, baseAuroHulkCfg.preFxOffsetType));
}

void BaseAuroraHulk::SetDeployFx(float fxDur) {
  Play(baseAuroHulkCfg.deployFxId, fxDur, selectorTra.Get(), deployFxOffset);
}

void BaseAuroraHulk::SetDeployFx(const EnemyObj& enemy, float fxDur) {
  Play(baseAuroHulkCfg.deployFxId, fxDur, enemy.bloodtran.Get(), OffsetOn(enemy, baseAuroHulkCfg.deployFxOffsetType));
}

void BaseAuroraHulk::Play(int fx_id, float seconds, Node* target, const Vec3& offset) {
  if (fx_id == BaseAuroHulkCfg::kNoFx) return;
  BaseEffectFx& fx = TakeSummonFx(fx_id);
  fx.Play(seconds, target, offset);
  baseEffectFxes.emplace_back(fx);
}

void BaseAuroraHulk::EndEffects() {
  // The list is emptied before the first Exit, so the loop runs over its own copy.
  for (const Take<BaseEffectFx>& fx : std::exchange(baseEffectFxes, {})) {
    if (fx) fx->Exit();
  }
}

void CDAuroraHulk::Update() {
  if (!cdTimerBegin) {
    UpdateDeploy();
  } else if (leftDur > 0) {
    leftDur -= Clock::Delta();
  } else {
    // This only opens the deployment; its warning comes with the next update.
    CheckDeploy();
  }
}

// Stops once the cool-down is over and waits for a shot to call CheckDeploy.
void ProbabilityAuroraHulk::Update() {
  if (!cdTimerBegin) {
    UpdateDeploy();
  } else if (leftDur > 0) {
    leftDur -= Clock::Delta();
  }
}

void ProbabilityAuroraHulk::CheckDeploy() {
  // leftDur is refilled below and stands still while deploying, so with a positive cool-down a
  // shot in mid-deployment is turned away here, before the chance is rolled.
  if (leftDur > 0 || !CheckProbability()) return;
  cdTimerBegin = false;
  leftDur = cdDur;
}

void ProbabilityAuroraHulk::DeployEffect() {
  // Picked at the strike, so enemies count by where they stand after the warning.
  GetTarget();
  BaseAuroraHulk::DeployEffect();
}

void AuroraHulkBall::SetRogueCfg() {
  // Kept whole, because InitCfg stores only the base part and the ball needs the rest.
  ball_cfg_ = LoadHulkCfg<RogueAuroraHulkBallCfg>(id);
  InitCfg(*ball_cfg_);
}

void AuroraHulkBall::Reset() {
  CDAuroraHulk::Reset();
  Recall();
}

void AuroraHulkBall::PreDeployEffect() {
  // Launch copies curAtk, so a level-up reaches the next ball, not this one. The ball replaces the
  // warning visual; the base strike still follows.
  if (ball_cfg_) ball_ = BallObj::Launch(curAtk, *ball_cfg_);
}

void AuroraHulkBall::DeployEnd() {
  CDAuroraHulk::DeployEnd();
  // The ball can thus stay out for preDeployDur plus deployDur: 1 and 5 give 6 seconds.
  Recall();
}

void AuroraHulkBall::Recall() {
  if (ball_) ball_->Exit();
}

}  // namespace game

/*
 * Carries out skills over time, as a cast bound to its caster or as an area registered with
 * WorldRule. CommonEffectDeployer runs its four steps on one timer and, while casting, applies the
 * skill at intervals on a second. A summoning skill applies nothing itself but hands its visuals
 * to a new EffectRuleDeployer, which picks its targets afresh at each interval. Both share the
 * base's selection and property code, where the selector has to be set before a target is sought
 * by range.
 */
#include "game/battle/roguelike/effects/effect_deployer.h"

#include "game/battle/enemies/enemy_obj.h"
#include "game/battle/enemies/navigation/space_manager.h"
#include "game/battle/player/player_controller.h"
#include "game/battle/player/player_ctrl.h"
#include "game/battle/player/player_data.h"
#include "game/battle/roguelike/effects/effect_fx.h"
#include "game/battle/roguelike/effects/world_rule.h"
#include "game/data/tables/effect_tables.h"
#include "game/framework/pool_manager.h"
#include "game/online/report_core.h"

namespace game {
namespace {

Take<BaseEffectFx> Show(const SkillVisual& visual, Node* anchor) {
  Take<BaseEffectFx> fx = PoolManager::GetObj<BaseEffectFx>(BaseObjType::enemyEffectFx, visual.id);
  fx->Play(visual.seconds, anchor, visual.offset);
  return fx;
}

}  // namespace

BaseEffectDeployer::BaseEffectDeployer(EnemyObj& caster, std::shared_ptr<const Effect> skill)
    : deployer(caster), effect(std::move(skill)), blamed_(caster) {}

void BaseEffectDeployer::SelectTarget() {
  // Clearing lets a repeated call replace the last selection. The hero is not an EnemyObj and is
  // tracked in isPlayerInRange instead.
  targets.clear();
  switch (effect->target) {
    case EffectTarget::Self:
      targets.push_back(deployer);
      break;
    case EffectTarget::RangeTeammate:
      SelectTargetInRange();
      break;
    case EffectTarget::Player:
      SelectPlayerInRange();
      break;
    case EffectTarget::AllTeammate:
      for (const Ref<EnemyObj>& enemy : PlayerData::EnemyTagetList) targets.emplace_back(enemy.Get());
      break;
    case EffectTarget::None:
      break;
  }
}

// Works in two passes: SpaceManager returns the enemies around the area, and the shape checker
// then decides on each of them.
void BaseEffectDeployer::SelectTargetInRange() {
  const BaseShapeChecker& area = Require(selector, "the skill's area");
  const float reach = At(effect->selectorData, 0);
  // A rectangle starts at centerPos and extends along its own z axis, so the search box is centred
  // half its length ahead. With data "10;4" the centre lies 5 ahead, with half extents of 5 and 2.
  // Other shapes are searched around centerPos with the full reach.
  const std::vector<EnemyObj*>& candidates =
      effect->rangeSelector == ShapeType::Rectangle
          ? SpaceManager::GetRectEnemies(area.centerPos + area.rotation * kAxisZ * reach * 0.5f, reach * 0.5f,
                                         At(effect->selectorData, 1) * 0.5f, area.rotation)
          : SpaceManager::GetRectEnemies(area.centerPos, reach);
  for (EnemyObj* enemy : candidates) {
    if (Holds(enemy->node())) targets.emplace_back(enemy);
  }
}

void BaseEffectDeployer::SelectPlayerInRange() { isPlayerInRange = Holds(PlayerCtrl::playcontarl_->node()); }

// The checker keeps the node it was given last, so SetTarget must come right before the check.
bool BaseEffectDeployer::Holds(Node& node) const {
  Require(selector, "the skill's area").SetTarget(&node);
  return selector->ShapeRangeCheck();
}

void BaseEffectDeployer::ModifyProperty() {
  if (isPlayerInRange) {
    // Set before the changes, so that whatever they cause already finds the attacker. An area can
    // outlive its caster, hence blamed_ and not deployer.
    GameData::lastAtkEnemy = blamed_;
    for (const PropertyChange& change : effect->targetPropertyModifier) {
      PropertyModifier::ModifyPlayerProperty(change.type, change.value);
    }
  }
  for (const Take<EnemyObj>& target : targets) {
    ModifyEnemyProperty(target, effect->targetPropertyModifier);
    for (const int buff : effect->addEffectBuff) {
      // Tested again for each buff, because the changes above or the buff before may have killed
      // the target.
      if (target) target->AddEffectBuff(EffectBuffCfgTable::Get(buff));
    }
  }
}

void BaseEffectDeployer::ModifyEnemyProperty(const Take<EnemyObj>& target, const std::vector<PropertyChange>& changes) {
  for (const PropertyChange& change : changes) {
    if (target) PropertyModifier::ModifyEnemyProperty(change.type, *target, change.value);
  }
}

void BaseEffectDeployer::EndVisuals(const Visuals& visuals) {
  for (const Take<BaseEffectFx>& fx : visuals) {
    if (fx) fx->Exit();
  }
}

CommonEffectDeployer::CommonEffectDeployer(EnemyObj& caster, std::shared_ptr<const Effect> skill)
    : BaseEffectDeployer(caster, std::move(skill)) {}

// Both timers start at zero, so PreCast runs in the first update, and the first SpanCasting in the
// same update as Casting. At most one step is taken per frame.
void CommonEffectDeployer::Update() {
  static constexpr std::array kSteps = {&CommonEffectDeployer::PreCast, &CommonEffectDeployer::Casting,
                                        &CommonEffectDeployer::AftCast, &CommonEffectDeployer::EndCast};
  // The finished cast stays in its slot and goes on being updated, so it has to do nothing from
  // here on.
  if (stepIndex == kSteps.size()) return;
  // Each step adds its own length, so time overshot in one is taken from the next.
  curStepDur -= Clock::Delta();
  // The index moves on before the step runs, so a step sees stepIndex already pointing at its
  // successor.
  if (curStepDur <= 0) (this->*kSteps[stepIndex++])();
  if (!isCasting) return;
  curCastingSpan -= Clock::Delta();
  if (curCastingSpan <= 0) SpanCasting();
}

void CommonEffectDeployer::PreCast() {
  deployer->CastPrepare(effect->row.PreCastMotion);
  SetPreCastFx();
  // Chosen before the wait, so an enemy that becomes weaker during PreCastDur does not move the
  // summoning point.
  summonPos = SpecialTragetSelector::ChooseLowHpTarget(*deployer);
  curStepDur += static_cast<float>(effect->row.PreCastDur);
}

void CommonEffectDeployer::Casting() {
  deployer->CastStart(effect->row.CastMotion);
  curStepDur += static_cast<float>(effect->row.CastingDur);
  // The area is placed and the targets are chosen once per cast. Later intervals reuse them, so a
  // target that walks out is still affected and one that walks in is not. The selector must exist
  // before SelectTarget.
  selector = effect->SetRangeSelector(deployer->node());
  SelectTarget();
  SetCastFx();
  isCasting = true;
}

void CommonEffectDeployer::AftCast() {
  isCasting = false;
  curStepDur += static_cast<float>(effect->row.AftCastDur);
}

void CommonEffectDeployer::EndCast() {
  deployer->CastEnd();
  // A channeling skill has already changed its caster at each interval. The others do it once,
  // here.
  if (effect->effectType != EffectType::Channeling) ModifyCasterProperty();
  // The changes above may have killed the caster, so it is tested again. An enemy with a death
  // trigger was kept on the field for this cast and dies now.
  if (deployer && effect->HasDeathTrigger()) deployer->Die();
}

void CommonEffectDeployer::SpanCasting() {
  curCastingSpan += static_cast<float>(effect->row.CastingSpan);
  if (effect->effectType == EffectType::Summon) return SummonMagicCircle();
  if (effect->effectType == EffectType::Channeling) ModifyCasterProperty();
  ModifyProperty();
}

void CommonEffectDeployer::SummonMagicCircle() {
  // The exchange moves the visuals to the area, so interrupting the cast no longer ends them. A
  // further interval of the same cast summons another area, but without visuals.
  WorldRule::AddRule(
      std::make_shared<EffectRuleDeployer>(*deployer, SummonPoint(), effect, std::exchange(effectFxs, {})));
}

void CommonEffectDeployer::SetPreCastFx() {
  for (const SkillVisual& visual : effect->alertFx) {
    alertFxs.push_back(Show(visual, visual.id == kAlertSignFx ? deployer->bloodtran.Get() : &deployer->node()));
  }
}

void CommonEffectDeployer::SetCastFx() {
  // A summoning skill shows its visuals where the area will be, and others show them at the
  // caster.
  Node& anchor = effect->effectType == EffectType::Summon ? SummonPoint() : deployer->node();
  for (const SkillVisual& visual : effect->effctFx) effectFxs.push_back(Show(visual, &anchor));
}

void CommonEffectDeployer::ModifyCasterProperty() const { ModifyEnemyProperty(deployer, effect->selfPropertyModifier); }

Node& CommonEffectDeployer::SummonPoint() const { return (summonPos ? summonPos : deployer)->node(); }

// Ends the visuals only and leaves the steps as they are, so the holder must also stop updating
// the cast.
void CommonEffectDeployer::InterruptCast() const {
  EndVisuals(alertFxs);
  EndVisuals(effectFxs);
}

// The base is constructed first, so `effect` is already filled when the life time is read from its
// row.
EffectRuleDeployer::EffectRuleDeployer(EnemyObj& caster, const Node& place, std::shared_ptr<const Effect> skill,
                                       Visuals visuals)
    : BaseEffectDeployer(caster, std::move(skill)), lifeTime(static_cast<float>(effect->row.EffectDur)) {
  selector = effect->SetRangeSelector(place);
  effectFxs = std::move(visuals);
}

void EffectRuleDeployer::Update() {
  lifeTime -= Clock::Delta();
  curEffectSpan -= Clock::Delta();
  // The end is tested before the interval, so the last frame applies nothing. With EffectDur 3,
  // EffectSpan 1 and frames of 0.5, the skill acts at 0.5, 1 and 2, and at 3 the area ends.
  if (lifeTime <= 0) return EndEffect();
  if (curEffectSpan <= 0) SpanEffect();
}

void EffectRuleDeployer::SpanEffect() {
  curEffectSpan += static_cast<float>(effect->row.EffectSpan);
  // Selecting again each time lets the area affect those who are inside now, unlike a cast, which
  // keeps its first selection.
  SelectTarget();
  ModifyProperty();
}

void EffectRuleDeployer::EndEffect() {
  EndVisuals(effectFxs);
  // Removal comes last, because the rule list may hold the last pointer to this object.
  WorldRule::RemoveRule(*this);
}

}  // namespace game

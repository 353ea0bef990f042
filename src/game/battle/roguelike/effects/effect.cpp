/*
 * Parses a skill's table row into typed lists and answers what a cast needs to know from it. The
 * Effect constructor does the parsing once, and the result is then read during casting.
 * TriggerManager weighs the parsed triggers against an enemy to decide whether a cast may begin.
 * SetRangeSelector builds the checker for the skill's shape at a given node, and ChooseLowHpTarget
 * scans the enemy list. An Effect keeps a reference to its row, so the row has to outlive it.
 */
#include "game/battle/roguelike/effects/effect.h"

#include "game/battle/enemies/enemy_manager.h"
#include "game/battle/enemies/enemy_obj.h"
#include "game/battle/roguelike/effects/effect_cfg_util.h"
#include "game/battle/roguelike/effects/shape_checker.h"
#include "game/data/tables/effect_tables.h"

namespace game {
namespace {

using Cell = EffectCfgUtil;

float LifeShare(const EnemyObj& enemy) { return enemy.life / enemy.maxlife; }

// ShapeType::None and unlisted values give null, so a caller has to test the result before using
// it.
std::unique_ptr<BaseShapeChecker> NewChecker(ShapeType shape) {
  if (shape == ShapeType::Rectangle) return std::make_unique<RectangleChecker>();
  if (shape == ShapeType::Circle) return std::make_unique<CircleChecker>();
  if (shape == ShapeType::Triangle) return std::make_unique<TriangleChecker>();
  if (shape == ShapeType::Fanshaped) return std::make_unique<FanshapedChecker>();
  return nullptr;
}

}  // namespace

Effect::Effect(const EffectCfg& effectCfg)
    : row(effectCfg),
      effectType(static_cast<EffectType>(row.EffectType)),
      target(static_cast<EffectTarget>(row.Target)),
      rangeSelector(static_cast<ShapeType>(row.RangeSelector)),
      selectorData(Cell::ConvertStrArrayToFloat(row.SelectorData)),
      selectorOffset(Cell::GetSelectorOffset(row.SelectorOffset)),
      selfPropertyModifier(PropertyChange::Parse(row.SelfPropertyModifier, row.SelfModifierValue)),
      targetPropertyModifier(PropertyChange::Parse(row.TargetPropertyModifier, row.TargetModifierValue)),
      addEffectBuff(Cell::ConvertStrArrayToInt(row.AddEffectBuff)) {
  // Triggers and values are parallel lists. Count(triggers) is the size before the push and so the
  // index of the current item: "1;2" with values "30;5" gives LowHpPercent 30 and InAttackRange 5.
  const std::vector<int> trigger_values = Cell::ConvertStrArrayToInt(row.TriggerValues);
  for (const int code : Cell::ConvertStrArrayToInt(row.Triggers)) {
    triggers.push_back({static_cast<TriggerType>(code), At(trigger_values, Count(triggers))});
  }
  const std::vector<Vec3> alert_offsets = Cell::GetParticleOffsets(row.AlertFxOffset);
  for (const int id : Cell::ConvertStrArrayToInt(row.AlertFx)) {
    // The warning sign ignores its offset but still uses up a position in the list. With AlertFx
    // "0;12", the second offset belongs to 12.
    const Vec3 offset = id == kAlertSignFx ? Vec3(0) : At(alert_offsets, Count(alertFx));
    alertFx.push_back({id, offset, static_cast<float>(row.PreCastDur)});
  }
  const std::vector<Vec3> offsets = Cell::GetParticleOffsets(row.EffectFxOffset);
  const std::vector<float> lifetimes = Cell::ConvertStrArrayToFloat(row.EffectFxDur);
  for (const int id : Cell::ConvertStrArrayToInt(row.EffectFx)) {
    effctFx.push_back({id, At(offsets, Count(effctFx)), At(lifetimes, Count(effctFx))});
  }
}

bool Effect::HasDeathTrigger() const {
  return std::ranges::count(triggers, TriggerType::Death, &SkillTrigger::type) > 0;
}

std::unique_ptr<BaseShapeChecker> Effect::SetRangeSelector(const Node& place) const {
  auto selector = NewChecker(rangeSelector);
  if (selector) selector->Init(place.Position(), place.Rotation(), selectorData, selectorOffset);
  return selector;
}

bool TriggerManager::Trigger(EnemyObj& enemy, const std::vector<SkillTrigger>& triggers) {
  // all_of holds for an empty list, so without this test a skill with no triggers would be cast
  // whenever its cool-down is over. Testing stops at the first trigger that fails, so a later
  // death trigger then hides nothing.
  return !triggers.empty() &&
         std::ranges::all_of(triggers, [&](const SkillTrigger& trigger) { return CheckTrigger(enemy, trigger); });
}

bool TriggerManager::CheckTrigger(EnemyObj& enemy, const SkillTrigger& trigger) {
  const auto value = static_cast<float>(trigger.value);
  // The value is a percentage: 30 becomes 0.3, and an enemy with 50 of 200 life, a share of 0.25,
  // passes.
  if (trigger.type == TriggerType::LowHpPercent) return LifeShare(enemy) <= value / 100;
  if (trigger.type == TriggerType::InAttackRange) return enemy.GetLookLen() < value;
  // Whatever is neither of the types above ends here, so a trigger of type None never holds and
  // blocks its skill.
  if (trigger.type != TriggerType::Death || enemy.life > 0) return false;
  enemy.node().SetActive(false);
  return true;
}

EnemyObj& SpecialTragetSelector::ChooseLowHpTarget(EnemyObj& deployer) {
  // Starting from the caster gives a valid result even when the list is empty.
  EnemyObj* weakest = &deployer;
  for (EnemyObj* enemy : EnemyManager::enemieslist) {
    if (LifeShare(*enemy) < LifeShare(*weakest)) weakest = enemy;
  }
  return *weakest;
}

}  // namespace game

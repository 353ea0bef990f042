// An enemy skill as it is read from its table row, and the tests that decide when it is cast.
#pragma once

#include "game/battle/roguelike/effects/property_modifier.h"
#include "game/common.h"

namespace game {

class BaseShapeChecker;
struct EffectCfg;

enum class TriggerType { None, LowHpPercent, InAttackRange, Death };
enum class EffectType { None, Common, Channeling, Summon };
enum class EffectTarget { None, Self, RangeTeammate, Player, AllTeammate };
enum class ShapeType { None, Rectangle, Circle, Triangle, Fanshaped };

struct SkillTrigger {
  TriggerType type;
  int value;
};

struct SkillVisual {
  int id;
  Vec3 offset;
  float seconds;
};

struct Effect {
  explicit Effect(const EffectCfg& effectCfg);

  bool HasDeathTrigger() const;
  // The skill's area, placed there; null when it has none.
  std::unique_ptr<BaseShapeChecker> SetRangeSelector(const Node& place) const;

  const EffectCfg& row;
  EffectType effectType;
  EffectTarget target;
  ShapeType rangeSelector;
  std::vector<float> selectorData;
  Vec3 selectorOffset;
  std::vector<SkillTrigger> triggers;
  std::vector<PropertyChange> selfPropertyModifier;
  std::vector<PropertyChange> targetPropertyModifier;
  std::vector<int> addEffectBuff;
  std::vector<SkillVisual> alertFx;
  std::vector<SkillVisual> effctFx;
};

// The warning sign, which shows above the caster's head.
inline constexpr int kAlertSignFx = 0;

class TriggerManager {
 public:
  // All must hold, and there must be one. A death trigger that holds hides the enemy.
  static bool Trigger(EnemyObj& enemy, const std::vector<SkillTrigger>& triggers);
  static bool CheckTrigger(EnemyObj& enemy, const SkillTrigger& trigger);
};

class SpecialTragetSelector {
 public:
  // The enemy with the smallest share of its life left. The caster wins a tie.
  static EnemyObj& ChooseLowHpTarget(EnemyObj& deployer);
};

}  // namespace game

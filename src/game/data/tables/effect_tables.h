// The tables of the enemies' skills and buffs.
#pragma once

#include "game/data/tables/table_of.h"

namespace game {

// One enemy skill. Its lists are texts split at ";" and ended by "None"; vectors are "x|y|z".
struct EffectCfg {
  static constexpr std::string_view kTable = "EffectCfg";

  int Id = 0;
  std::string Name;
  std::string Triggers;
  std::string TriggerValues;
  int EffectType = 0;  // 1 common, 2 channelled, 3 summon
  int EffectPos = 0;
  int RangeSelector = 0;  // shape of the area
  std::string SelectorData;
  std::string SelectorOffset;
  int Target = 0;  // 1 self, 2 allies in range, 3 player, 4 all allies
  int TargetNum = 0;
  double PreCastDur = 0;
  double CastingDur = 0;
  double CastingSpan = 0;
  double AftCastDur = 0;
  double EffectDur = 0;  // lifetime of a summoned area
  double EffectSpan = 0;
  double EffectCD = 0;  // counted from the start of a cast
  std::string SelfPropertyModifier;
  std::string SelfModifierValue;
  std::string TargetPropertyModifier;
  std::string TargetModifierValue;
  std::string AddEffectBuff;
  std::string AlertFx;
  std::string AlertFxOffset;
  std::string EffectFx;
  std::string EffectFxOffset;
  std::string EffectFxDur;
  std::string PreCastMotion;
  std::string CastMotion;

  JSON_FIELDS(Id, Name, Triggers, TriggerValues, EffectType, EffectPos, RangeSelector, SelectorData, SelectorOffset,
              Target, TargetNum, PreCastDur, CastingDur, CastingSpan, AftCastDur, EffectDur, EffectSpan, EffectCD,
              SelfPropertyModifier, SelfModifierValue, TargetPropertyModifier, TargetModifierValue, AddEffectBuff,
              AlertFx, AlertFxOffset, EffectFx, EffectFxOffset, EffectFxDur, PreCastMotion, CastMotion)
};
using EffectCfgTable = TableOf<EffectCfg>;

// One buff on an enemy.
struct EffectBuffCfg {
  static constexpr std::string_view kTable = "EffectBuffCfg";

  int Id = 0;
  std::string buffName;
  int buffType = 0;         // 1: its changes are reverted at the end
  int CompositionType = 0;  // 1: adding it again restarts it
  std::string PropertyModifier;
  std::string ModifierValue;
  double ModifierSpan = 0;    // seconds between applications; -1 once
  double ModifierDur = 0;     // -1 endless
  int EffectBuffFx = 0;       // -1 none
  int EffectBuffFxPoint = 0;  // 1 feet, 2 life bar
  std::string EffectBuffFxOffset;
  int chainBuff = 0;  // added when it expires; -1 none

  JSON_FIELDS(Id, buffName, buffType, CompositionType, PropertyModifier, ModifierValue, ModifierSpan, ModifierDur,
              EffectBuffFx, EffectBuffFxPoint, EffectBuffFxOffset, chainBuff)
};
using EffectBuffCfgTable = TableOf<EffectBuffCfg>;

}  // namespace game

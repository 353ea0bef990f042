// Timed bundles of property changes that sit on an enemy.
#pragma once

#include "game/battle/roguelike/effects/property_modifier.h"
#include "game/common.h"
#include "game/framework/base_obj.h"

namespace game {

class BaseEffectFx;
class EnemyObj;
struct EffectBuffCfg;

// The EffectBuffCfg rows that weapons add.
namespace buff_id {
inline constexpr int kFrost = 4;
inline constexpr int kCurse = 5;
inline constexpr int kFragile = 7;
inline constexpr int kSlow = 8;
inline constexpr int kBedevil = 9;
inline constexpr int kFreeze = 10;
}  // namespace buff_id

class EffectBuff {
 public:
  EffectBuff(const EffectBuffCfg& effectCfg, EnemyObj& owner);

  void StartBuff();
  void Update();
  void ResetBuffLifeTime();
  // Acts once.
  void EndBuff();

  int id() const;

 private:
  void SetBuffFx();
  void ModifyEnemyProperty(bool isPositive);
  void UpdateSpanModifier();
  void CheckBuffEnd();

  const EffectBuffCfg& row_;
  EnemyObj& owener;
  std::vector<PropertyChange> changes_;
  float curModifierSpanTime;
  float curModifierDur;
  Take<BaseEffectFx> effectBuffFx;
  bool ended_ = false;
};

// The buffs of one enemy, at most one of each row.
class EffectBuffManager {
 public:
  void AddEffectBuff(const EffectBuffCfg& effectCfg, EnemyObj& owener);
  void RemoveEffectBuff(EffectBuff& effectBuff);
  bool CheckEffectBuffExist(int id) const { return FindSameEffectBuff(id) != nullptr; }
  void ClearEffectBuff();
  void Update();

 private:
  EffectBuff* FindSameEffectBuff(int id) const;

  // Shared, because a buff can kill its owner and so be taken off the list while it runs.
  std::vector<std::shared_ptr<EffectBuff>> effectBuffs;
};

}  // namespace game

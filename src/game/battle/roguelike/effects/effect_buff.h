// Timed bundles of property changes that sit on an enemy.
#pragma once

#include "game/common.h"

namespace game {

class EffectBuff;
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

class EffectBuffManager {
 public:
  // `deployer` is null for a weapon's buff.
  void AddEffectBuff(const EffectBuffCfg& effectCfg, EnemyObj* deployer, EnemyObj& owener);
  void RemoveEffectBuff(EffectBuff& effectBuff);
  bool CheckEffectBuffExist(int id) const;
  void ClearEffectBuff();
  void Update();
};

}  // namespace game

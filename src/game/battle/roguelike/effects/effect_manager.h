// One skill slot of one enemy: its cool-down, its triggers and its cast.
#pragma once

#include "game/common.h"

namespace game {

class CommonEffectDeployer;
class EnemyObj;
struct Effect;

class EffectManager {
 public:
  // `effect_id` names an EffectCfg row; with 0 the slot never casts.
  EffectManager(EnemyObj& enemy, int effect_id);

  void Update();
  // Clears the cool-down and interrupts the cast.
  void ResetEffect();

  // The enemy stays on the field with no life left until its cast ends.
  bool hasDeathTrigger = false;

 private:
  void UpdateCD();
  void TryDeployEffect();

  EnemyObj& enemyObj;
  std::shared_ptr<const Effect> effect_;
  float cdDur = 0;
  std::shared_ptr<CommonEffectDeployer> effectDeployer;  // Of the last cast.
};

}  // namespace game

/*
 * Drives one skill slot frame by frame: it counts the cool-down, tests the triggers, starts a cast
 * and updates the current one. A cast started in a frame gets its first update in that same frame.
 */
#include "game/battle/roguelike/effects/effect_manager.h"

#include "game/battle/roguelike/effects/effect_deployer.h"
#include "game/data/tables/effect_tables.h"

namespace game {

EffectManager::EffectManager(EnemyObj& enemy, int effect_id) : enemyObj(enemy) {
  // Leaves effect_ null, which makes Update return at once.
  if (effect_id == 0) return;
  effect_ = std::make_shared<Effect>(EffectCfgTable::Get(effect_id));
  hasDeathTrigger = effect_->HasDeathTrigger();
}

void EffectManager::Update() {
  if (!effect_) return;
  UpdateCD();
  TryDeployEffect();
  // A copy: a cast that kills its caster can see it taken again, and this slot reset.
  if (const auto cast = effectDeployer) cast->Update();
}

void EffectManager::UpdateCD() { cdDur = std::max(cdDur - Clock::Delta(), 0.0f); }

void EffectManager::TryDeployEffect() {
  // The cool-down is tested first, because testing a death trigger can hide the enemy.
  if (cdDur > 0 || !TriggerManager::Trigger(enemyObj, effect_->triggers)) return;
  // Counted from the start of the cast, so EffectCD includes the cast's own length.
  cdDur = static_cast<float>(effect_->row.EffectCD);
  effectDeployer = std::make_shared<CommonEffectDeployer>(enemyObj, effect_);
}

void EffectManager::ResetEffect() {
  cdDur = 0;
  // The slot is emptied before the visuals are ended, so it no longer holds the interrupted cast.
  if (const auto cast = std::exchange(effectDeployer, nullptr)) cast->InterruptCast();
}

}  // namespace game

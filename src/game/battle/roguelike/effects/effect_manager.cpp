#include "game/battle/roguelike/effects/effect_manager.h"

namespace game {

// TODO: build the skill from its row, test its triggers and run its casts.
EffectManager::EffectManager(EnemyObj& /*enemy*/, int /*effect_id*/) {}
void EffectManager::Update() {}
void EffectManager::ResetEffect() {}

}  // namespace game

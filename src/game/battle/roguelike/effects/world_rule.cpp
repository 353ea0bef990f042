#include "game/battle/roguelike/effects/world_rule.h"

namespace game {

// TODO: keep the areas, update them and end them.
void WorldRule::Update() {}
void WorldRule::ClearRule() {}

}  // namespace game

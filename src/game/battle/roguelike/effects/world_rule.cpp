#include "game/battle/roguelike/effects/world_rule.h"

#include "game/battle/roguelike/effects/effect_deployer.h"

namespace game {

void WorldRule::AddRule(std::shared_ptr<EffectRuleDeployer> area) { ruleDeployers.push_back(std::move(area)); }

void WorldRule::RemoveRule(const EffectRuleDeployer& area) {
  std::erase_if(ruleDeployers, [&](const auto& listed) { return listed.get() == &area; });
}

// Both walk a copy, because an area takes itself off the list.
void WorldRule::Update() {
  for (const auto& area : std::vector(ruleDeployers)) area->Update();
}

void WorldRule::ClearRule() {
  for (const auto& area : std::vector(ruleDeployers)) area->EndEffect();
}

}  // namespace game

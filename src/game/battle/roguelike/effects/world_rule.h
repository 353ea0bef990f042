// The areas that summoning skills leave behind.
#pragma once

#include <memory>
#include <vector>

namespace game {

class EffectRuleDeployer;

class WorldRule {
 public:
  static inline std::vector<std::shared_ptr<EffectRuleDeployer>> ruleDeployers;

  static void AddRule(std::shared_ptr<EffectRuleDeployer> area);
  static void RemoveRule(const EffectRuleDeployer& area);
  static void Update();
  static void ClearRule();
};

}  // namespace game

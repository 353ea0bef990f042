// Reads the list cells of the skill and buff tables: items between semicolons, up to the first "None".
#pragma once

#include "game/common.h"

namespace game {

// An item that is not a number is a fault.
class EffectCfgUtil {
 public:
  static std::vector<int> ConvertStrArrayToInt(std::string_view cell);
  static std::vector<float> ConvertStrArrayToFloat(std::string_view cell);
  // "x;z". Zero with fewer numbers.
  static Vec3 GetSelectorOffset(std::string_view cell);
  // A vector is "x|y|z".
  static Vec3 GetParticleOffset(std::string_view cell);
  static std::vector<Vec3> GetParticleOffsets(std::string_view cell);
};

}  // namespace game

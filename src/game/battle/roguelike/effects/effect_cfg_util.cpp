/*
 * Splits table cells into items and parses them with a function passed in, so that ints, floats
 * and vectors share one loop.
 */
#include "game/battle/roguelike/effects/effect_cfg_util.h"

#include "engine/core/strings.h"

namespace game {
namespace {

constexpr std::string_view kNone = "None";

template <class T>
std::vector<T> ParseList(std::string_view cell, T (*parse)(std::string_view)) {
  std::vector<T> values;
  for (const std::string& item : Split(cell, ";")) {
    // The mark ends the list instead of being skipped: "3;None;5" gives just 3.
    if (item == kNone) break;
    values.push_back(parse(item));
  }
  return values;
}

}  // namespace

std::vector<int> EffectCfgUtil::ConvertStrArrayToInt(std::string_view cell) { return ParseList(cell, ParseInt); }

std::vector<float> EffectCfgUtil::ConvertStrArrayToFloat(std::string_view cell) { return ParseList(cell, ParseFloat); }

Vec3 EffectCfgUtil::GetSelectorOffset(std::string_view cell) {
  const std::vector<float> numbers = ConvertStrArrayToFloat(cell);
  // The second number goes to z, since the offset lies on the ground plane: "2;5" becomes (2, 0,
  // 5).
  return numbers.size() < 2 ? Vec3(0) : Vec3(numbers[0], 0, numbers[1]);
}

Vec3 EffectCfgUtil::GetParticleOffset(std::string_view cell) {
  // This serves a cell that holds a single vector. In a list, ParseList stops at the mark before
  // calling this.
  if (cell == kNone) return Vec3(0);
  const std::vector<std::string> parts = Split(cell, "|");
  return {ParseFloat(At(parts, 0)), ParseFloat(At(parts, 1)), ParseFloat(At(parts, 2))};
}

std::vector<Vec3> EffectCfgUtil::GetParticleOffsets(std::string_view cell) {
  return cell.empty() ? std::vector<Vec3>() : ParseList(cell, GetParticleOffset);
}

}  // namespace game

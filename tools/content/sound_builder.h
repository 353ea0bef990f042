// Synthesises the recipes of content/sounds into WAV files. docs/content.md describes a recipe.
#pragma once

#include <vector>

#include "content/build.h"

namespace content {

inline constexpr int kSampleRate = 32000;

// One channel, from -1 to 1.
std::vector<float> Synthesise(const Json& recipe);

void BuildSounds(Build& build);

}  // namespace content

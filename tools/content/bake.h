// Bakes the enemies' models for vertex animation.
#pragma once

#include "content/build.h"

namespace content {

// For each built model whose key starts with "enemy_": a texture and a material under that key, and the table of its
// animations under the key with "_ani" added.
void BakeEnemies(Build& build);

}  // namespace content

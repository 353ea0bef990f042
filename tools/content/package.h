// Lays the built assets out as the game and its update server expect them.
#pragma once

#include "content/build.h"

namespace content {

// content/package.json names the download groups; everything else ships in the package.
void WritePackage(const Build& build, const Path& package);

}  // namespace content

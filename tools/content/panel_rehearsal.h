// Sets up every panel of the game as its first show does, on the built package, and names the parts that a panel's
// code takes for granted and its file lacks.
#pragma once

#include "engine/core/files.h"

namespace content {

// Logs an error for each panel whose set-up stops at a missing node or component. A panel stops at its first.
void RehearsePanels(const engine::Path& sources);

}  // namespace content

// Sets up every panel of the game as its first show does, on the built package, goes through the start as the game
// does, and names the parts that a panel's code takes for granted and its file lacks.
#pragma once

#include "engine/core/files.h"

namespace content {

// Logs an error for each panel whose set-up stops at a missing node or component, and for each that stops the start:
// its shows of the first panels, and its button, which closes the loading screen and opens the main menu's tab, unless
// a panel that the tab reaches has stopped already. A panel stops at its first.
void RehearsePanels(const engine::Path& sources);

}  // namespace content

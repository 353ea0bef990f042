// A picture of every panel, filled as in play, in both languages.
#pragma once

#include "playtest/driver.h"

namespace game {

// Needs a driver that has not begun. Returns how many panels it took; one that it missed is a fault.
int PhotographPanels(Driver& driver, const Path& folder);

}  // namespace game

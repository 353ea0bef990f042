/*
 * Reads the stick's axes straight from TouchPanel and runs the action bound to a key; a key with
 * no action is ignored.
 */
#include "game/battle/player/player_input.h"

#include "game/battle/screens/touch_panel.h"

namespace game {

float JoystickCore::GetAxisHorizontal() { return TouchPanel::hdir; }

float JoystickCore::GetAxisVertical() { return TouchPanel::vdir; }

void JoystickCore::Getkeydown(int key) {
  const auto bound = keydownaction.find(key);
  if (bound == keydownaction.end() || !bound->second) return;
  const Action action = bound->second;  // It may rebind its own key.
  action();
}

}  // namespace game

// What the touch controls tell the player: the stick's axes and the fire mode.
#pragma once

#include <map>

#include "game/common.h"

namespace game {

class JoystickCore {
 public:
  // From -1 to 1.
  static float GetAxisHorizontal();
  static float GetAxisVertical();
  // There is no aim stick.
  static float GetAxisRHorizontal() { return 0; }
  static float GetAxisRVertical() { return 0; }

  static void BindKeyDown(int key, Action action) { keydownaction[key] = std::move(action); }
  static void Getkeydown(int key);

  // The battle frame's hook for the stick; the axes are read on demand, so there is nothing to do.
  static void Update() {}

 private:
  static inline std::map<int, Action> keydownaction;
};

enum class FireMode { ManualAim, AutoAim };

class FireCore {
 public:
  static inline game::FireMode FireMode = game::FireMode::AutoAim;
};

}  // namespace game

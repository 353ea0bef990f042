// The battle's touch controls.
#pragma once

namespace game {

// TODO: the stick and the fire button, and pulling the trigger when auto-aim finds a target.
class TouchPanel {
 public:
  // The stick's axes, from -1 to 1.
  static inline float hdir = 0;
  static inline float vdir = 0;
};

}  // namespace game

// Boxes that scale in and out, and clicks that know about them.
#pragma once

#include "game/common.h"

namespace game {

class Popup {
 public:
  static constexpr float kSeconds = 0.2f;

  // Activates the box and grows it from nothing. A closing that is under way is called off.
  static Tween In(Node& box, float seconds = kSeconds);
  // Shrinks the box and then runs `then`. Does nothing while the box is closing already.
  static void Out(Node& box, Owner owner, Action then, float seconds = kSeconds);
  // Shrinks the box and then deactivates it.
  static void Hide(Node& box, float seconds = kSeconds);
  // Calls off any movement and leaves the box at full size.
  static void Settle(Node& box);

  // True for a box that is shrinking, and for everything in it.
  static bool IsClosing(const Node& node);
};

// A click handler that ignores presses while the button's box is closing.
void BindClick(Button& button, Owner owner, Action action);

}  // namespace game

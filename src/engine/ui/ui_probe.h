// The interface as a player meets it, for tests and playtests.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class Node;
class Text;

class UiProbe {
 public:
  // The middle of the node's rectangle, in screen pixels.
  static Vec2 ScreenCentre(const Node& node);
  // Active on a visible canvas, and at least partly within the screen and the masks above it.
  static bool OnScreen(const Node& node);
  // A screen point at which a touch reaches the node: its centre if that does. Nothing when it is hidden or covered.
  static std::optional<Vec2> TapPoint(const Node& node);
  // Scrolls the views above the node until it is as near to their middle as it can be.
  static void ScrollIntoView(const Node& node);

  // The nodes that would answer a touch now, from the back to the front.
  static std::vector<Node*> Tappable();
  // The texts on the screen that do not fit their rectangles.
  static std::vector<Text*> OverflowingTexts();
};

}  // namespace engine

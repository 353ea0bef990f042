// The interface as a whole: its component types, and the routing of touches to widgets.
#pragma once

#include "engine/core/math.h"

namespace engine {

class Node;

class Ui {
 public:
  static void RegisterComponents();
  // For the frame loop.
  static void RouteInput();
  static void Reset();

  // The topmost node that takes a touch at that screen point, or null.
  static Node* HitTest(const Vec2& screen_point);
};

}  // namespace engine

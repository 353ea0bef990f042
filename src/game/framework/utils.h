// Small helpers: canvas positions, the distance from a line, the platform flag and the buttons' cool-down.
#pragma once

#include "game/common.h"

namespace game {

class Utils {
 public:
  // Takes x and y as a screen position, and gives the local point of the canvas's rectangle there.
  static Vec2 WorldToCanvasPos(const Canvas& canvas, const Vec3& world);
  // Both relative to the centre of the canvas. The world is seen by the player's camera.
  static Vec2 ScreenToCanvasPos(const Canvas& canvas, const Vec2& screenPoint);
  static Vec2 WorldToScreenPos(const Canvas& canvas, const Vec3& worldPos);
};

class Math_Ex {
 public:
  struct LineInfo {
    Vec3 p1{0};
    Vec3 p2{0};
  };

  // On the ground plane, from the endless line through both points.
  static double GetDist(const Vec3& p, const LineInfo& l);
};

struct AppTag {
  static constexpr bool ismobile = false;
};

// After any button bound here has fired, all of them ignore clicks for half a second.
class BtnEvent {
 public:
  static void BindEvent(Button& button, Owner owner, Action action);
  static bool canClick() { return Clock::Now() >= cdTime; }

 private:
  static inline float cdTime = 0;
};

}  // namespace game

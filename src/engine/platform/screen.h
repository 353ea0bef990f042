// The surface that the game is shown on. Without a window it keeps the size it is given.
#pragma once

#include "engine/core/math.h"

namespace engine {

// Screen points are in pixels from the bottom left corner.
class Screen {
 public:
  static constexpr int kDefaultWidth = 540;
  static constexpr int kDefaultHeight = 960;

  static int Width() { return width_; }
  static int Height() { return height_; }
  static Vec2 Size() { return {width_, height_}; }
  static void SetSize(int width, int height) {
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
  }

  // The share of the screen's width and height at which the world is drawn. The screen's own size stays.
  static float RenderScale() { return render_scale_; }
  static void SetRenderScale(float scale) { render_scale_ = std::clamp(scale, 0.1f, 1.0f); }

  // The main loop sleeps to keep to this rate.
  static inline int target_frame_rate = 60;
  static inline bool vertical_sync = false;

 private:
  static inline int width_ = kDefaultWidth;
  static inline int height_ = kDefaultHeight;
  static inline float render_scale_ = 1;
};

}  // namespace engine

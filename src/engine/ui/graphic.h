// What images and texts share, and the mask that cuts them.
#pragma once

#include <optional>

#include "engine/ui/widget.h"

namespace engine {

// Tweens::Fade and Tweens::Tint drive the colour.
class Graphic : public Widget {
 public:
  void Describe(Fields& fields) override;

  Color GetColor() const { return color_; }
  void SetColor(const Color& color) { color_ = color; }

  bool TakesTouchAt(const Vec2& /*screen_point*/) const override { return blocks; }

  // It keeps touches from whatever lies behind it.
  bool blocks = false;
  // Multiplies the colour more and more toward the bottom edge.
  std::optional<Color> gradient;

 private:
  Color color_;
};

// Cuts everything on and below its node, models and particles too, to its rectangle.
class Mask : public Widget {
 public:
  // False lets a touch pass everything on and below the node. Asked only for points inside the rectangle.
  virtual bool AcceptsTouchAt(const Vec2& /*screen_point*/) const { return true; }

  void Prepare(PaintState& state) const override;
};

}  // namespace engine

// Pictures in a rectangle.
#pragma once

#include <optional>

#include "engine/ui/graphic.h"
#include "engine/ui/sprite.h"

namespace engine {

// A sprite, or with none a plain colour. A sprite that has a nine-slice frame is drawn by it.
class Image : public Graphic {
 public:
  enum class Fit { kStretch, kContain, kCover };
  // The way in which the filled part grows. Round is clockwise from the top.
  enum class Fill { kRight, kLeft, kUp, kDown, kRound };

  // In the image's own space.
  struct Hole {
    Vec2 centre{0};
    Vec2 half_size{0};
    bool round = false;
  };

  void Describe(Fields& fields) override;

  const Sprite* GetSprite() const { return sprite_; }
  void SetSprite(const Sprite* sprite) { sprite_ = sprite; }
  // Gives the rectangle the sprite's own size.
  void SetNativeSize();

  // The share that is shown, from 0 to 1. NaN shows nothing.
  float FillAmount() const { return fill_amount_; }
  void SetFillAmount(float amount) { fill_amount_ = amount > 0 ? Clamp01(amount) : 0; }

  // Once set, the image is a bar's grid: a line of its colour at every so many percent of its width, and none for 0.
  const std::optional<int>& PerSplitWidth() const { return per_split_width_; }
  void SetPerSplitWidth(int percent) { per_split_width_ = percent; }
  // Once set, the image is its plain colour everywhere but in the hole.
  void SetHole(const Hole& hole) { hole_ = hole; }

  void Paint(Painter& painter) const override;

 private:
  const Sprite* sprite_ = nullptr;
  Fit fit_ = Fit::kStretch;
  Fill fill_ = Fill::kRight;
  float fill_amount_ = 1;
  bool glow_ = false;
  std::optional<int> per_split_width_;
  std::optional<Hole> hole_;
};

// A chosen part of a picture, stretched over the rectangle.
class RawImage : public Graphic {
 public:
  void Describe(Fields& fields) override;
  void Paint(Painter& painter) const override;

  const Sprite* sprite = nullptr;
  // As shares of the picture, from its bottom left corner.
  Box texture_rect = kUnitBox;
};

}  // namespace engine

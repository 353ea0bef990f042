// The fill of a life bar whose picture is cropped to the filled part instead of squeezed into it.
#pragma once

#include "engine/ui/widgets.h"
#include "game/common.h"

namespace game {

// It follows the slider on its grandparent.
class BloodImage : public RawImage {
 private:
  void OnCreate() override {
    rect().on_resize.Add(this, [this] { Crop(); });
  }

  void Crop() {
    const Node* holder = node().Parent() ? node().Parent()->Parent() : nullptr;
    if (const Slider* slider = holder ? holder->Find<Slider>() : nullptr) texture_rect = {{0, 0}, {slider->Value(), 1}};
  }
};

}  // namespace game

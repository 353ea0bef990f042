// A value from 0 to 1 that is set by dragging from left to right.
#pragma once

#include "engine/ui/button.h"

namespace engine {

class Slider : public Control {
 public:
  Slider() { feedback_ = false; }
  void Describe(Fields& fields) override;

  float Value() const { return value_; }
  void SetValue(float value);

  void OnPointerDown(const PointerEvent& event) override { Follow(event); }
  bool TakesDrags() const override { return Interactable(); }
  void OnDrag(const PointerEvent& event) override { Follow(event); }

  // At every change, by a touch or by code.
  Signal<float> on_change;

 private:
  void OnCreate() override { ShowValue(); }
  void Follow(const PointerEvent& event);
  void ShowValue() const;

  float value_ = 0;
  Ref<UiRect> fill_;
  Ref<UiRect> handle_;
};

}  // namespace engine

/*
 * Turns a touch's place along the track into a value and shows it through anchors. Follow feeds
 * SetValue, which updates the view before it emits, so listeners find the slider up to date.
 */
#include "engine/ui/slider.h"

#include "engine/ui/ui_rect.h"

namespace engine {

void Slider::Describe(Fields& fields) {
  Control::Describe(fields);
  fields("value", value_);
  fields("fill", fill_);
  fields("handle", handle_);
}

void Slider::SetValue(float value) {
  // NaN fails the comparison and becomes 0.
  value = value > 0 ? Clamp01(value) : 0;
  if (value == value_) return;
  value_ = value;
  ShowValue();
  on_change.Emit(value);
}

void Slider::Follow(const PointerEvent& event) {
  if (!Interactable()) return;
  // The handle's anchors are shares of its parent, so that is the track.
  const UiRect& track = handle_ ? handle_->node().Parent()->Get<UiRect>() : rect();
  SetValue((track.ScreenToLocal(event.position).x - track.LocalBox().min.x) / track.Width());
}

void Slider::ShowValue() const {
  if (fill_) fill_->SetAnchors({{0, fill_->Anchors().min.y}, {value_, fill_->Anchors().max.y}});
  if (handle_) handle_->SetAnchors({{value_, handle_->Anchors().min.y}, {value_, handle_->Anchors().max.y}});
}

}  // namespace engine

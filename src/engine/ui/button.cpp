/*
 * Turns taps and presses into wired calls and signals, and dims or shrinks a control through its
 * paint state. For a button or a plain press source, the wired call runs before the signal. A
 * toggle changes its own state, then its group, and emits last.
 */
#include "engine/ui/button.h"

#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"

namespace engine {
namespace {

constexpr Color kPressedTint{0.85f, 0.85f, 0.85f, 1};
constexpr float kPressedScale = 0.96f;

void RunIfWired(const WiredCall& wired) {
  if (!wired.call.empty()) wired.Run();
}

}  // namespace

void Control::Describe(Fields& fields) {
  Widget::Describe(fields);
  fields("interactable", interactable_);
  fields("feedback", feedback_);
  fields("disabled_tint", disabled_tint_);
  fields("disabled_sprite", disabled_sprite_);
}

bool Control::TakesTouchAt(const Vec2& /*screen_point*/) const {
  const auto* image = node().Find<Image>();
  return !image || image->Enabled();
}

void Control::Prepare(PaintState& state) const {
  if (!interactable_) {
    state.tint = state.tint * disabled_tint_;
  } else if (pressed_ && feedback_) {
    state.tint = state.tint * kPressedTint;
    // Scaling alone would pull the box towards the node's origin, so this shift keeps its centre
    // still: with a centre at 50 it is 2, and 50 * 0.96 + 2 = 50.
    const Vec2 shift = rect().LocalBox().Centre() * (1 - kPressedScale);
    state.to_screen = state.to_screen * Affine{{kPressedScale, 0}, {0, kPressedScale}, shift};
  }
}

void Button::Describe(Fields& fields) {
  Control::Describe(fields);
  fields("click", click_);
}

void Button::OnClick(const PointerEvent& /*event*/) {
  if (!Interactable()) return;
  RunIfWired(click_);
  on_click.Emit();
}

void Toggle::Describe(Fields& fields) {
  Control::Describe(fields);
  fields("on", on_);
  fields("mark", mark_);
}

void Toggle::OnClick(const PointerEvent& /*event*/) {
  // In a group this always asks for on, so a tap on the toggle that is on ends at SetOn's first
  // test, without a signal.
  if (Interactable()) SetOn(!on_ || node().FindAbove<ToggleGroup>());
}

void Toggle::SetOn(bool on) {
  if (on == on_) return;
  on_ = on;
  ShowMark();
  if (const auto* group = node().FindAbove<ToggleGroup>(); group && on) {
    for (Toggle* other : group->node().FindAllBelow<Toggle>()) {
      // Passing false skips the group branch in the other toggle, so the calls go no deeper.
      if (other != this) other->SetOn(false);
    }
  }
  on_change.Emit(on);
}

void Toggle::ShowMark() const {
  if (mark_) mark_->SetActive(on_);
}

void PointerEvents::Describe(Fields& fields) {
  Widget::Describe(fields);
  fields("down", down_);
  fields("up", up_);
}

void PointerEvents::OnPointerDown(const PointerEvent& /*event*/) {
  RunIfWired(down_);
  on_down.Emit();
}

void PointerEvents::OnPointerUp(const PointerEvent& /*event*/) {
  RunIfWired(up_);
  on_up.Emit();
}

}  // namespace engine

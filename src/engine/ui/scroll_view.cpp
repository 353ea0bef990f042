/*
 * Moves content along one axis and holds it between its ends. Drag events only add to dragged_;
 * OnFrame takes that sum once a frame, adds the fling and hands the result to ScrollTo, which
 * clamps it.
 */
#include "engine/ui/scroll_view.h"

#include "engine/core/clock.h"
#include "engine/scene/fields.h"
#include "engine/ui/ui_rect.h"

namespace engine {
namespace {

// The share of its speed that flung content still has after a second.
constexpr float kSpeedKept = 0.08f;
// A slower fling stops at once instead of creeping on.
constexpr float kSlowestSpeed = 20;
// How quickly the speed of a fling follows the finger's, per second.
constexpr float kSpeedFollowRate = 15;

}  // namespace

void ScrollView::Describe(Fields& fields) {
  Widget::Describe(fields);
  fields("content", content_);
  fields("horizontal", horizontal_);
}

float ScrollView::Offset() const {
  const Vec2 top_left(0, 1);
  const Vec2 corner = Vec2(content_->node().LocalPosition()) + content_->LocalBox().At(top_left);
  // Content whose top is 30 above the view's top gives 30.
  return Dot(corner - rect().LocalBox().At(top_left), Direction());
}

float ScrollView::MaxOffset() const {
  return std::max(0.0f, Dot(content_->Size() - rect().Size(), glm::abs(Direction())));
}

void ScrollView::ScrollTo(float offset) {
  const float way = std::clamp(offset, 0.0f, MaxOffset()) - Offset();
  if (way != 0) content_->SetAnchoredPosition(content_->AnchoredPosition() + Direction() * way);
}

void ScrollView::OnBeginDrag(const PointerEvent& /*event*/) {
  dragging_ = true;
  StopMoving();
}

void ScrollView::OnDrag(const PointerEvent& event) {
  // Converting both points and subtracting leaves only the movement, in the view's own units.
  const Vec2 moved = rect().ScreenToLocal(event.position) - rect().ScreenToLocal(event.position - event.delta);
  dragged_ += Dot(moved, Direction());
}

void ScrollView::OnFrame() {
  if (!rect().OnVisibleCanvas()) return StopMoving();
  float way = std::exchange(dragged_, 0);
  if (!dragging_) {
    // The power makes the loss of speed independent of the frame rate: 1000 falls to about 283 in
    // half a second.
    speed_ = std::abs(speed_) < kSlowestSpeed ? 0 : speed_ * std::pow(kSpeedKept, Clock::Delta());
    way += speed_ * Clock::Delta();
  } else if (Clock::Delta() > 0) {
    // Smoothed, so that one uneven frame does not decide the fling.
    speed_ = Lerp(speed_, way / Clock::Delta(), kSpeedFollowRate * Clock::Delta());
  }
  ScrollTo(Offset() + way);
}

}  // namespace engine

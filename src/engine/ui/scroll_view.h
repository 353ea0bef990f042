// A window onto content that is larger than it, moved by dragging or by the wheel.
#pragma once

#include "engine/ui/graphic.h"

namespace engine {

// Code may move the content too; it is brought back within its ends in the next frame.
class ScrollView : public Mask {
 public:
  void Describe(Fields& fields) override;

  // A child of the view's node.
  UiRect& Content() const { return *content_; }
  void StopMoving() { speed_ = 0; }
  // How far the content has moved from its top, or left, end.
  float Offset() const;
  float MaxOffset() const;
  void ScrollTo(float offset);
  void ScrollToEnd() { ScrollTo(MaxOffset()); }
  // The way in which the content moves as the offset grows.
  Vec2 Direction() const { return horizontal_ ? Vec2(-1, 0) : Vec2(0, 1); }

  bool TakesTouchAt(const Vec2& /*screen_point*/) const override { return true; }
  bool TakesDrags() const override { return true; }
  void OnPointerDown(const PointerEvent& /*event*/) override { StopMoving(); }
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& /*event*/) override { dragging_ = false; }

 private:
  void OnFrame() override;

  Ref<UiRect> content_;
  bool horizontal_ = false;
  bool dragging_ = false;
  float dragged_ = 0;
  float speed_ = 0;
};

}  // namespace engine

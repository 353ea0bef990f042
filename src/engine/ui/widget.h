// The base of every component that draws, lays out or takes touches on a canvas.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/box.h"

namespace engine {

class Painter;
class UiRect;

struct PointerEvent {
  // In screen pixels. The delta is the way since the last event of this touch.
  Vec2 position{0};
  Vec2 delta{0};
};

// What a node hands down to its widgets and children when they are drawn.
struct PaintState {
  Affine to_screen;
  Box clip;
  Color tint;
};

// A touch goes to the widgets of the topmost node that takes it. A drag goes to the nearest widget, on that node or
// above it, that takes drags; the press then ends without a click.
class Widget : public Component {
 public:
  void Describe(Fields& fields) override;

  // The node's rectangle; a node without one is a fault.
  UiRect& rect() const;

  // Asked only for points inside the rectangle.
  virtual bool TakesTouchAt(const Vec2& /*screen_point*/) const { return false; }
  virtual void OnPointerDown(const PointerEvent& /*event*/) {}
  virtual void OnPointerUp(const PointerEvent& /*event*/) {}
  virtual void OnClick(const PointerEvent& /*event*/) {}

  virtual bool TakesDrags() const { return false; }
  virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
  virtual void OnDrag(const PointerEvent& /*event*/) {}
  virtual void OnEndDrag(const PointerEvent& /*event*/) {}

  // Runs before anything on the node or below it is painted.
  virtual void Prepare(PaintState& /*state*/) const {}
  virtual void Paint(Painter& /*painter*/) const {}

 private:
  mutable Ref<UiRect> rect_;
};

std::vector<Widget*> RunningWidgets(const Node& node);

// Bases for components that override the pointer events, or the drag events.
class PressHandler : public Widget {
 public:
  bool TakesTouchAt(const Vec2& /*screen_point*/) const override { return true; }
};

class DragHandler : public PressHandler {
 public:
  bool TakesDrags() const override { return true; }
};

}  // namespace engine

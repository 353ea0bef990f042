// Widgets that answer a tap: buttons, toggles, and a plain source of press events.
#pragma once

#include "engine/scene/fields.h"
#include "engine/ui/widget.h"

namespace engine {

class Sprite;

// It takes touches over its whole rectangle, with or without a picture, unless its own picture is switched off.
// While it is not interactable it still takes them, and does nothing.
class Control : public Widget {
 public:
  void Describe(Fields& fields) override;

  bool Interactable() const { return interactable_; }
  void SetInteractable(bool interactable) { interactable_ = interactable; }
  // What the node's image shows in place of its own sprite, or null.
  const Sprite* StateSprite() const { return interactable_ ? nullptr : disabled_sprite_; }

  bool TakesTouchAt(const Vec2& screen_point) const override;
  void OnPointerDown(const PointerEvent& /*event*/) override { pressed_ = true; }
  void OnPointerUp(const PointerEvent& /*event*/) override { pressed_ = false; }
  void Prepare(PaintState& state) const override;

 protected:
  // It sinks and darkens while pressed.
  bool feedback_ = true;

 private:
  bool interactable_ = true;
  bool pressed_ = false;
  Color disabled_tint_{0.6f, 0.6f, 0.6f, 1};
  const Sprite* disabled_sprite_ = nullptr;
};

class Button : public Control {
 public:
  void Describe(Fields& fields) override;
  void OnClick(const PointerEvent& event) override;

  Signal<> on_click;

 private:
  WiredCall click_;
};

// Toggles below one of these switch each other off, and a tap cannot switch off the one that is on.
class ToggleGroup : public Component {};

class Toggle : public Control {
 public:
  void Describe(Fields& fields) override;
  void OnClick(const PointerEvent& event) override;

  bool IsOn() const { return on_; }
  void SetOn(bool on);

  // At every change, by a tap or by code. In a group, the toggle that goes off tells first.
  Signal<bool> on_change;

 private:
  void OnCreate() override { ShowMark(); }
  void ShowMark() const;

  bool on_ = false;
  Ref<Node> mark_;
};

class PointerEvents : public PressHandler {
 public:
  void Describe(Fields& fields) override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

  Signal<> on_down;
  Signal<> on_up;

 private:
  WiredCall down_;
  WiredCall up_;
};

}  // namespace engine

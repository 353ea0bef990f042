// The rectangle of an interface node, anchored to the rectangle of its parent.
#pragma once

#include <array>

#include "engine/scene/component.h"
#include "engine/ui/box.h"

namespace engine {

class Canvas;
class Json;
struct FieldContext;

// The node's local position is the pivot's place, so moving the node moves the rectangle and the other way round.
// Anchors and the pivot are shares of a rectangle, from (0, 0) at its bottom left to (1, 1).
class UiRect : public Component {
 public:
  void Describe(Fields& fields) override;

  Vec2 Size() const { return size_; }
  float Width() const { return size_.x; }
  float Height() const { return size_.y; }
  void SetSize(const Vec2& size);
  void SetWidth(float width) { SetSize({width, size_.y}); }
  void SetHeight(float height) { SetSize({size_.x, height}); }

  // The pivot's offset from its anchor.
  Vec2 AnchoredPosition() const;
  void SetAnchoredPosition(const Vec2& position);
  void SetAnchoredY(float y) { SetAnchoredPosition({AnchoredPosition().x, y}); }

  const Box& Anchors() const { return anchors_; }
  // The anchored position stays, so the rectangle follows.
  void SetAnchors(const Box& anchors);

  // In the node's own space.
  Box LocalBox() const { return {-pivot_ * size_, (Vec2(1) - pivot_) * size_}; }
  // Bottom left, top left, top right, bottom right.
  std::array<Vec3, 4> WorldCorners() const;

  // Screen points are in pixels from the bottom left corner.
  Vec2 ScreenToLocal(const Vec2& screen_point) const;
  Vec2 LocalToScreen(const Vec2& local_point) const;
  Box ScreenBox() const;

  // The nearest canvas at or above the node, or null.
  Canvas* FindCanvas() const;
  bool OnVisibleCanvas() const;

  Signal<> on_resize;

 private:
  void OnAttach(Attachment how) override;
  void ReadPlacement(const Json& json);
  Box ParentBox() const;
  Vec2 AnchorPointIn(const Box& parent) const { return parent.At(anchors_.At(pivot_)); }
  void FollowParent();

  Box anchors_{Vec2(0.5f), Vec2(0.5f)};
  Vec2 pivot_{0.5f};
  // What the size exceeds the span of the anchors by.
  Vec2 extra_size_{0};
  // The point of the parent's space from which the node's present position is measured.
  Vec2 anchor_point_{0};
  Vec2 size_{0};
  mutable Ref<Canvas> canvas_;
};

// From a node's space to its parent's, with depth left out.
Affine FlatPose(const Node& node);
// From a node's space to screen pixels.
Affine ScreenPose(const Node& node);

// Reads "c", "t", "bl" and so on as a share of a rectangle.
void ReadSide(const Json& json, Vec2& side, const FieldContext& context);

}  // namespace engine

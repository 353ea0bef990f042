// Automatic layout: groups that line up their children, and a fitter that sizes a node to what it holds.
#pragma once

#include <vector>

#include "engine/ui/widget.h"

namespace engine {

// Lays out a node and everything active below it at once, even on a hidden canvas. On a visible canvas this happens by
// itself before each frame is drawn.
void RebuildLayout(Node& node);

class LayoutRule : public Widget {
 private:
  void OnLayout() override;
};

// Places its active children in lines, from the top left, and anchors them to its top edge. They keep their own sizes.
// A child that code has moved stays there until the layout next changes.
class LayoutGroup : public LayoutRule {
 public:
  void Describe(Fields& fields) override;

  Vec2 PreferredSize() const;
  void Arrange();

  // Between neighbours in a line, and between lines.
  float spacing = 0;
  Insets padding;

 protected:
  LayoutGroup(int columns, const Vec2& align) : columns_(columns), align_(align) {}

 private:
  struct Line {
    std::vector<UiRect*> items;
    Vec2 size{0};
  };
  struct Place {
    Ref<UiRect> item;
    Vec2 position;
    bool operator==(const Place&) const = default;
  };

  void OnEnable() override { places_.clear(); }
  std::vector<Line> Lines() const;
  Vec2 SizeOf(const std::vector<Line>& lines) const;

  // 0 puts all children in one line.
  int columns_;
  Vec2 align_;
  std::vector<Place> places_;
};

class RowLayout : public LayoutGroup {
 public:
  RowLayout() : LayoutGroup(0, {0.5f, 0.5f}) {}
};

class ColumnLayout : public LayoutGroup {
 public:
  ColumnLayout() : LayoutGroup(1, {0.5f, 1}) {}
};

class GridLayout : public LayoutGroup {
 public:
  GridLayout() : LayoutGroup(4, {0, 1}) {}
};

// The group above this node leaves it where it is: a background or a badge.
class LayoutExempt : public Component {};

// Gives its node the preferred size of the node's layout group or text.
class SizeFitter : public LayoutRule {
 public:
  void Describe(Fields& fields) override;
  void Fit() const;

  bool fit_width = false;
  bool fit_height = true;
};

}  // namespace engine

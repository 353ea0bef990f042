/*
 * Sizes and places the rectangles of a node tree. OnLayout leaves the work to the outermost group,
 * and RebuildLayout goes from the deepest nodes upward, so that a parent measures children whose
 * sizes are settled. A group sorts its children into lines, measures them and then places them; a
 * fitter uses the same measure to size the node.
 */
#include "engine/ui/layout.h"

#include "engine/scene/fields.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"

namespace engine {
namespace {

// A disabled rule counts as absent.
template <class Rule>
Rule* FindEnabled(const Node& node) {
  Rule* rule = node.Find<Rule>();
  return rule && rule->Enabled() ? rule : nullptr;
}

void ReadInsets(const Json& json, Insets& insets, const FieldContext& context) {
  Vec4 sides(0);
  ReadField(json, sides, context);
  insets = {sides.x, sides.y, sides.z, sides.w};
}

}  // namespace

void RebuildLayout(Node& node) {
  for (int i = 0; i < node.ChildCount(); ++i) {
    if (node.Child(i).Active()) RebuildLayout(node.Child(i));
  }
  // The fitter goes first, because Arrange aligns the lines within the size that it sets.
  if (const auto* fitter = FindEnabled<SizeFitter>(node)) fitter->Fit();
  if (auto* group = FindEnabled<LayoutGroup>(node)) group->Arrange();
}

void LayoutRule::OnLayout() {
  if (!rect().OnVisibleCanvas()) return;
  // The outermost rule lays out all below it.
  if (FindEnabled<LayoutGroup>(node()) && FindEnabled<LayoutGroup>(node()) != this) return;
  for (const Node* above = node().Parent(); above; above = above->Parent()) {
    if (FindEnabled<LayoutGroup>(*above)) return;
  }
  RebuildLayout(node());
}

void LayoutGroup::Describe(Fields& fields) {
  Widget::Describe(fields);
  fields("spacing", spacing);
  fields("columns", columns_);
  fields.Custom("padding", padding, ReadInsets);
  fields.Custom("align", align_, ReadSide);
}

std::vector<LayoutGroup::Line> LayoutGroup::Lines() const {
  std::vector<Line> lines;
  for (const Node* child : node().Children()) {
    auto* item = child->Find<UiRect>();
    if (!item || !child->Active() || child->Find<LayoutExempt>()) continue;
    // With 0 columns the count never matches, since a line here has at least one item. A line
    // starts at minus one spacing to cancel the one added with its first item: widths 10 and 20
    // with spacing 5 make -5 + 15 + 25 = 35.
    if (lines.empty() || Count(lines.back().items) == columns_) lines.push_back({{}, {-spacing, 0}});
    Line& line = lines.back();
    line.items.push_back(item);
    line.size = {line.size.x + spacing + item->Width(), std::max(line.size.y, item->Height())};
  }
  return lines;
}

Vec2 LayoutGroup::SizeOf(const std::vector<Line>& lines) const {
  // The same trick between lines. With no lines the size is 0, and the padding alone remains.
  Vec2 size(0, lines.empty() ? 0 : -spacing);
  for (const Line& line : lines) size = {std::max(size.x, line.size.x), size.y + spacing + line.size.y};
  return size;
}

Vec2 LayoutGroup::PreferredSize() const { return SizeOf(Lines()) + padding.Total(); }

void LayoutGroup::Arrange() {
  const std::vector<Line> lines = Lines();
  const Box room = padding.Inside(rect().LocalBox());
  std::vector<Place> places;
  float top = room.max.y - (room.Size().y - SizeOf(lines).y) * (1 - align_.y);
  for (const Line& line : lines) {
    float left = room.min.x + (room.Size().x - line.size.x) * align_.x;
    for (UiRect* item : line.items) {
      const float bottom = top - line.size.y + (line.size.y - item->Height()) * align_.y;
      // Takes off the box's lower left corner, because a node's position is its origin and not
      // that corner.
      places.push_back({item, Vec2(left, bottom) - item->LocalBox().min});
      left += item->Width() + spacing;
    }
    top -= line.size.y + spacing;
  }
  // Compares with the last result and not with where the children are now, so a child moved by
  // code is left alone. OnEnable clears the list to have them placed afresh.
  if (places == places_) return;

  places_ = std::move(places);
  for (const auto& [item, position] : places_) {
    const Box& anchors = item->Anchors();
    // A child stretched between two heights keeps its anchors.
    if (anchors.Size().y == 0) item->SetAnchors({{anchors.min.x, 1}, {anchors.max.x, 1}});
    item->node().SetLocalPosition(Vec3(position, 0));
  }
}

void SizeFitter::Describe(Fields& fields) {
  Widget::Describe(fields);
  fields("height", fit_height);
  fields("width", fit_width);
}

void SizeFitter::Fit() const {
  const auto* group = FindEnabled<LayoutGroup>(node());
  const auto* text = node().Find<Text>();
  if (!group && !text) return;
  // Width comes before height, because wrapped text is laid out again for the new width and its
  // height may change.
  if (fit_width) rect().SetWidth(group ? group->PreferredSize().x : text->PreferredWidth());
  if (fit_height) rect().SetHeight(group ? group->PreferredSize().y : text->PreferredHeight());
}

}  // namespace engine

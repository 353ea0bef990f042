/*
 * Places rectangles relative to their parents and maps them to the screen. ReadPlacement turns the
 * short "place" form into anchors, pivot, extra size and position; FollowParent works out the
 * actual size from these and the parent's box, and passes a change on to the children. The node's
 * local position includes the anchor point, and `anchor_point_` remembers which one, so that the
 * node can be shifted when that point moves. FlatPose and ScreenPose build the transforms behind
 * the screen conversions.
 */
#include "engine/ui/ui_rect.h"

#include "engine/core/numbers.h"
#include "engine/core/strings.h"
#include "engine/platform/screen.h"
#include "engine/scene/fields.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

// A width or height: a share of the parent's, plus a number of units.
struct Extent {
  float share = 0;
  float units = 0;
};

// "300", "*", "*-80", "50%" or "50%+20".
Extent ParseExtent(const std::string& word) {
  // "*-80" becomes "100%-80" and splits into "100" and "-80": a share of 1 and -80 units. A word
  // without a percent sign stays in one part and is all units.
  const std::vector<std::string> parts = Split(ReplaceFirst(word, "*", "100%"), "%");
  if (parts.size() == 1) return {0, ParseFloat(word)};
  return {ParseFloat(parts[0]) / 100, parts[1].empty() ? 0 : ParseFloat(parts[1])};
}

std::vector<std::string> WordsOf(const Json& json) {
  std::vector<std::string> words;
  // A list and a single string read alike: ["c", 0, 0, 300, 100] gives the same words as "c 0 0
  // 300 100".
  for (const Json& item : json.IsArray() ? json.Items() : std::vector<Json>{json}) {
    for (std::string& word : Split(item.IsString() ? item.String() : item.Dump(), " ")) {
      if (!word.empty()) words.push_back(std::move(word));
    }
  }
  return words;
}

// Spells the short forms out as "side x y width height".
std::vector<std::string> InFull(std::vector<std::string> words) {
  if (!words.empty() && words.size() <= 2 && words[0] == "fill") {
    // The margin counts on both sides: "fill 20" gives "*-40" for width and height.
    const std::string extent = "*" + (words.size() == 2 ? FormatShortest(-2 * ParseFloat(words[1])) : "");
    return {"c", "0", "0", extent, extent};
  }
  if (words.size() == 2) words.insert(words.begin(), {"c", "0", "0"});
  if (words.size() != 5) Fail(R"(expected "side x y width height", "width height" or "fill")");
  return words;
}

Vec2 ParseSide(std::string_view name) {
  static constexpr std::array<std::string_view, 9> kSides = {"bl", "b", "br", "l", "c", "r", "tl", "t", "tr"};
  const auto index = std::find(kSides.begin(), kSides.end(), name) - kSides.begin();
  if (index == Count(kSides)) Fail("\"{}\" is none of {}", name, fmt::join(kSides, " "));
  // The names run in rows of three from the bottom up: "tr" is at 8, so row 2 and column 2, which
  // gives (1, 1).
  const auto row = index / 3;
  const auto column = index % 3;
  return Vec2(column, row) * 0.5f;
}

}  // namespace

void ReadSide(const Json& json, Vec2& side, const FieldContext& /*context*/) { side = ParseSide(json.String()); }

// The node's pose seen straight on, without depth. A half turn about y gives a first column of
// (-1, 0), so the node appears mirrored.
Affine FlatPose(const Node& node) {
  const Quat q = node.LocalRotation();
  const Vec3 scale = node.LocalScale();
  // The first two columns of the rotation's matrix, without their depth.
  return {Vec2(1 - 2 * (q.y * q.y + q.z * q.z), 2 * (q.x * q.y + q.w * q.z)) * scale.x,
          Vec2(2 * (q.x * q.y - q.w * q.z), 1 - 2 * (q.x * q.x + q.z * q.z)) * scale.y, Vec2(node.LocalPosition())};
}

Affine ScreenPose(const Node& node) {
  // The outermost canvas replaces its own pose with a scale about the middle of the screen, so its
  // (0, 0) is the screen's centre. Without such a canvas the chain ends at the topmost node.
  if (const auto* canvas = node.Find<Canvas>(); canvas && !canvas->Nested()) {
    const float scale = canvas->PixelsPerUnit();
    return {{scale, 0}, {0, scale}, Screen::Size() * 0.5f};
  }
  return node.Parent() ? ScreenPose(*node.Parent()) * FlatPose(node) : FlatPose(node);
}

void UiRect::Describe(Fields& fields) {
  fields.Shorthand("place", [this](const Json& json) { ReadPlacement(json); });
  fields("anchor_min", anchors_.min);
  fields("anchor_max", anchors_.max);
  fields("pivot", pivot_);
  fields("extra_size", extra_size_);
  fields("anchor_point", anchor_point_);
}

void UiRect::ReadPlacement(const Json& json) {
  std::vector<std::string> words = WordsOf(json);
  std::optional<Vec2> pivot;
  // Taken off before InFull, which goes by the number of words.
  if (!words.empty() && words.back().starts_with('@')) {
    pivot = ParseSide(words.back().substr(1));
    words.pop_back();
  }
  words = InFull(std::move(words));
  const Vec2 side = ParseSide(words[0]);
  const Extent width = ParseExtent(words[3]);
  const Extent height = ParseExtent(words[4]);
  const Vec2 span(width.share, height.share);

  pivot_ = pivot.value_or(side);
  // Puts the pivot's place within the span on the side's point: a centred width of 100% runs from
  // 0.5 - 0.5 * 1 = 0 to 1.
  anchors_.min = side - pivot_ * span;
  anchors_.max = anchors_.min + span;
  extra_size_ = {width.units, height.units};
  node().SetLocalPosition({ParseFloat(words[1]), ParseFloat(words[2]), 0});
}

void UiRect::OnAttach(Attachment how) {
  // Taking the new parent's anchor point as already applied keeps FollowParent from moving a node
  // that is to stay where it is.
  if (how == Attachment::kKeptWorldPose) anchor_point_ = AnchorPointIn(ParentBox());
  if (how != Attachment::kSpawned) {
    // The canvas remembered here and below may belong to the old parent, so it is looked up again
    // when next needed.
    for (UiRect* rect : node().FindAllBelow<UiRect>()) rect->canvas_ = nullptr;
  }
  FollowParent();
}

// Only a canvas that was found is remembered; without one, each call searches again.
Canvas* UiRect::FindCanvas() const {
  if (!canvas_) canvas_ = node().FindAbove<Canvas>();
  return canvas_.Get();
}

bool UiRect::OnVisibleCanvas() const {
  const Canvas* canvas = FindCanvas();
  return canvas && canvas->Visible();
}

Box UiRect::ParentBox() const {
  const UiRect* parent = node().Parent() ? node().Parent()->Find<UiRect>() : nullptr;
  return parent ? parent->LocalBox() : Box{};
}

void UiRect::FollowParent() {
  const Box parent = ParentBox();
  const Vec2 anchor_point = AnchorPointIn(parent);
  if (anchor_point != anchor_point_) {
    // AnchoredPosition still subtracts the old anchor point, so this comes before the new one is
    // stored. When the point goes from 100 to 150, a node at 120 moves to 170 and stays 20 away
    // from it.
    node().SetLocalPosition(Vec3(AnchoredPosition() + anchor_point, node().LocalPosition().z));
    anchor_point_ = anchor_point;
  }

  // In a parent 800 wide, anchors from 0 to 1 and an extra -80 give 720.
  const Vec2 size = parent.Size() * anchors_.Size() + extra_size_;
  // Children depend on this size, so an unchanged one ends the walk here.
  if (size == size_) return;
  // Stored before the children follow, since they read it through ParentBox. Listeners to
  // `on_resize` are told last, when the children have their new sizes.
  size_ = size;
  for (int i = 0; i < node().ChildCount(); ++i) {
    if (auto* child = node().Child(i).Find<UiRect>()) child->FollowParent();
  }
  on_resize.Emit();
}

// Solves FollowParent's sum for the extra size: 500 in a parent 800 wide with anchors half of it
// apart leaves 100. The size still changes with the parent afterwards.
void UiRect::SetSize(const Vec2& size) {
  extra_size_ = size - ParentBox().Size() * anchors_.Size();
  FollowParent();
}

Vec2 UiRect::AnchoredPosition() const { return Vec2(node().LocalPosition()) - anchor_point_; }

void UiRect::SetAnchoredPosition(const Vec2& position) {
  node().SetLocalPosition(Vec3(anchor_point_ + position, node().LocalPosition().z));
}

// The distance from the anchor point is kept, so the node moves along with the point.
void UiRect::SetAnchors(const Box& anchors) {
  anchors_ = anchors;
  FollowParent();
}

std::array<Vec3, 4> UiRect::WorldCorners() const {
  const auto corner = [this](float x, float y) { return node().ToWorld(Vec3(LocalBox().At({x, y}), 0)); };
  // Clockwise from the bottom left.
  return {corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)};
}

Vec2 UiRect::ScreenToLocal(const Vec2& screen_point) const {
  // A pose that cannot be inverted, such as one scaled to nothing, gives (0, 0).
  return ScreenPose(node()).Invert(screen_point).value_or(Vec2(0));
}

Vec2 UiRect::LocalToScreen(const Vec2& local_point) const { return ScreenPose(node())(local_point); }

Box UiRect::ScreenBox() const { return ScreenPose(node()).Bounds(LocalBox()); }

}  // namespace engine

/*
 * Lines and trails both turn a row of positions into quads that are turned with DrawList::Across
 * and added to the list. A LineRenderer reads its points afresh at each draw, while a
 * TrailRenderer records marks in OnAnimate and lets their age set the width and alpha in AddTo.
 */
#include "engine/render/line_renderer.h"

#include "engine/core/clock.h"
#include "engine/core/numbers.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/sprite.h"

namespace engine {
namespace {

constexpr int kMostTiles = 64;

}  // namespace

void LineRenderer::Describe(Fields& fields) {
  fields("points", points);
  fields("in_world", in_world);
  fields("width", width);
  fields("sprite", sprite_);
  fields("tile", tile_);
  fields("core", core_);
  fields("additive", additive_);
  Renderer::Describe(fields);
}

void LineRenderer::AddTo(DrawList& list, const Color& tint) {
  const QuadStyle style = StyleOf(sprite_, 0, additive_);
  for (size_t i = 1; i < points.size(); ++i) {
    const Vec3 from = in_world ? points[i - 1] : node().ToWorld(points[i - 1]);
    const Vec3 to = in_world ? points[i] : node().ToWorld(points[i]);
    // The tiles are stretched or squeezed to fill the segment exactly: a length of 1 with a tile
    // of 0.3 gives 3 tiles of about 0.33.
    const int tiles = tile_ > 0 ? std::clamp(RoundToInt(Distance(from, to) / tile_), 1, kMostTiles) : 1;
    const Vec3 step = (to - from) / static_cast<float>(tiles);
    const Vec3 side = list.Across(from, step) * width / 2.0f;
    for (int tile = 0; tile < tiles; ++tile) {
      const Vec3 centre = from + step * (static_cast<float>(tile) + 0.5f);
      list.AddQuad(style, centre, side, step / 2.0f, tint);
      if (core_ > 0) list.AddQuad(style, centre, side * core_, step / 2.0f, Color().WithAlpha(tint.a));
    }
  }
}

void TrailRenderer::Describe(Fields& fields) {
  fields("sprite", sprite_);
  fields("width", width_);
  fields("life", life_);
  fields("additive", additive_);
  Renderer::Describe(fields);
}

void TrailRenderer::OnEnable() {
  Renderer::OnEnable();
  Clear();
}

void TrailRenderer::OnAnimate() {
  const Vec3 position = node().Position();
  const float stride = marks_.empty() ? 0 : Distance(marks_.front().position, position);
  if (stride > Node::kLongestStride) Clear();
  // A resting node adds no marks. The oldest mark goes only when the one after it has also
  // outlived life_: with a life of 0.15, ages of 0.2 and 0.1 are both kept, so the tail shrinks
  // smoothly.
  if (marks_.empty() || stride > 0) marks_.push_front({position, Clock::Now()});
  while (marks_.size() > 1 && Clock::Now() - marks_[marks_.size() - 2].time >= life_) marks_.pop_back();
}

void TrailRenderer::AddTo(DrawList& list, const Color& tint) {
  if (marks_.size() < 2 ||
      !list.Sees(marks_.front().position, Distance(marks_.front().position, marks_.back().position) + width_)) {
    return;
  }
  const QuadStyle style = StyleOf(sprite_, -1, additive_);
  // Clamped because the oldest mark kept may be older than life_. At an age of 0.05 and a life of
  // 0.15 the strength is about 0.67.
  const auto strength = [&](size_t i) { return Clamp01(1 - (Clock::Now() - marks_[i].time) / life_); };
  const auto side = [&](size_t i) {
    // The direction spans both neighbours, from older to newer, so that adjoining quads share an
    // edge at each mark; at the ends the mark stands in for the missing neighbour.
    const Vec3 along = marks_[i == 0 ? 0 : i - 1].position - marks_[std::min(i + 1, marks_.size() - 1)].position;
    return list.Across(marks_[i].position, along) * width_ * strength(i) / 2.0f;
  };
  for (size_t head = 0, tail = 1; tail < marks_.size(); ++head, ++tail) {
    const Vec3& from = marks_[tail].position;
    const Vec3& to = marks_[head].position;
    list.quads.push_back({style,
                          {from - side(tail), from + side(tail), to + side(head), to - side(head)},
                          tint.WithAlpha(tint.a * strength(tail)),
                          tint.WithAlpha(tint.a * strength(head))});
  }
}

}  // namespace engine

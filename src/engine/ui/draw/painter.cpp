/*
 * Turns boxes, triangles and letters in a node's own space into screen vertices, gathered in
 * batches. SetState comes before a node's drawing, since it fixes the transform, tint, clip and
 * density that the other calls read. Vertices and batches pile up in drawing order until Clear.
 */
#include "engine/ui/draw/painter.h"

namespace engine {
namespace {

// Scales are rounded to a few steps for each doubling, so that an animation does not rasterise in every frame.
constexpr float kZoomSteps = 2;
constexpr float kStretchSteps = 4;
constexpr float kLeastZoom = 0.5f;
constexpr float kMostZoom = 2;

// The test for above 0 also sends a NaN to 0, and adding 0.5 rounds to the nearest: 0.5 becomes
// 128.
uint8_t ToByte(float value) { return static_cast<uint8_t>(value > 0 ? std::min(value, 1.0f) * 255 + 0.5f : 0); }

}  // namespace

void Painter::SetState(const PaintState& state, float canvas_scale) {
  state_ = state;
  const float zoom = std::max(Length(state.to_screen.x_axis), Length(state.to_screen.y_axis)) / canvas_scale;
  // Rounding in powers of two leaves five densities between half and double. A zoom of 1.3 gives
  // 0.76, rounded to 1 step, and so a density of about 1.41 times the canvas scale.
  const float steps = std::round(std::log2(std::clamp(zoom, kLeastZoom, kMostZoom)) * kZoomSteps);
  density_ = canvas_scale * std::exp2(steps / kZoomSteps);
  // Holds only for an upright node whose scale falls exactly on a step, such as an unscaled one.
  pixel_exact_ = state.to_screen.x_axis == Vec2(density_, 0) && state.to_screen.y_axis == Vec2(0, density_);
}

Patch Painter::PatchOf(const Sprite* sprite, float stretch) {
  // Taking the white spot of the page in use spares a plain fill a new batch.
  if (!sprite) return Atlas::White(batches_.empty() ? 0 : batches_.back().page);
  // The stretch is rounded up, so that this step does not cost sharpness: 1.1 becomes 2 to the
  // power 0.25, about 1.19.
  return atlas_.Find(*sprite, density_ * std::exp2(std::ceil(std::log2(stretch) * kStretchSteps) / kStretchSteps));
}

void Painter::Quad(const Box& box, const Patch& patch, const Ink& ink) {
  if (box.Empty()) return;
  const Vertex bottom_left = VertexAt(box.min, patch.uv.min, ink);
  const Vertex bottom_right = VertexAt({box.max.x, box.min.y}, {patch.uv.max.x, patch.uv.min.y}, ink);
  const Vertex top_left = VertexAt({box.min.x, box.max.y}, {patch.uv.min.x, patch.uv.max.y}, ink);
  const Vertex top_right = VertexAt(box.max, patch.uv.max, ink);
  Add(patch.page, {bottom_left, bottom_right, top_right, bottom_left, top_right, top_left});
}

void Painter::Triangle(const Box& box, const std::array<Vec2, 3>& corners, const Patch& patch, const Ink& ink) {
  const auto vertex = [&](const Vec2& share) { return VertexAt(box.At(share), patch.uv.At(share), ink); };
  Add(patch.page, {vertex(corners[0]), vertex(corners[1]), vertex(corners[2])});
}

void Painter::Letter(const GlyphLook& look, const Vec2& pen, const Ink& ink) {
  const Atlas::Glyph& glyph = atlas_.Find({look.code, look.bold, look.size * density_, look.outline * density_});
  Vec2 origin = pen;
  if (pixel_exact_) {
    const Vec2 on_screen = state_.to_screen(pen);
    // Moves the pen to a whole pixel. At density 2, a pen at 10.3 on screen moves by -0.3 pixels,
    // which is -0.15 units; this conversion needs the axes that pixel_exact_ vouches for.
    origin += (glm::round(on_screen) - on_screen) / density_;
  }
  Quad({origin + glyph.box.min / density_, origin + glyph.box.max / density_}, glyph.patch, ink);
}

void Painter::Clear() {
  vertices_.clear();
  batches_.clear();
}

Painter::Vertex Painter::VertexAt(const Vec2& point, const Vec2& uv, const Ink& ink) const {
  Color color = ink.color * state_.tint;
  // The share comes from the vertex's height within the span, not within its own box, so pieces of
  // one span join without a step.
  if (ink.gradient) color = color * Lerp(*ink.gradient, Color(), (point.y - ink.span.min.y) / ink.span.Size().y);
  const auto times_alpha = [&](float channel) { return ToByte(channel * color.a); };
  // Colours go out multiplied by alpha. With the usual blend for such colours, an alpha of 0 keeps
  // all that is behind and adds the glow to it.
  return {state_.to_screen(point),
          uv,
          {times_alpha(color.r), times_alpha(color.g), times_alpha(color.b), ToByte(ink.glow ? 0 : color.a)}};
}

void Painter::Add(int page, std::initializer_list<Vertex> vertices) {
  // Only the last batch can grow. Joining an earlier one with the same page and clip would change
  // what covers what.
  if (batches_.empty() || batches_.back().page != page || batches_.back().clip != state_.clip) {
    batches_.push_back({page, state_.clip, static_cast<int>(vertices_.size()), 0});
  }
  batches_.back().count += static_cast<int>(vertices.size());
  vertices_.insert(vertices_.end(), vertices);
}

}  // namespace engine

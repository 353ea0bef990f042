/*
 * Turns an image's settings into quads and triangles in the rectangle's own space. Paint picks one
 * way of drawing in a fixed order: grid lines, a hole, nine slices, a pie, or else one quad. The
 * first two use only the colour and pass over sprite, fit and fill. The rest cut the box and the
 * picture by matching shares, with y growing upward.
 */
#include "engine/ui/image.h"

#include "engine/scene/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/draw/painter.h"
#include "engine/ui/ui_rect.h"

namespace engine {
namespace {

constexpr float kGridLineWidth = 4;
constexpr int kHoleSegmentsPerCorner = 12;

float Largest(const Vec2& v) { return std::max(v.x, v.y); }
float Smallest(const Vec2& v) { return std::min(v.x, v.y); }

// The turn starts at the top: 0 gives (0, 1) and 0.25 gives (1, 0), the right side.
Vec2 Clockwise(float turns) { return {std::sin(2 * kPi * turns), std::cos(2 * kPi * turns)}; }

// Where a ray from the middle of a square with sides at -1 and 1 leaves it.
Vec2 OnSquare(float turns) { return Clockwise(turns) / Largest(glm::abs(Clockwise(turns))); }

// The shown part as shares of the box: 0.3 with kLeft gives x from 0.7 to 1. Round keeps the whole
// box, because PaintPie does its own cutting.
Box FilledShare(Image::Fill fill, float amount) {
  switch (fill) {
    case Image::Fill::kRight:
      return {{0, 0}, {amount, 1}};
    case Image::Fill::kLeft:
      return {{1 - amount, 0}, {1, 1}};
    case Image::Fill::kUp:
      return {{0, 0}, {1, amount}};
    case Image::Fill::kDown:
      return {{0, 1 - amount}, {1, 1}};
    case Image::Fill::kRound:
      break;
  }
  return kUnitBox;
}

// Eighths put a step on each corner of the square, so the outer edge of a triangle runs along one
// side. An amount of 0.3 gives three triangles, the last from 0.25 to 0.3.
void PaintPie(Painter& painter, const Box& box, const Patch& patch, float amount, const Ink& ink) {
  constexpr int kEighths = 8;
  for (int i = 0; static_cast<float>(i) < amount * kEighths; ++i) {
    const float from = static_cast<float>(i) / kEighths;
    const float to = std::min(amount, from + 1.0f / kEighths);
    painter.Triangle(box, {Vec2(0.5f), 0.5f + 0.5f * OnSquare(from), 0.5f + 0.5f * OnSquare(to)}, patch, ink);
  }
}

// The frame shrinks evenly until it fits `whole`; a part of that too small for it is squashed.
void PaintSliced(Painter& painter, const Box& whole, const Box& box, const Sprite& sprite, const Ink& ink) {
  // At least 1, so that a sprite with no margin along one axis does not divide by zero.
  const Vec2 frame = glm::max(sprite.border().Total(), Vec2(1));
  // Taken from the whole box, so the frame keeps its thickness while a bar fills. A frame of 40 in
  // a box 20 wide gets 0.5 on both axes.
  const float scale = std::min(1.0f, Smallest(whole.Size() / frame));
  // Works per axis: if only 10 of those 20 units are filled, x drops to 0.25 and y stays as it
  // was.
  const Vec2 squash = glm::min(Vec2(scale), box.Size() / frame);
  const Box middle = sprite.border().Inside({Vec2(0), sprite.size()});
  // Edges are places in the box and shares are places in the picture. Both must have the same four
  // cuts, since the loop pairs them by index.
  const std::array<Vec2, 4> edges = {box.min, box.min + middle.min * squash,
                                     box.max - (sprite.size() - middle.max) * squash, box.max};
  const std::array<Vec2, 4> shares = {Vec2(0), middle.min / sprite.size(), middle.max / sprite.size(), Vec2(1)};
  const Patch patch = painter.PatchOf(&sprite, scale);
  for (size_t y = 0; y < 3; ++y) {
    for (size_t x = 0; x < 3; ++x) {
      painter.Quad({{edges[x].x, edges[y].y}, {edges[x + 1].x, edges[y + 1].y}},
                   patch.Part({{shares[x].x, shares[y].y}, {shares[x + 1].x, shares[y + 1].y}}), ink);
    }
  }
}

void PaintGrid(Painter& painter, const Box& box, int step, const Ink& ink) {
  // A step of 25 draws at 25, 50 and 75. The test for above 0 ends the loop at once for a step of
  // 0, which would otherwise never end.
  for (int percent = step; percent > 0 && percent < 100; percent += step) {
    const float x = box.At(Vec2(static_cast<float>(percent) / 100)).x;
    painter.Fill({{x - kGridLineWidth / 2, box.min.y}, {x + kGridLineWidth / 2, box.max.y}}, ink);
  }
}

void PaintAround(Painter& painter, const Box& box, const Image::Hole& hole, const Ink& ink) {
  const Box gap{hole.centre - hole.half_size, hole.centre + hole.half_size};
  // Full-width bands below and above the gap, then pieces of the gap's height beside it. They meet
  // without overlapping, so translucent ink is not laid on twice.
  painter.Fill({box.min, {box.max.x, gap.min.y}}, ink);
  painter.Fill({{box.min.x, gap.max.y}, box.max}, ink);
  painter.Fill({{box.min.x, gap.min.y}, {gap.min.x, gap.max.y}}, ink);
  painter.Fill({{gap.max.x, gap.min.y}, {box.max.x, gap.max.y}}, ink);
  if (!hole.round) return;

  const Patch white = painter.PatchOf(nullptr, 1);
  const auto rim = [](int step) {
    return 0.5f + 0.5f * Clockwise(static_cast<float>(step) / 4 / kHoleSegmentsPerCorner);
  };
  // Clockwise from the top right, in step with the rim. Each corner fans out to its quarter of the
  // ellipse: step 12 begins the bottom right corner at a quarter turn.
  const std::array<Vec2, 4> corners = {Vec2(1, 1), Vec2(1, 0), Vec2(0, 0), Vec2(0, 1)};
  for (int step = 0; step < 4 * kHoleSegmentsPerCorner; ++step) {
    painter.Triangle(gap, {At(corners, step / kHoleSegmentsPerCorner), rim(step), rim(step + 1)}, white, ink);
  }
}

}  // namespace

void Image::Describe(Fields& fields) {
  fields("sprite", sprite_);
  fields.Choice("fit", fit_, {"stretch", "contain", "cover"});
  fields.Choice("fill", fill_, {"right", "left", "up", "down", "round"});
  fields("amount", fill_amount_);
  fields("glow", glow_);
  fields("PerSplitWidth", per_split_width_);
  Graphic::Describe(fields);
}

void Image::SetNativeSize() {
  if (sprite_) rect().SetSize(sprite_->size());
}

void Image::Paint(Painter& painter) const {
  Box box = rect().LocalBox();
  if (box.Empty() || GetColor().a <= 0 || fill_amount_ <= 0) return;
  const Ink ink{GetColor(), gradient, box, glow_};
  if (per_split_width_) return PaintGrid(painter, box, *per_split_width_, ink);
  if (hole_) return PaintAround(painter, box, *hole_, ink);

  const auto* control = node().Find<Control>();
  // A control on the same node can replace the sprite for its present state.
  const Sprite* sprite = control && control->StateSprite() ? control->StateSprite() : sprite_;
  const Box filled = FilledShare(fill_, fill_amount_);
  if (sprite && sprite->Sliced()) return PaintSliced(painter, box, box.Part(filled), *sprite, ink);

  const Vec2 stretch = sprite ? box.Size() / sprite->size() : Vec2(1);
  const auto middle = [](const Vec2& share) { return Box{0.5f - share * 0.5f, 0.5f + share * 0.5f}; };
  // Contain needs only the smaller stretch; the other fits ask for enough pixels for the larger
  // one.
  Patch patch = painter.PatchOf(sprite, fit_ == Fit::kContain ? Smallest(stretch) : Largest(stretch));
  // For a square sprite of 100 in a box of 200 by 100, stretch is (2, 1). Contain keeps the box's
  // middle half in x, while cover keeps the picture's middle half in y.
  if (fit_ == Fit::kContain) box = box.Part(middle(Smallest(stretch) / stretch));
  if (fit_ == Fit::kCover) patch = patch.Part(middle(stretch / Largest(stretch)));
  if (fill_ == Fill::kRound) return PaintPie(painter, box, patch, fill_amount_, ink);
  // Cutting box and patch by the same share uncovers the picture instead of squeezing it.
  painter.Quad(box.Part(filled), patch.Part(filled), ink);
}

void RawImage::Describe(Fields& fields) {
  fields("sprite", sprite);
  Graphic::Describe(fields);
}

void RawImage::Paint(Painter& painter) const {
  const Box box = rect().LocalBox();
  painter.Quad(box, painter.PatchOf(sprite, 1).Part(texture_rect), {GetColor(), gradient, box});
}

}  // namespace engine

// Turns what widgets draw into triangles, in as few batches as pages and masks allow.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/ui/draw/atlas.h"
#include "engine/ui/widget.h"

namespace engine {

struct Ink {
  Color color;
  // Multiplies the colour fully at the bottom of `span` and not at all at its top.
  std::optional<Color> gradient{};
  Box span{};
  // Adds light to what is behind.
  bool glow = false;
};

// Widgets draw in their node's own space.
class Painter {
 public:
  struct Vertex {
    Vec2 position;
    Vec2 uv;
    std::array<uint8_t, 4> color;
  };
  struct Batch {
    int page = 0;
    Box clip;
    int first = 0;
    int count = 0;
  };

  explicit Painter(Atlas& atlas) : atlas_(atlas) {}

  // `canvas_scale` is the pixels a unit on a node that is not scaled.
  void SetState(const PaintState& state, float canvas_scale);

  // The sprite, sharp when drawn at `stretch` times its native size; plain white for null.
  Patch PatchOf(const Sprite* sprite, float stretch);
  void Quad(const Box& box, const Patch& patch, const Ink& ink);
  void Fill(const Box& box, const Ink& ink) { Quad(box, PatchOf(nullptr, 1), ink); }
  // The corners are shares of both the box and the patch.
  void Triangle(const Box& box, const std::array<Vec2, 3>& corners, const Patch& patch, const Ink& ink);
  void Letter(const GlyphLook& look, const Vec2& pen, const Ink& ink);

  const std::vector<Vertex>& vertices() const { return vertices_; }
  const std::vector<Batch>& batches() const { return batches_; }
  void Clear();

 private:
  Vertex VertexAt(const Vec2& point, const Vec2& uv, const Ink& ink) const;
  void Add(int page, std::initializer_list<Vertex> vertices);

  Atlas& atlas_;
  PaintState state_;
  // The pixels a unit at which pictures are rasterised for this node.
  float density_ = 1;
  bool pixel_exact_ = false;
  std::vector<Vertex> vertices_;
  std::vector<Batch> batches_;
};

}  // namespace engine

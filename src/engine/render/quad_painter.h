// Draws particles, sprites, lines and shadows. They share one sheet of sprites and one blending rule, and so one call.
#pragma once

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/gl_objects.h"
#include "engine/render/gl_program.h"

namespace engine {

struct Texture;

class QuadPainter {
 public:
  QuadPainter();

  // Gives the number of draw calls: one, and more only for masked quads.
  int Paint(const DrawList& list);

 private:
  struct Vertex {
    Vec3 position;
    Vec2 uv;
    std::array<uint8_t, 4> color;
  };

  void Add(const Quad& quad);
  void Flush(const DrawList& list, const Vec4* area);
  // Left, top, right and bottom on the sheet.
  const Vec4& PlaceOf(const Sprite* sprite);
  Vec4 Pack(Texture picture);

  GlProgram plain_;
  GlProgram masked_;
  GlVertexArray layout_;
  GlBuffer vertex_buffer_;
  GlBuffer index_buffer_;
  GlTexture sheet_;
  std::unordered_map<const Sprite*, Vec4> places_;
  glm::ivec2 free_{0};
  int shelf_height_ = 0;
  std::vector<const Quad*> sorted_;
  std::vector<Vertex> vertices_;
  std::vector<uint32_t> indices_;
};

}  // namespace engine

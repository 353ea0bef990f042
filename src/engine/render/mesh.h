// Coloured triangles. They carry no normals: every face is shaded flat.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/math.h"

namespace engine {

struct Texture;

struct Mesh {
  struct Vertex {
    Vec3 position{0};
    std::array<uint8_t, 3> color{};
    uint8_t glow = 0;  // 255 ignores the light.
    Vec2 uv{0};
  };
  struct Influence {
    std::array<int, 4> joints{};
    Vec4 weights{0};
  };

  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;
  std::vector<Influence> influences;  // One a vertex in a skinned mesh, else none.
  std::shared_ptr<const Texture> texture;
  Vec3 centre{0};
  float radius = 0;

  void FitBounds();
  // Adds another mesh's triangles, without their influences.
  void Append(const Mesh& other);
  // Where each vertex goes under one matrix a joint. A mesh that is not skinned follows the first.
  std::vector<Vec3> Deform(const std::vector<Mat4>& joints) const;
};

}  // namespace engine

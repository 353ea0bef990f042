// Coloured primitives written one a line, such as "box 1 2 1 at 0 1 0 #8a4 mirror". docs/content.md has the words.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/json.h"
#include "engine/core/math.h"

namespace content {

using namespace engine;

using Palette = std::map<std::string, std::string>;

// Triangles in the game's axes, wound so that cross(b - a, c - a) points outwards.
struct Geometry {
  struct Vertex {
    Vec3 position;
    Vec3 color;
    int joint = 0;
  };
  std::vector<Vertex> vertices;
  std::vector<uint32_t> lit;
  std::vector<uint32_t> glowing;

  void Append(const Geometry& other, const Mat4& transform = Mat4(1), int joint = 0);
};

// A colour is "#rrggbb" or a name from the palette. A fault quotes the text that it is in.
Vec3 ParseColor(const std::string& text, const Palette& palette);
Geometry BuildShapes(const std::vector<std::string>& lines, const Palette& palette);

// Reflects left and right.
Mat4 Mirror();

inline Json ToJson(const Vec3& v) { return std::vector{v.x, v.y, v.z}; }

}  // namespace content

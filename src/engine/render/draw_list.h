// What one camera sees in one frame. Renderers add to it; the painter sorts it into few draw calls.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class Material;
class Sprite;
struct Mesh;

struct MeshDraw {
  std::shared_ptr<const Mesh> mesh;
  const Material* material = nullptr;
  Mat4 world{1};
  Color tint;
  float row = 0;  // Of the material's animation texture.
};

// How a see-through quad is drawn.
struct QuadStyle {
  const Sprite* sprite = nullptr;  // None is plain white.
  int order = 0;                   // Higher covers lower.
  bool additive = false;
  const Vec4* area = nullptr;  // Left, bottom, right and top in the world; nothing shows outside.
};

struct Quad {
  QuadStyle style;
  std::array<Vec3, 4> corners;  // The sprite's bottom left, bottom right, top right and top left.
  Color bottom;
  Color top;
  Vec2 span{0, 1};  // The part of the sprite's height that is shown.
};

class DrawList {
 public:
  static constexpr int kShadowOrder = -100;

  // Empties the list for a camera with this pose.
  void Reset(const Mat4& camera_to_world, const Mat4& view_projection, bool orthographic);

  bool Sees(const Vec3& centre, float radius) const;
  Vec3 right() const { return camera_[0]; }
  Vec3 up() const { return camera_[1]; }
  // A direction across `along` that lies flat on the screen at `point`.
  Vec3 Across(const Vec3& point, const Vec3& along) const;
  const Mat4& view_projection() const { return view_projection_; }

  // `right` and `up` reach from the centre to the edges.
  void AddQuad(const QuadStyle& style, const Vec3& centre, const Vec3& right, const Vec3& up, const Color& color);
  void AddShadow(const Vec3& position, float radius);

  std::vector<MeshDraw> meshes;
  std::vector<Quad> quads;

 private:
  Mat4 camera_{1};
  Mat4 view_projection_{1};
  std::array<Vec4, 4> sides_{};
  bool orthographic_ = false;
};

}  // namespace engine

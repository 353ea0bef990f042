// What one camera sees in one frame. Renderers add to it; the painter sorts it into few draw calls.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/camera.h"

namespace engine {

class Material;
class Sprite;
struct Mesh;

struct MeshDraw {
  std::shared_ptr<const Mesh> mesh;
  const Material* material = nullptr;
  Mat4 world{1};
  Color tint;
  float row = 0;          // Of the material's animation texture.
  bool reshaped = false;  // The mesh's vertices have moved since it was last drawn.
  // Where other meshes hide this one, it shows through them in this flat colour. None while its alpha is 0.
  Color through{0, 0, 0, 0};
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
};

class DrawList {
 public:
  // Empties the list. The camera must last while the list is filled and painted.
  void Reset(const Camera& camera);
  const Camera& camera() const { return *camera_; }

  bool Sees(const Vec3& centre, float radius) const;
  const Vec3& right() const { return right_; }
  const Vec3& up() const { return up_; }
  // A direction across `along` that lies flat on the screen at `point`.
  Vec3 Across(const Vec3& point, const Vec3& along) const;
  const Mat4& view_projection() const { return view_projection_; }

  // `right` and `up` reach from the centre to the edges.
  void AddQuad(const QuadStyle& style, const Vec3& centre, const Vec3& right, const Vec3& up, const Color& color);
  // Looks the same, but is drawn nearer to the camera, so that the ground does not cut it.
  void AddBillboard(const QuadStyle& style, const Vec3& centre, const Vec3& right, const Vec3& up, const Color& color);
  void AddShadow(const Vec3& position, float radius);

  std::vector<MeshDraw> meshes;
  std::vector<Quad> quads;

 private:
  const Camera* camera_ = nullptr;
  Vec3 right_{0};
  Vec3 up_{0};
  Mat4 view_projection_{1};
  std::array<Vec4, 4> sides_{};
  const Sprite* shadow_sprite_ = nullptr;
};

}  // namespace engine

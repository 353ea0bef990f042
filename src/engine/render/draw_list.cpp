/*
 * Gathers what one camera draws in a frame, leaving out quads whose bounding sphere lies beyond a
 * side of its view. Reset comes first, since the other methods read the camera, axes and planes it
 * stores. Billboards and shadows both end in AddQuad.
 */
#include "engine/render/draw_list.h"

#include <glm/gtc/matrix_access.hpp>

#include "engine/scene/node.h"
#include "engine/ui/sprite.h"

namespace engine {
namespace {

constexpr std::string_view kShadowSprite = "blob_shadow";
constexpr int kShadowOrder = -100;
constexpr float kShadowHeight = 0.03f;
constexpr float kShadowBlur = 1.3f;
constexpr Color kShadowColor{0.02f, 0.02f, 0.06f, 0.42f};

}  // namespace

void DrawList::Reset(const Camera& camera) {
  meshes.clear();
  quads.clear();
  camera_ = &camera;
  right_ = camera.node().Right();
  up_ = camera.node().Up();
  view_projection_ = camera.ViewProjection();
  // Right, left, top and bottom, facing inwards: side 0 is row 3 minus row 0, side 1 their sum.
  // Near and far are not tested. Unit normals let Sees compare distances with a radius.
  for (int side = 0; side < 4; ++side) {
    const Vec4 plane = glm::row(view_projection_, 3) + glm::row(view_projection_, side / 2) * (side % 2 ? 1.0f : -1.0f);
    sides_[side] = plane / Length(Vec3(plane));
  }
  shadow_sprite_ = Sprites::Find(kShadowSprite);
}

bool DrawList::Sees(const Vec3& centre, float radius) const {
  return std::ranges::all_of(sides_, [&](const Vec4& side) { return Dot(Vec3(side), centre) + side.w >= -radius; });
}

Vec3 DrawList::Across(const Vec3& point, const Vec3& along) const {
  const Node& eye = camera_->node();
  const Vec3 across = Normalized(Cross(along, camera_->orthographic ? eye.Forward() : point - eye.Position()));
  // Seen end on, `along` gives no such direction, so the camera's right stands in.
  return across == Vec3(0) ? right_ : across;
}

void DrawList::AddQuad(const QuadStyle& style, const Vec3& centre, const Vec3& right, const Vec3& up,
                       const Color& color) {
  if (!Sees(centre, Length(right) + Length(up))) return;
  quads.push_back(
      {style, {centre - right - up, centre + right - up, centre + right + up, centre - right + up}, color, color});
}

void DrawList::AddBillboard(const QuadStyle& style, const Vec3& centre, const Vec3& right, const Vec3& up,
                            const Color& color) {
  if (camera_->orthographic) return AddQuad(style, centre, right, up, color);
  const Vec3 eye = camera_->node().Position();
  // Position and size shrink towards the eye by one factor, which keeps the outline: a reach of 2
  // at distance 10 gives 0.8. Below 0.5 it stops shrinking.
  const float nearer = std::max(1 - (Length(right) + Length(up)) / Distance(centre, eye), 0.5f);
  AddQuad(style, Mix(eye, centre, nearer), right * nearer, up * nearer, color);
}

void DrawList::AddShadow(const Vec3& position, float radius) {
  if (!shadow_sprite_ || camera_->Shows(kUiLayer)) return;
  AddQuad({shadow_sprite_, kShadowOrder}, {position.x, kShadowHeight, position.z}, kAxisX * radius * kShadowBlur,
          kAxisZ * radius * kShadowBlur, kShadowColor);
}

}  // namespace engine

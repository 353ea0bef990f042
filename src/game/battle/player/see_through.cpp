/*
 * On each update the obstacles of the last one get their materials back, and those that the ray
 * from the eye to the subject now meets are swapped and remembered.
 */
#include "game/battle/player/see_through.h"

#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "game/framework/base_obj_type.h"

namespace game {

void SeeThrough::Update(const Vec3& eye, const Vec3& subject) {
  Restore();
  if (!translucent_) translucent_ = Assets::Require<Material>("toumingm");
  for (const RayHit& hit : Physics::RayAll(eye, Normalized(subject - eye), Distance(eye, subject))) {
    auto* renderer = hit.node->Find<MeshRenderer>();
    // A renderer met twice by the ray already wears the translucent material. Recording that as
    // its own would leave it translucent for good.
    if (hit.node->Tag() != ObjTag::Collide || !renderer || renderer->SharedMaterial() == translucent_) continue;
    covered_.push_back({renderer, renderer->SharedMaterial()});
    renderer->SetSharedMaterial(translucent_);
  }
}

void SeeThrough::Restore() {
  for (const Covered& obstacle : covered_) {
    if (obstacle.renderer) obstacle.renderer->SetSharedMaterial(obstacle.own_material);
  }
  covered_.clear();
}

}  // namespace game

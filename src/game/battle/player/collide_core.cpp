/*
 * Keeps upright ground rectangles, fixed when each component is created, and tests points against
 * those registered.
 */
#include "game/battle/player/collide_core.h"

#include "engine/physics/physics.h"

namespace game {

void CollideObj::OnCreate() {
  const Vec3& size = node().Get<SolidBox>().size();
  // A box of 4 by 6 at the origin spans x from -2 to 2 and z from -3 to 3.
  const Vec3 half{size.x / 2, 0, size.y / 2};
  posstart = Flat(node().Position()) - half;
  posend = Flat(node().Position()) + half;
}

bool CollideObj::InPosition(const Vec3& position) const {
  return posstart.x < position.x && position.x < posend.x && posstart.z < position.z && position.z < posend.z;
}

bool CollideCore::ColliderCheck(const Vec3& position) {
  return std::any_of(PosMask.begin(), PosMask.end(),
                     [&](const Ref<CollideObj>& rectangle) { return rectangle && rectangle->InPosition(position); });
}

}  // namespace game

// The running solid boxes as plain data in world space, shared by the ray casts and the mover.
#pragma once

#include <vector>

#include "engine/core/math.h"

namespace engine {

class Node;

struct BoxShape {
  Vec3 ToLocal(const Vec3& point) const { return glm::conjugate(rotation) * (point - centre); }
  // Whether its upright bounds touch these.
  bool Near(const Vec3& from, const Vec3& to) const {
    return low.x <= to.x && high.x >= from.x && low.z <= to.z && high.z >= from.z && low.y <= to.y && high.y >= from.y;
  }

  Vec3 low;
  Vec3 high;
  Vec3 centre;
  Vec3 half_size;
  Quat rotation;
  Node* node;
};

// Good until a box moves, comes or goes.
const std::vector<BoxShape>& BoxShapes();

}  // namespace engine

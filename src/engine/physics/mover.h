// A round body that walks on the ground and slides along solid boxes.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

class Mover : public Component {
 public:
  void Describe(Fields& fields) override;

  // Moves the node as far as the boxes let it. Movers do not stop each other, and a disabled one does not move.
  void Move(const Vec3& displacement);

  float radius = 0.5f;
  float height = 2;
};

}  // namespace engine

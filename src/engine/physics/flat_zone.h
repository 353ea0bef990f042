// A rectangle in the world's x-y plane that a point can be tested against.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

class FlatZone : public Component {
 public:
  void Describe(Fields& fields) override;

  // The node of the first running zone that holds the point, or null.
  static Node* At(const Vec2& world_point);

  // In the node's space.
  Vec2 centre{0};
  Vec2 size{1};

 private:
  void OnCreate() override;
};

}  // namespace engine

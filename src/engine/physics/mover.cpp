#include "engine/physics/mover.h"

#include "engine/core/numbers.h"
#include "engine/physics/box_shape.h"
#include "engine/scene/fields.h"

namespace engine {
namespace {

constexpr int kMostStrides = 256;
// In a corner, leaving one box pushes into the other.
constexpr int kPushRounds = 4;
// A box that reaches no higher than this is walked over.
constexpr float kAnkleHeight = 0.05f;

// The shortest level move that frees a circle from the box; zero when it is free.
Vec3 PushOut(const BoxShape& box, const Vec3& position, float radius) {
  const Vec3 local = Flat(box.ToLocal(position));
  const Vec3 outside = local - glm::clamp(local, -box.half_size, box.half_size);
  const float distance = Length(outside);
  if (distance >= radius) return Vec3(0);
  if (distance > 0) return Flat(box.rotation * (outside * (radius / distance - 1)));

  const Vec3 depth = box.half_size - glm::abs(local);
  const int axis = depth.x < depth.z ? 0 : 2;
  Vec3 push(0);
  push[axis] = std::copysign(depth[axis] + radius, local[axis]);
  return Flat(box.rotation * push);
}

}  // namespace

void Mover::Describe(Fields& fields) {
  fields("radius", radius);
  fields("height", height);
}

void Mover::Move(const Vec3& displacement) {
  if (!Running() || !std::isfinite(LengthSquared(displacement))) return;
  // Strides shorter than the radius cannot pass through a wall.
  const int strides = std::clamp(CeilToInt(Length(displacement) / (radius * 0.8f)), 1, kMostStrides);
  const std::vector<BoxShape>& boxes = BoxShapes();
  Vec3 position = node().Position();
  for (int stride = 0; stride < strides; ++stride) {
    position += displacement / static_cast<float>(strides);
    for (int round = 0; round < kPushRounds; ++round) {
      const Vec3 before = position;
      const Vec3 low = position + Vec3(-radius, kAnkleHeight, -radius);
      const Vec3 high = position + Vec3(radius, height, radius);
      for (const BoxShape& box : boxes) {
        if (box.Near(low, high) && !box.node->IsWithin(node())) position += PushOut(box, position, radius);
      }
      if (position == before) break;
    }
  }
  node().SetPosition(position);
}

}  // namespace engine

/*
 * Lists zones in the order of their creation and finds the first running one under a point; null
 * references are skipped by At and swept out at the next creation.
 */
#include "engine/physics/flat_zone.h"

#include "engine/scene/fields.h"

namespace engine {
namespace {

std::vector<Ref<FlatZone>> zones;

}  // namespace

void FlatZone::Describe(Fields& fields) {
  fields("size", size);
  fields("centre", centre);
}

void FlatZone::OnCreate() {
  std::erase_if(zones, [](const Ref<FlatZone>& zone) { return !zone; });
  zones.emplace_back(this);
}

Node* FlatZone::At(const Vec2& world_point) {
  for (const Ref<FlatZone>& zone : zones) {
    if (!zone || !zone->Running()) continue;
    Node& node = zone->node();
    const Vec2 offset = glm::abs(Vec2(node.ToLocal(Vec3(world_point, node.Position().z))) - zone->centre);
    // Edges count as inside: a width of 2 reaches 1 either way.
    if (offset.x <= zone->size.x / 2 && offset.y <= zone->size.y / 2) return &node;
  }
  return nullptr;
}

}  // namespace engine

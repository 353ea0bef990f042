/*
 * Casts rays against solid boxes. A box enters the list when first enabled, and its later changes
 * only mark the shapes as stale; BoxShapes rebuilds them at the next query, so many changes cost
 * one rebuild. Queries go through ForEachHit, which sorts out boxes by their upright bounds before
 * Intersect does the exact test.
 */
#include "engine/physics/physics.h"

#include "engine/physics/box_shape.h"
#include "engine/scene/fields.h"

namespace engine {
namespace {

std::vector<Ref<SolidBox>> boxes;
std::vector<BoxShape> shapes;
bool shapes_stale = false;

BoxShape ShapeOf(const SolidBox& box) {
  Node& node = box.node();
  const Vec3 centre = node.ToWorld(box.centre());
  const Vec3 half = glm::abs(box.size() * node.Scale()) / 2.0f;
  const glm::mat3 axes = glm::mat3_cast(node.Rotation());
  // Adds up how far each turned half side reaches along each world axis. A cube of side 2 turned
  // by 45 degrees about y reaches 0.707 + 0.707 = 1.414 in x and z.
  const Vec3 reach = glm::abs(axes[0]) * half.x + glm::abs(axes[1]) * half.y + glm::abs(axes[2]) * half.z;
  return {centre - reach, centre + reach, centre, half, node.Rotation(), &node};
}

// Works in the box's space, where the ray is inside between its latest entry and its earliest exit
// over the three axes. With a half size of 1, a start at x = -5 and a heading along +x, it enters
// at 4 and leaves at 6.
std::optional<RayHit> Intersect(const BoxShape& box, const Vec3& from, const Vec3& direction, float length) {
  const Vec3 start = box.ToLocal(from);
  const Vec3 heading = glm::conjugate(box.rotation) * direction;
  // Stays negative when the ray starts inside the box, which then counts as a miss.
  float enter = -1;
  float leave = length;
  Vec3 normal;
  for (int axis = 0; axis < 3; ++axis) {
    // A ray parallel to these two faces never crosses them, so its start alone decides, and a
    // division by almost zero is avoided.
    if (std::abs(heading[axis]) < 1e-9f) {
      if (std::abs(start[axis]) > box.half_size[axis]) return std::nullopt;
      continue;
    }
    const float side = std::copysign(box.half_size[axis], heading[axis]);
    leave = std::min(leave, (side - start[axis]) / heading[axis]);
    if (const float near = (-side - start[axis]) / heading[axis]; near > enter) {
      enter = near;
      normal = Vec3(0);
      normal[axis] = heading[axis] > 0 ? -1 : 1;
    }
  }
  if (enter < 0 || enter > leave) return std::nullopt;
  return RayHit{box.node, from + direction * enter, box.rotation * normal, enter};
}

template <class Visit>
void ForEachHit(const Vec3& from, const Vec3& direction, float length, const Visit& visit) {
  const Vec3 unit = Normalized(direction);
  if (unit == Vec3(0)) return;
  // An infinite length times a zero component would give NaN and spoil the bounds.
  length = std::min(length, 1e9f);
  const Vec3 low = glm::min(from, from + unit * length);
  const Vec3 high = glm::max(from, from + unit * length);
  for (const BoxShape& box : BoxShapes()) {
    if (!box.Near(low, high)) continue;
    if (const auto hit = Intersect(box, from, unit, length)) visit(*hit);
  }
}

}  // namespace

const std::vector<BoxShape>& BoxShapes() {
  if (std::exchange(shapes_stale, false)) {
    std::erase_if(boxes, [](const Ref<SolidBox>& box) { return !box; });
    shapes.clear();
    for (const Ref<SolidBox>& box : boxes) {
      if (box->Running()) shapes.push_back(ShapeOf(*box));
    }
  }
  return shapes;
}

// The shapes hold plain node pointers, so they must be rebuilt before the next query.
SolidBox::~SolidBox() { shapes_stale = true; }

void SolidBox::Describe(Fields& fields) {
  fields("size", size_);
  fields("centre", centre_);
}

void SolidBox::SetShape(const Vec3& centre, const Vec3& size) {
  centre_ = centre;
  size_ = size;
  shapes_stale = true;
}

// A box stays in the list, in the order of its first enabling, until it is gone; a search of the list at each
// enabling would cost as much as all the boxes of a scene.
void SolidBox::OnEnable() {
  // Enabling a box again adds no second entry.
  if (listed_.Get() != this) boxes.push_back(listed_ = this);
  node().WatchMoves();
  shapes_stale = true;
}

void SolidBox::OnDisable() { shapes_stale = true; }

void SolidBox::OnMove() { shapes_stale = true; }

std::optional<RayHit> Physics::Ray(const Vec3& from, const Vec3& direction, float length) {
  std::optional<RayHit> nearest;
  ForEachHit(from, direction, length, [&](const RayHit& hit) {
    // Of equally distant hits the first in list order stays, as with the stable sort in RayAll.
    if (!nearest || hit.distance < nearest->distance) nearest = hit;
  });
  return nearest;
}

std::optional<RayHit> Physics::Line(const Vec3& from, const Vec3& to) {
  // Equal points give a zero direction and so no hit.
  return Ray(from, to - from, Distance(from, to));
}

std::vector<RayHit> Physics::RayAll(const Vec3& from, const Vec3& direction, float length) {
  std::vector<RayHit> hits;
  ForEachHit(from, direction, length, [&](const RayHit& hit) { hits.push_back(hit); });
  std::ranges::stable_sort(hits, {}, &RayHit::distance);
  return hits;
}

}  // namespace engine

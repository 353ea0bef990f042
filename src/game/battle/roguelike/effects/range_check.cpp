/*
 * Tests whether a point falls inside a shape laid on the ground. FromCentre reduces each question
 * to one vector from the shifted centre to the target, and the tests then measure its length or
 * its parts along the turned axes. The sector has no geometry of its own: it is the overlap of
 * ring and fan. Nothing is stored between calls.
 */
#include "game/battle/roguelike/effects/range_check.h"

namespace game {
namespace {

Vec3 FromCentre(const Vec3& centre, const Vec3& target, const Vec3& offset) {
  return Flat(target) - (Flat(centre) + offset);
}

}  // namespace

bool RangeCheck::CircleCheck(const Vec3& centre, const Vec3& target, float distance, const Vec3& offset) {
  return Length(FromCentre(centre, target, offset)) <= distance;
}

bool RangeCheck::RingCheck(const Vec3& centre, const Vec3& target, float nearDis, float farDis, const Vec3& offset) {
  const float distance = Length(FromCentre(centre, target, offset));
  // The radii may come in either order: 5 and 2 accept the same distances as 2 and 5, both ends
  // included.
  return std::min(nearDis, farDis) <= distance && distance <= std::max(nearDis, farDis);
}

bool RangeCheck::RectangleCheck(const Vec3& centre, const Quat& rotation, const Vec3& target, float halfWidth,
                                float distance, const Vec3& offset) {
  const Vec3 to_target = FromCentre(centre, target, offset);
  const float ahead = Dot(to_target, Normalized(rotation * kAxisZ));
  // With a distance of 4 and a halfWidth of 1, a target 3 ahead and 1 aside is inside. One level
  // with the centre is outside, because `ahead` must be above zero.
  return ahead > 0 && ahead <= distance && std::abs(Dot(to_target, Normalized(rotation * kAxisX))) <= halfWidth;
}

bool RangeCheck::TriangleCheck(const Vec3& centre, const Quat& rotation, const Vec3& target, float halfWidth,
                               float distance, const Vec3& offset) {
  const Vec3 right = rotation * kAxisX * halfWidth;
  // The corners are given relative to the centre, so the target goes in as a vector from it too.
  // The tip lies `distance` ahead.
  return IsPointInTriangle(-right, rotation * kAxisZ * distance, right, FromCentre(centre, target, offset));
}

bool RangeCheck::FanshapedCheck(const Vec3& centre, const Quat& rotation, const Vec3& target, float halfAngle,
                                float distance, const Vec3& offset) {
  const Vec3 to_target = FromCentre(centre, target, offset);
  if (Length(to_target) > distance) return false;
  const float cosine = Dot(Normalized(to_target), Normalized(rotation * kAxisZ));
  // Rounding can push the cosine just past 1, where acos gives NaN and a target straight ahead
  // would be refused; the clamp prevents that.
  return std::acos(std::clamp(cosine, -1.0f, 1.0f)) * kRadToDeg <= halfAngle;
}

bool RangeCheck::SectorCheck(const Vec3& centre, const Quat& rotation, const Vec3& target, float halfAngle,
                             float nearDis, float farDis, const Vec3& offset) {
  // The fan gets the larger radius, so it adds only the angle to what the ring has settled.
  return RingCheck(centre, target, nearDis, farDis, offset) &&
         FanshapedCheck(centre, rotation, target, halfAngle, std::max(nearDis, farDis), offset);
}

bool RangeCheck::IsPointInTriangle(const Vec3& point1, const Vec3& point2, const Vec3& point3, const Vec3& target) {
  const Vec3 q0 = point3 - point1;
  const Vec3 q1 = point2 - point1;
  const Vec3 q2 = target - point1;
  const float area = Dot(q1, q1) * Dot(q0, q0) - Dot(q0, q1) * Dot(q0, q1);
  // Zero means that the corners coincide or lie on one line, and the divisions below would have no
  // meaning.
  if (area == 0) return false;
  // u and v are the shares of q1 and q0 that make up q2. For corners (0,0), (0,4) and (4,0), the
  // target (1,1) gives 0.25 and 0.25 and is inside; (3,3) gives 0.75 twice, and the sum of 1.5
  // puts it outside.
  const float u = (Dot(q0, q0) * Dot(q1, q2) - Dot(q0, q1) * Dot(q0, q2)) / area;
  const float v = (Dot(q1, q1) * Dot(q0, q2) - Dot(q0, q1) * Dot(q1, q2)) / area;
  return u >= 0 && v >= 0 && u + v <= 1;
}

}  // namespace game

// Whether a point lies in a shape on the ground. Heights are dropped, then `offset` is added to the centre, unturned.
#pragma once

#include "game/common.h"

namespace game {

class RangeCheck {
 public:
  static Vec3 NormalizePosition(const Vec3& position, float hight) { return {position.x, hight, position.z}; }

  static bool CircleCheck(const Vec3& centre, const Vec3& target, float distance, const Vec3& offset = Vec3(0));
  static bool RingCheck(const Vec3& centre, const Vec3& target, float nearDis, float farDis,
                        const Vec3& offset = Vec3(0));

  // These start at the centre and reach forward.
  static bool RectangleCheck(const Vec3& centre, const Quat& rotation, const Vec3& target, float halfWidth,
                             float distance, const Vec3& offset = Vec3(0));
  static bool TriangleCheck(const Vec3& centre, const Quat& rotation, const Vec3& target, float halfWidth,
                            float distance, const Vec3& offset = Vec3(0));
  // The centre itself counts as 90 degrees off.
  static bool FanshapedCheck(const Vec3& centre, const Quat& rotation, const Vec3& target, float halfAngle,
                             float distance, const Vec3& offset = Vec3(0));
  static bool SectorCheck(const Vec3& centre, const Quat& rotation, const Vec3& target, float halfAngle, float nearDis,
                          float farDis, const Vec3& offset = Vec3(0));

  // The edges are inside. A triangle with no area holds nothing.
  static bool IsPointInTriangle(const Vec3& point1, const Vec3& point2, const Vec3& point3, const Vec3& target);
};

}  // namespace game

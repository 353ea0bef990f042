/*
 * Keeps a shape's place, turn and size between calls and hands them to the matching RangeCheck
 * test. Init sets all of them; afterwards SetPosAndRot alone can move the shape, and the base
 * class reaches the right test through the virtual Check.
 */
#include "game/battle/roguelike/effects/shape_checker.h"

#include "game/battle/roguelike/effects/range_check.h"

namespace game {

void BaseShapeChecker::Init(const Vec3& pos, const Quat& rot, const std::vector<float>& selectorData,
                            const Vec3& world_offset) {
  SetPosAndRot(pos, rot);
  offset = world_offset;
  // Virtual, so each shape reads the list in its own way. Init therefore belongs after
  // construction, when the override is in force.
  SetSelectorData(selectorData);
}

void BaseShapeChecker::SetPosAndRot(const Vec3& pos, const Quat& rot) {
  centerPos = pos;
  rotation = rot;
}

void CircleChecker::SetSelectorData(const std::vector<float>& selectorData) {
  if (!selectorData.empty()) distance = selectorData[0];
}

bool CircleChecker::Check(const Vec3& point) const {
  // The rotation is left out, since turning a circle changes nothing.
  return RangeCheck::CircleCheck(centerPos, point, distance, offset);
}

void RectangleChecker::SetSelectorData(const std::vector<float>& selectorData) {
  if (selectorData.size() < 2) return;
  distance = selectorData[0];
  // {6, 4} reaches 6 ahead and 2 to either side.
  halfWidth = selectorData[1] / 2;
}

bool RectangleChecker::Check(const Vec3& point) const {
  return RangeCheck::RectangleCheck(centerPos, rotation, point, halfWidth, distance, offset);
}

void TriangleChecker::SetSelectorData(const std::vector<float>& selectorData) {
  if (selectorData.size() < 2) return;
  distance = selectorData[0];
  halfWidth = selectorData[1] / 2;
}

bool TriangleChecker::Check(const Vec3& point) const {
  return RangeCheck::TriangleCheck(centerPos, rotation, point, halfWidth, distance, offset);
}

void FanshapedChecker::SetSelectorData(const std::vector<float>& selectorData) {
  if (selectorData.size() < 2) return;
  distance = selectorData[0];
  // The test measures from the forward axis, so a full angle of 90 admits targets up to 45 degrees
  // to either side.
  halfAngle = selectorData[1] / 2;
}

bool FanshapedChecker::Check(const Vec3& point) const {
  return RangeCheck::FanshapedCheck(centerPos, rotation, point, halfAngle, distance, offset);
}

}  // namespace game

// Areas on the ground that a skill, a weapon or a summon moves about and asks whether they hold a target.
#pragma once

#include "game/common.h"

namespace game {

class BaseShapeChecker {
 public:
  BaseShapeChecker() = default;
  virtual ~BaseShapeChecker() = default;
  BaseShapeChecker(const BaseShapeChecker&) = delete;
  BaseShapeChecker& operator=(const BaseShapeChecker&) = delete;

  // `world_offset` is not turned with the shape.
  void Init(const Vec3& pos, const Quat& rot, const std::vector<float>& selectorData,
            const Vec3& world_offset = Vec3(0));
  // With too few values, the shape keeps its size.
  virtual void SetSelectorData(const std::vector<float>& selectorData) = 0;
  void SetPosAndRot(const Vec3& pos, const Quat& rot);
  void SetTarget(Node* node) { target = node; }
  // False without a target.
  bool ShapeRangeCheck() const { return target && Check(target->Position()); }

  Vec3 centerPos{0};
  Quat rotation{1, 0, 0, 0};

 protected:
  Vec3 offset{0};
  float distance = 0;

 private:
  virtual bool Check(const Vec3& point) const = 0;

  Ref<Node> target;
};

// {radius}
class CircleChecker : public BaseShapeChecker {
 public:
  void SetSelectorData(const std::vector<float>& selectorData) override;

 private:
  bool Check(const Vec3& point) const override;
};

// {length, full width}, from the centre forward.
class RectangleChecker : public BaseShapeChecker {
 public:
  void SetSelectorData(const std::vector<float>& selectorData) override;

 private:
  bool Check(const Vec3& point) const override;

  float halfWidth = 0;
};

// {length, full width}, with its base at the centre.
class TriangleChecker : public BaseShapeChecker {
 public:
  void SetSelectorData(const std::vector<float>& selectorData) override;

 private:
  bool Check(const Vec3& point) const override;

  float halfWidth = 0;
};

// {radius, full angle}
class FanshapedChecker : public BaseShapeChecker {
 public:
  void SetSelectorData(const std::vector<float>& selectorData) override;

 private:
  bool Check(const Vec3& point) const override;

  float halfAngle = 0;
};

}  // namespace game

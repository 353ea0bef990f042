// Rays against the solid boxes of the scene.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

// A box in its node's space. It is solid while it is running; the node's tag says what it is.
class SolidBox : public Component {
 public:
  ~SolidBox() override;
  void Describe(Fields& fields) override;

  const Vec3& centre() const { return centre_; }
  const Vec3& size() const { return size_; }
  void SetShape(const Vec3& centre, const Vec3& size);

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnMove() override;

  Vec3 centre_{0};
  Vec3 size_{1};
  // The handle that the list of boxes holds of it, once it has been enabled: empty again if its life was renewed.
  Ref<SolidBox> listed_;
};

struct RayHit {
  Node* node;
  Vec3 point;
  Vec3 normal;
  float distance;
};

// A box that holds the start is ignored, and a zero direction hits nothing.
class Physics {
 public:
  static std::optional<RayHit> Ray(const Vec3& from, const Vec3& direction, float length);
  static std::optional<RayHit> Line(const Vec3& from, const Vec3& to);
  // Nearest first.
  static std::vector<RayHit> RayAll(const Vec3& from, const Vec3& direction, float length);
};

}  // namespace engine

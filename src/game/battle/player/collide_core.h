// Rectangles on the ground that a scene can mark out, and a registry to test a point against all of them.
#pragma once

#include "game/common.h"

namespace game {

// Takes its extent from the node's box, whose second size spans z.
class CollideObj : public Component {
 public:
  const Vec3& GetPosStart() const { return posstart; }
  const Vec3& GetPosEnd() const { return posend; }
  // The edge is outside.
  bool InPosition(const Vec3& position) const;

 private:
  void OnCreate() override;

  Vec3 posstart{0};
  Vec3 posend{0};
};

class CollideCore {
 public:
  static void AddCollide(CollideObj& rectangle) { PosMask.emplace_back(rectangle); }
  static bool ColliderCheck(const Vec3& position);
  static void Clear() { PosMask.clear(); }

 private:
  static inline std::vector<Ref<CollideObj>> PosMask;
};

}  // namespace game

// The battle's spatial index: a fixed quadtree that moves with the player, and whose leaves list the enemies.
#pragma once

#include "game/common.h"

namespace game {

class BaseObj;
class EnemyObj;

enum class RegionChildType { Enemy, Bullet };

// A square in the frame of PlayerCtrl::m_MN. Regions last as long as the process, so a plain pointer to one is safe.
struct Region {
  int index = 0;
  float minX = 0, maxX = 0, minZ = 0, maxZ = 0;
  std::vector<Region> child;         // None, or four: low x first, and within each half low z first.
  std::vector<EnemyObj*> enemyObjs;  // An enemy takes itself off this list when it exits: walk a copy while hurting.

  // A point on a bound belongs to the region.
  bool Contains(const Vec3& point) const {
    return minX <= point.x && point.x <= maxX && minZ <= point.z && point.z <= maxZ;
  }
};

class SpaceManager {
 public:
  // Starts a battle with an empty tree.
  static void InitQuadTree2();

  // The leaf of a position given in the tree's frame, or null outside the tree. An enemy is also moved from the list
  // of `old` to that of its new leaf; a bullet is never listed.
  static Region* AddReionChild(const Vec3& position, BaseObj& obj, RegionChildType type, Region* old);

  // The queries take world positions. Without a list of the caller's they fill a shared one, which the next query
  // overwrites: anything that can kill while it walks the result needs its own.

  // The enemies nearer than `radius`, in three dimensions.
  static std::vector<EnemyObj*>& GetRectEnemies(const Vec3& centerPos, float radius,
                                                std::vector<EnemyObj*>& enemyObjs = enemies);
  // Every enemy of the leaves under the bounding box of a rectangle; the caller tests the shape itself.
  static std::vector<EnemyObj*>& GetRectEnemies(const Vec3& centerPos, float halfLength, float halfWidth,
                                                const Quat& quaternion, std::vector<EnemyObj*>& enemyObjs = enemies);

 private:
  struct Box {
    float minX, maxX, minZ, maxZ;
  };

  static Region& Root();
  static void CreatQuadBranch(Region& parent);
  static Region* SetRegion(const Vec3& position);
  static bool CheckRectCross(const Box& box, const Region& region);
  template <class Visit>
  static void LocateRegions(const Box& box, const Region& node, const Visit& visit);

  static inline std::vector<EnemyObj*> enemies;
};

}  // namespace game

/*
 * Finds the enemies near a point without walking through them all. The tree is built once, on
 * first use, and later battles only empty its lists. Positions are filed by descending to the one
 * leaf that holds them, and an enemy stays correctly listed only if the caller passes back the
 * leaf it was last given. Queries turn their shape into a box in the tree's frame, skip branches
 * the box does not cross, and gather from the leaves that remain.
 */
#include "game/battle/enemies/navigation/space_manager.h"

#include "game/battle/enemies/enemy_obj.h"
#include "game/battle/player/player_ctrl.h"

namespace game {
namespace {

constexpr float kHalfExtent = 16;
constexpr float basicXWidth = 4;
constexpr float basicZWidth = 4;
// More than crowd into one leaf, so that walking enemies never make a list grow.
constexpr size_t kListCapacity = 256;

void Empty(Region& region) {
  // The back pointer is cleared along with the list, otherwise a later move would treat this leaf
  // as the enemy's old one. The listed enemies must still exist at this point.
  for (EnemyObj* enemy : region.enemyObjs) enemy->region = nullptr;
  region.enemyObjs.clear();
  if (region.child.empty()) region.enemyObjs.reserve(kListCapacity);
  for (Region& child : region.child) Empty(child);
}

}  // namespace

Region& SpaceManager::Root() {
  static Region pNode = [] {
    Region root{0, -kHalfExtent, kHalfExtent, -kHalfExtent, kHalfExtent, {}, {}};
    CreatQuadBranch(root);
    return root;
  }();
  return pNode;
}

void SpaceManager::CreatQuadBranch(Region& parent) {
  const float width = parent.maxX - parent.minX;
  const float depth = parent.maxZ - parent.minZ;
  // Halving 32 gives 16, 8 and then 4, where splitting stops: 64 leaves of 4 by 4.
  if (width <= basicXWidth || depth <= basicZWidth) return;
  for (const float x : {parent.minX, parent.minX + width / 2}) {
    for (const float z : {parent.minZ, parent.minZ + depth / 2}) {
      // The children of node n are numbered 4n + 1 to 4n + 4, so node 2 has 9 to 12. The count is
      // taken before the child is added.
      const int index = 4 * parent.index + Count(parent.child) + 1;
      parent.child.push_back({index, x, x + width / 2, z, z + depth / 2, {}, {}});
      CreatQuadBranch(parent.child.back());
    }
  }
}

void SpaceManager::InitQuadTree2() {
  Empty(Root());
  enemies.clear();
  enemies.reserve(kListCapacity);
}

Region* SpaceManager::AddReionChild(const Vec3& position, BaseObj& obj, RegionChildType type, Region* old) {
  // Bounds are inclusive, so an enemy standing exactly on the edge of its leaf stays there and the
  // lists are not touched.
  if (old && old->Contains(position)) return old;
  Region* leaf = SetRegion(position);
  if (type == RegionChildType::Enemy) {
    // The cast is unchecked: passing Enemy promises that the object is an EnemyObj.
    auto* enemy = static_cast<EnemyObj*>(&obj);
    if (old) std::erase(old->enemyObjs, enemy);
    // Outside the tree there is no leaf, so the enemy is on no list and queries miss it until it
    // comes back.
    if (leaf) leaf->enemyObjs.push_back(enemy);
  }
  return leaf;
}

Region* SpaceManager::SetRegion(const Vec3& position) {
  Region* node = &Root();
  if (!node->Contains(position)) return nullptr;
  while (!node->child.empty()) {
    // The four children cover their parent completely, so one always matches. On a shared edge the
    // first match wins: x = 0 goes to the low half.
    node = &*std::ranges::find_if(node->child, [&](const Region& child) { return child.Contains(position); });
  }
  return node;
}

bool SpaceManager::CheckRectCross(const Box& box, const Region& region) {
  // Boxes that merely touch do not cross.
  return box.maxX > region.minX && box.minX < region.maxX && box.maxZ > region.minZ && box.minZ < region.maxZ;
}

template <class Visit>
void SpaceManager::LocateRegions(const Box& box, const Region& node, const Visit& visit) {
  for (const Region& child : node.child) {
    if (!CheckRectCross(box, child)) continue;
    if (child.child.empty()) {
      visit(child);
    } else {
      LocateRegions(box, child, visit);
    }
  }
}

std::vector<EnemyObj*>& SpaceManager::GetRectEnemies(const Vec3& centerPos, float radius,
                                                     std::vector<EnemyObj*>& enemyObjs) {
  enemyObjs.clear();
  const Vec3 centre = centerPos;
  const Vec3 local = PlayerCtrl::m_MN->ToLocal(centre);
  const float radius_squared = radius * radius;
  // Leaf bounds are in the tree's frame, so the box is too, while the distance test below compares
  // world positions.
  const Box box{local.x - radius, local.x + radius, local.z - radius, local.z + radius};
  LocateRegions(box, Root(), [&](const Region& leaf) {
    for (EnemyObj* enemy : leaf.enemyObjs) {
      // The squared distance only rejects: at the very edge, the rounded root decides.
      const float squared = LengthSquared(enemy->Position() - centre);
      if (squared <= radius_squared && std::sqrt(squared) < radius) enemyObjs.push_back(enemy);
    }
  });
  return enemyObjs;
}

std::vector<EnemyObj*>& SpaceManager::GetRectEnemies(const Vec3& centerPos, float halfLength, float halfWidth,
                                                     const Quat& quaternion, std::vector<EnemyObj*>& enemyObjs) {
  enemyObjs.clear();
  const Vec3 local = PlayerCtrl::m_MN->ToLocal(centerPos);
  const Quat yaw = FromYaw(ToEuler(quaternion).y);
  // Half the size of the box that encloses the turned rectangle; pitch and roll are ignored. With
  // halfLength 3 and halfWidth 1, a yaw of 90 degrees gives 3 along x and 1 along z, and 45
  // degrees about 2.83 along both.
  const Vec3 reach = glm::abs(yaw * kAxisX * halfWidth) + glm::abs(yaw * kAxisZ * halfLength);
  const Box box{local.x - reach.x, local.x + reach.x, local.z - reach.z, local.z + reach.z};
  LocateRegions(box, Root(), [&](const Region& leaf) {
    enemyObjs.insert(enemyObjs.end(), leaf.enemyObjs.begin(), leaf.enemyObjs.end());
  });
  return enemyObjs;
}

}  // namespace game

// Choosing targets: the list of enemies in sight, and the one that the gun fires at by itself.
#pragma once

#include "game/common.h"

namespace game {

class EnemyObj;

class BattleUtil {
 public:
  // Rebuilds PlayerData::EnemyTagetList, nearest first.
  static void Update();
  // By the distance that each enemy has noted for itself.
  static void QuickSortEnemyDis(std::vector<Ref<EnemyObj>>& enemies);
};

class AutoAim {
 public:
  static constexpr float kNoDistance = 1000;

  static AutoAim& Instance();

  // Announces on the bus whether there is a target.
  void Update();
  // Takes the nearest of `targets` that is in attack range and not behind an obstacle.
  bool SearchTarget(const Node& searcher, const std::vector<Ref<EnemyObj>>& targets);
  void SetTargetData(EnemyObj* target, float distance);
  void ClearTargetData() { SetTargetData(nullptr, kNoDistance); }

  static bool InAttackRange(float range, float distance) { return range >= distance; }
  static bool IsBlock(const Vec3& start, const Vec3& end);
  static void ChangeFireTargetsSym(bool has_target);

  Ref<EnemyObj> m_CurTarget;
  float m_CurDis = kNoDistance;
  bool m_EnableLineCast = true;
};

}  // namespace game

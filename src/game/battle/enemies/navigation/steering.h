// How an enemy walks: a point mass that seeks its target, keeps apart from the others and slides along walls.
#pragma once

#include "game/common.h"

namespace game {

class EnemyObj;

struct Vehicle {
  Vec3 location{0};
  Vec3 velocity{0};
  Vec3 acceleration{0};
  float maxSpeed = 0;  // Both limits hold for each axis alone, so diagonals are faster.
  float maxForce = 0;
};

class SteeringBehaviour {
 public:
  // One frame's step toward a world point: moves and turns the enemy.
  static void PathFind(EnemyObj& enemy, const Vec3& taget);

 private:
  struct WallResponse {
    Vec3 push;
    Vec3 slide;
  };

  static void FollowFlowFiled(Vehicle& vehicle, const Vec3& target);
  static void Separate(EnemyObj& enemy);
  static void AvoidWall(EnemyObj& enemy);
  // Where a feeler crosses the square of a wall cell: away from the nearest crossed edge, and along it.
  static std::optional<WallResponse> GetNormalAndSideDir(int i, int j, const Vec3& location, const Vec3& tip,
                                                         float View);
  // How far along p1-p2 (x) and along p3-p4 (y) they cross; zero when they do not, or only at an end.
  static Vec2 CrossPoint(const Vec2& p1, const Vec2& p2, const Vec2& p3, const Vec2& p4);
  static void UpdateSteeringData(Vehicle& vehicle);
  static Vec3 LimitFAndV(const Vec3& vector, float limit);
  static void applyForce(Vehicle& vehicle, const Vec3& force, float limit);
};

}  // namespace game

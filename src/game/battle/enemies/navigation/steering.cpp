/*
 * Moves an enemy by adding up steering forces and integrating them once per frame. Seeking,
 * separation and wall avoidance each add to the vehicle's acceleration; the update then turns the
 * sum into velocity and position and clears it for the next frame. The forces must therefore come
 * before the update, and the enemy is placed and turned only after it. Wall avoidance probes the
 * grid with three short feelers and reacts to the wall edges they cross.
 */
#include "game/battle/enemies/navigation/steering.h"

#include "game/battle/enemies/enemy_obj.h"
#include "game/battle/enemies/navigation/navigation.h"
#include "game/battle/enemies/navigation/space_manager.h"
#include "game/framework/config.h"

namespace game {
namespace {

constexpr float kPersonalSpace = 1;
constexpr float kOverlapDistance = 0.001f;
constexpr float kResponsiveness = 5;
constexpr float kPushForceFactor = 6;
constexpr float kSlideForceFactor = 2;
constexpr float kNegligibleSquared = 1e-10f;

struct Feeler {
  float yaw;
  float length;
};
constexpr std::array<Feeler, 3> kFeelers = {{{0, 0.3f}, {30, 0.2f}, {-30, 0.2f}}};

Vec2 OnGround(const Vec3& point) { return {point.x, point.z}; }

}  // namespace

void SteeringBehaviour::PathFind(EnemyObj& enemy, const Vec3& taget) {
  Vehicle& vehicle = enemy.vehicle;
  FollowFlowFiled(vehicle, taget);
  Separate(enemy);
  AvoidWall(enemy);
  UpdateSteeringData(vehicle);
  enemy.MoveTo(vehicle.location);
  // A velocity near zero has no usable direction, so a standing enemy keeps its rotation.
  if (LengthSquared(vehicle.velocity) >= kNegligibleSquared) enemy.node().SetRotation(Facing(vehicle.velocity));
}

void SteeringBehaviour::FollowFlowFiled(Vehicle& vehicle, const Vec3& target) {
  // The force is the gap between the wanted and the current velocity, so it fades as the enemy
  // reaches full speed toward the target.
  applyForce(vehicle, Normalized(target - vehicle.location) * vehicle.maxSpeed - vehicle.velocity, vehicle.maxForce);
}

void SteeringBehaviour::Separate(EnemyObj& enemy) {
  // Enemies that pushed each other in a corridor would jam it.
  if (enemy.curBlock && enemy.curBlock->IsNarrowRoad()) return;
  Vec3 sum(0);
  // This walks the shared result list, so nothing inside the loop may run another query that uses
  // it.
  for (const EnemyObj* other : SpaceManager::GetRectEnemies(enemy.Position(), kPersonalSpace)) {
    if (other == &enemy) continue;
    const Vec3 away = enemy.Position() - other->Position();
    const float distance = Length(away);
    // Nearer enemies weigh more: one at 0.5 counts 2, one at 0.25 counts 4. The replacement
    // distance keeps the divisor from being zero.
    sum += Normalized(away) / (distance == 0 ? kOverlapDistance : distance);
  }
  Vehicle& vehicle = enemy.vehicle;
  // Only the direction of the sum is used, so a larger crowd does not push harder.
  if (LengthSquared(sum) > 0) applyForce(vehicle, Normalized(sum) * vehicle.maxSpeed, vehicle.maxForce);
}

void SteeringBehaviour::AvoidWall(EnemyObj& enemy) {
  if (Config::IsEndless()) return;
  const MNavigation& grid = MNavigation::Instance();
  const BlockIndex here = grid.GetBlockIndex(enemy.Position());
  if (!grid.IsNearWall(here)) return;

  Vehicle& vehicle = enemy.vehicle;
  const auto steer = [&vehicle](const Vec3& direction, float force_factor) {
    // Normalizing drops the length of the response. What sets push above slide is the limit, 6
    // times maxForce against 2 times.
    applyForce(vehicle, Normalized(direction) * vehicle.maxSpeed - vehicle.velocity, vehicle.maxForce * force_factor);
  };
  const Vec3 forward = enemy.node().Forward();
  for (const Feeler& feeler : kFeelers) {
    const Vec3 tip = enemy.Position() + FromYaw(feeler.yaw) * forward * feeler.length;
    // The indices may run past the grid here; IsWall answers false for those.
    for (int i = here.i - 1; i <= here.i + 1; ++i) {
      for (int j = here.j - 1; j <= here.j + 1; ++j) {
        if (!grid.IsWall(i, j)) continue;
        if (const auto response = GetNormalAndSideDir(i, j, enemy.Position(), tip, feeler.length)) {
          steer(response->push, kPushForceFactor);
          steer(response->slide, kSlideForceFactor);
        }
      }
    }
  }
}

std::optional<SteeringBehaviour::WallResponse> SteeringBehaviour::GetNormalAndSideDir(int i, int j,
                                                                                      const Vec3& location,
                                                                                      const Vec3& tip, float View) {
  const MNavigation& grid = MNavigation::Instance();
  const auto corner = [&](float di, float dj) {
    return OnGround(grid.GetBlockWorldPos(static_cast<float>(i) + di, static_cast<float>(j) + dj));
  };
  // The order matters: going round this way, (along.y, -along.x) points out of the cell. The first
  // edge runs along +x, which gives (0, -1), away from its low-z side.
  const std::array corners = {corner(-0.5f, -0.5f), corner(0.5f, -0.5f), corner(0.5f, 0.5f), corner(-0.5f, 0.5f)};
  const Vec2 back = OnGround(Normalized(location - tip));

  float nearest = 10000;
  Vec2 push(0);
  Vec2 slide(0);
  for (size_t edge = 0; edge < corners.size(); ++edge) {
    const Vec2& from = corners[edge];
    const Vec2& to = corners[(edge + 1) % corners.size()];
    const Vec2 crossing = CrossPoint(OnGround(location), OnGround(tip), from, to);
    // CrossPoint reports a miss as zero, so such an edge is skipped.
    if (LengthSquared(crossing) < kNegligibleSquared) continue;
    const Vec2 hit = from + (to - from) * crossing.y;
    const float distance = Distance(OnGround(location), hit);
    if (distance >= nearest) continue;
    nearest = distance;
    const Vec2 along = Normalized(to - from);
    // The length is the part of the feeler beyond the edge: a 0.3 feeler crossing at two thirds
    // leaves 0.1.
    push = Vec2(along.y, -along.x) * (1 - crossing.x) * View;
    // Slides toward the end of the edge that the feeler already leans to. If back points along the
    // edge, the enemy is heading for its start.
    slide = (Dot(back, along) > 0 ? from : to) - hit;
  }
  if (LengthSquared(push) < kNegligibleSquared) return std::nullopt;
  return WallResponse{{push.x, 0, push.y}, {slide.x, 0, slide.y}};
}

Vec2 SteeringBehaviour::CrossPoint(const Vec2& p1, const Vec2& p2, const Vec2& p3, const Vec2& p4) {
  const auto cross = [](const Vec2& a, const Vec2& b) { return a.x * b.y - a.y * b.x; };
  // Solves both segments as lines. For (0,0)-(2,0) and (1,-1)-(1,3) the denominator is 8, t is 0.5
  // and u is 0.25. Parallel segments give 0, which must be caught before dividing.
  const float denominator = cross(p1 - p2, p3 - p4);
  if (denominator == 0) return Vec2(0);
  const float t = cross(p1 - p3, p3 - p4) / denominator;
  const float u = -cross(p1 - p2, p1 - p3) / denominator;
  return 0 < t && t < 1 && 0 < u && u < 1 ? Vec2(t, u) : Vec2(0);
}

void SteeringBehaviour::UpdateSteeringData(Vehicle& vehicle) {
  const float seconds = Clock::Delta();
  vehicle.velocity = LimitFAndV(vehicle.velocity + vehicle.acceleration * kResponsiveness * seconds, vehicle.maxSpeed);
  vehicle.location = Flat(vehicle.location + vehicle.velocity * seconds);
  // Forces are added with +=, so leftovers would carry over into the next frame.
  vehicle.acceleration = Vec3(0);
}

Vec3 SteeringBehaviour::LimitFAndV(const Vec3& vector, float limit) {
  const auto limited = [limit](float value) { return (value < 0 ? -1.0f : 1.0f) * std::min(std::abs(value), limit); };
  // Each ground axis is cut alone and y passes through: (3, 1, -5) with limit 2 becomes (2, 1,
  // -2).
  return {limited(vector.x), vector.y, limited(vector.z)};
}

void SteeringBehaviour::applyForce(Vehicle& vehicle, const Vec3& force, float limit) {
  // The limit applies to this one force; the sum of several may exceed it.
  vehicle.acceleration += LimitFAndV(force, limit);
}

}  // namespace game

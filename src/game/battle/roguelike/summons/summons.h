// What the summons have in common: how they are made and dismissed, whom they reach, and how they hit.
#pragma once

#include "game/battle/player/hit_rules.h"
#include "game/common.h"
#include "game/framework/pool_manager.h"

namespace game {

class BaseEffectFx;
class EnemyObj;
struct RougueLike;

// Positions in BaseObjType::roguePrefabs.
namespace summon_id {
inline constexpr int kBall = 0;
inline constexpr int kBeacon = 1;
inline constexpr int kMine = 3;
inline constexpr int kDroneBullet = 4;
inline constexpr int kOrb = 5;
inline constexpr int kHammerStorm = 6;
}  // namespace summon_id

// Positions in BaseObjType::rogueEffectFxs.
namespace summon_fx {
inline constexpr int kArc = 0;
inline constexpr int kMineBlast = 3;
inline constexpr int kBulletRain = 4;
}  // namespace summon_fx

// What the cards have put on the field and must take away with them.
class Summons {
 public:
  // Spawns a template that runs a summon. It hangs on the camera, so it stays in view.
  static Node& AddController(std::string_view key);
  // For its present take.
  static void Track(BaseObj& obj);
  static void DismissAll();
};

// A template that is kept loaded for the run. A missing one is a fault.
Node& SpawnTemplate(std::string_view key, Node* parent);

// Each of these is the caller's own list, so it may kill as it walks.
std::vector<EnemyObj*> EnemiesWithin(const Vec3& centre, float radius);
// The living enemies in the hero's look range, nearest first.
std::vector<EnemyObj*> Targets();

// A random point of the square round the hero.
Vec3 NearHero(float half_width);
int PercentOfAttack(float percent);
// Seconds between the hits of a card's summon or burn.
float HitInterval(const RougueLike& card);

// Summons never crit, and are always heard.
void SummonHit(EnemyObj& enemy, int64_t damage, std::string_view tag);
// Sets an enemy burning for the card's time, at the card's rate.
void IgniteWith(EnemyObj& enemy, const RougueLike& card);

template <class T>
T& TakeSummon(int id) {
  return Require(PoolManager::GetObj<T>(BaseObjType::roguePrefab, id), "a summon's pool");
}
// A visual of the cards' pool.
BaseEffectFx& TakeSummonFx(int id);

}  // namespace game

/*
 * Holds what the summons share: finding enemies, picking spots, working out damage and intervals,
 * and taking visuals. It also keeps two lists, one of controller nodes and one of tracked pool
 * objects, which AddController and Track fill and DismissAll empties.
 */
#include "game/battle/roguelike/summons/summons.h"

#include "engine/render/camera.h"
#include "game/battle/enemies/enemy_obj.h"
#include "game/battle/enemies/navigation/space_manager.h"
#include "game/battle/player/player_controller.h"
#include "game/battle/player/player_ctrl.h"
#include "game/battle/player/player_data.h"
#include "game/battle/roguelike/effects/effect_fx.h"
#include "game/data/tables/card_table.h"
#include "game/framework/asset_manager.h"

namespace game {
namespace {

std::vector<Ref<Node>> controllers;
std::vector<Take<BaseObj>> tracked;

}  // namespace

Node& Summons::AddController(std::string_view key) {
  Node& camera = PlayerCtrl::playcontarl_->camera().node();
  // Spawned apart and moved, so that it stays upright under the pitched camera.
  Node& controller = SpawnTemplate(key, nullptr);
  controller.SetParent(&camera);
  controllers.emplace_back(controller);
  return controller;
}

void Summons::Track(BaseObj& obj) {
  // Takes that have ended are dropped before the new one is added, so the list does not pile up
  // over a long run.
  std::erase_if(tracked, [](const Take<BaseObj>& earlier) { return !earlier; });
  tracked.emplace_back(obj);
}

void Summons::DismissAll() {
  // The controllers go first, so they cannot put out new summons once the tracked ones have
  // exited. Both lists are emptied before their loops, so a call that adds to them meanwhile does
  // not disturb the walk.
  for (const Ref<Node>& controller : std::exchange(controllers, {})) {
    if (controller) controller->DestroyNow();
  }
  for (const Take<BaseObj>& obj : std::exchange(tracked, {})) {
    if (obj) obj->Exit();
  }
}

Node& SpawnTemplate(std::string_view key, Node* parent) {
  return Require(AssetManager::LoadAndNotReleaseSync(key), key).Spawn(parent);
}

std::vector<EnemyObj*> EnemiesWithin(const Vec3& centre, float radius) {
  std::vector<EnemyObj*> enemies;
  SpaceManager::GetRectEnemies(centre, radius, enemies);
  return enemies;
}

std::vector<EnemyObj*> Targets() {
  std::vector<EnemyObj*> targets;
  targets.reserve(PlayerData::EnemyTagetList.size());
  for (const Ref<EnemyObj>& enemy : PlayerData::EnemyTagetList) {
    // Skips references that are empty and enemies that are dead or have exited. The order is that
    // of EnemyTagetList; nothing is sorted here.
    if (enemy && !enemy->die && !enemy->exit) targets.push_back(enemy.Get());
  }
  return targets;
}

Vec3 NearHero(float half_width) {
  // The axes are drawn separately, so a half width of 3 can put the point up to about 4.24 away,
  // at a corner. The height stays the hero's.
  const float x = Random::Float(-half_width, half_width);
  const float z = Random::Float(-half_width, half_width);
  return PlayerCtrl::GetRealPos() + Vec3(x, 0, z);
}

// The fraction is dropped: 150 percent of an attack of 33 is 49.5 and gives 49.
int PercentOfAttack(float percent) { return Trunc(percent * HeroAttack() * 0.01f); }

// HurtTimes is a rate per second, so 4 gives 0.25 s. The cast matters, as 1 / 4 in whole numbers
// would be 0.
float HitInterval(const RougueLike& card) { return 1 / static_cast<float>(card.HurtTimes); }

void SummonHit(EnemyObj& enemy, int64_t damage, std::string_view tag) {
  enemy.Hurt(damage, /*pc=*/false, /*boom=*/false, /*hasSound=*/true, tag);
}

void IgniteWith(EnemyObj& enemy, const RougueLike& card) {
  // Callers may ignite right after a hit that has killed the enemy.
  if (!enemy.die) enemy.Ignite(static_cast<float>(card.FireTime), HitInterval(card));
}

BaseEffectFx& TakeSummonFx(int id) {
  // An empty pool is a fault here, so callers need no null test. They still have to call Play to
  // place the visual.
  return Require(PoolManager::GetObj<BaseEffectFx>(BaseObjType::rogueEffectFx, id), "a card's visual");
}

}  // namespace game

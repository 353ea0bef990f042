/*
 * Keeps the list of living wave bosses and a store of looping effects for each kind. The two
 * halves share no state. Init must run before GetObj, which takes effects that PushObj has parked.
 */
#include "game/battle/enemies/wave_bosses.h"

#include "engine/scene/particle_system.h"
#include "engine/scene/template.h"
#include "game/battle/enemies/enemy_obj.h"
#include "game/framework/game_enter.h"
#include "game/framework/msger.h"

namespace game {
namespace {

constexpr int kMadeInAdvance = 4;
const Vec3 kOutOfSight{10000};

}  // namespace

void BossEnemyCore::AddBossEnemy(EnemyObj& obj) {
  if (std::ranges::find(bosslist, &obj) == bosslist.end()) bosslist.push_back(&obj);
  SetBossInfo(obj);
}

void BossEnemyCore::SetBossInfo(EnemyObj& obj) {
  bcount = Count(bosslist);
  // A living boss only refreshes the count. A dead one leaves the list before the test for the
  // last boss.
  if (obj.life > 0) return;
  obj.life = 0;
  Forget(obj);
  if (bosslist.empty()) Msger::Broadcast(msg::kBossComing, false);
}

void BossEnemyCore::Forget(EnemyObj& obj) {
  std::erase(bosslist, &obj);
  bcount = Count(bosslist);
}

void BossEnemyCore::Clear() {
  bosslist.clear();
  bcount = 0;
}

void BOSSloopFx::Init() {
  for (int id = 0; id < kKinds; ++id) {
    At(temp, id) = Assets::Require<Template>(fmt::format("BOSSloop{}", id));
    for (int i = 0; i < kMadeInAdvance; ++i) PushObj(id, Make(id));
  }
}

ParticleSystem& BOSSloopFx::Make(int id) {
  return Require(At(temp, id), "the boss effect").Spawn(GameEnter::gamebase.Get()).Get<ParticleSystem>();
}

// Reuses the longest-parked effect and makes one if none is idle. The effect still lies at its
// parked position, so the caller has to place it.
ParticleSystem& BOSSloopFx::GetObj(int id) {
  auto& idle = At(fxobjs, id);
  if (idle.empty()) idle.emplace_back(Make(id));
  ParticleSystem& fx = *idle.front();
  idle.erase(idle.begin());
  fx.Play();
  return fx;
}

void BOSSloopFx::PushObj(int id, ParticleSystem& fx) {
  fx.Stop();
  fx.node().SetLocalPosition(kOutOfSight);
  At(fxobjs, id).emplace_back(fx);
}

}  // namespace game

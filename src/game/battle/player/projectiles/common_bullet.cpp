/*
 * Flies a shot along its node's forward axis until its time runs out, it touches an enemy or an
 * obstacle lies ahead. Each Update moves it, looks up its leaf again and tests enemies before
 * walls. Idle does not reset the lifetime, so each flight needs its own SetRange.
 */
#include "game/battle/player/projectiles/common_bullet.h"

#include "engine/scene/particle_system.h"
#include "game/battle/enemies/enemy_obj.h"
#include "game/battle/enemies/navigation/space_manager.h"
#include "game/battle/player/projectiles/bullet.h"
#include "game/battle/roguelike/effects/effect_fx.h"
#include "game/framework/frame_base.h"
#include "game/framework/pool_manager.h"
#include "game/framework/sound_core.h"

namespace game {
namespace {

// Among the cards' effects.
constexpr int kHitFx = 5;
constexpr int kWallFx = 6;
constexpr float kFxSeconds = 1;
// It is fired from above, and passes over heads until it has come down to this.
constexpr float kHighestHit = 1;

}  // namespace

void CommonBullet::Idle() {
  BaseObj::Idle();
  if (auto* particle = node().FindBelow<ParticleSystem>()) particle->Play();
}

void CommonBullet::AddUpdate() { FrameBase::AddfixeUpdate(this); }

void CommonBullet::Exit() {
  if (exit) return;
  region = nullptr;
  FrameBase::RemovefixeUpdate(this);
  BaseObj::Exit();
}

void CommonBullet::SetRange(float range, float speed) {
  movespeed = speed;
  // A range of 24 at speed 12 gives 2 seconds. Without a positive speed the lifetime is 0, and the
  // first Update ends the flight.
  lifetime = speed > 0 ? range / speed : 0;
}

void CommonBullet::Update() {
  lifetime -= Clock::kFixedStep;
  node().SetPosition(node().Position() + node().Forward() * movespeed * Clock::kFixedStep);
  region = LocateShot(*this, region);
  if (lifetime < 0) return Exit();
  hitenemy();
  // hitenemy may have ended the flight, and then no wall sound or effect may follow.
  if (exit || !ObstacleAhead(node().Position(), dir, movespeed)) return;
  SoundCore::Play(SoundEnum::voice_wallhit);
  PlayFx(kWallFx);
  Exit();
}

void CommonBullet::hitenemy() {
  const Vec3 position = node().Position();
  if (!region || position.y >= kHighestHit) return;
  const auto& leaf = region->enemyObjs;
  // Searched from the back: of several touched enemies the last in the leaf is hit, not the
  // nearest. Height is left out of the distance.
  const auto touched = std::find_if(leaf.rbegin(), leaf.rend(), [&](const EnemyObj* enemy) {
    return !enemy->die && Length(Flat(enemy->Position() - position)) < enemy->radius;
  });
  if (touched == leaf.rend()) return;
  EnemyObj& enemy = **touched;
  enemy.BeatBack(dir, repel);
  enemy.Hurt(atk, false, false, true, damage_tag::kDrone);
  PlayFx(kHitFx);
  Exit();
}

void CommonBullet::PlayFx(int effect) const {
  auto* visual = PoolManager::GetObj<BaseEffectFx>(BaseObjType::rogueEffectFx, effect);
  if (visual) visual->Play(kFxSeconds, node().Position());
}

}  // namespace game

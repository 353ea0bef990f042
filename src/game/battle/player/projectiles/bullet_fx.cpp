/*
 * Takes effects from the pool, places them, restarts their particles and sets a timer that ends
 * them. An effect on an enemy raises that enemy's hasBulletFx, which blocks a second one until
 * Exit lowers it again.
 */
#include "game/battle/player/projectiles/bullet_fx.h"

#include "engine/scene/particle_system.h"
#include "game/battle/enemies/enemy_obj.h"
#include "game/framework/frame_base.h"
#include "game/framework/pool_manager.h"

namespace game {

void BulletFx::ShowOn(EnemyObj& enemy, int entry, float seconds) {
  if (enemy.hasBulletFx || enemy.exit) return;
  BulletFx* effect = ShowAt(BaseObjType::bulletfx, entry, enemy.Position(), seconds);
  if (!effect) return;
  effect->marked_ = enemy;
  enemy.hasBulletFx = true;
}

BulletFx* BulletFx::ShowAt(int kind, int entry, const Vec3& position, float seconds) {
  auto* effect = PoolManager::GetObj<BulletFx>(kind, entry);
  if (!effect) return nullptr;
  effect->node().SetPosition(position);
  if (auto* particles = effect->node().FindBelow<ParticleSystem>()) particles->Restart();
  Tweens::After(effect->take(), seconds, [effect] { effect->Exit(); });
  return effect;
}

void BulletFx::AddUpdate() { FrameBase::AddUpdate(this); }

void BulletFx::Exit() {
  if (exit) return;
  // Lowered here rather than in the timer, so that an effect ended early frees its enemy too.
  if (marked_) marked_->hasBulletFx = false;
  marked_ = nullptr;
  FrameBase::RemoveUpdate(this);
  BaseObj::Exit();
}

}  // namespace game

// An enemy's plain attack, and the hooks of its skill casts.
#include "engine/scene/particle_system.h"
#include "game/battle/enemies/animation/gpu_animator.h"
#include "game/battle/enemies/enemy_bullet.h"
#include "game/battle/enemies/enemy_obj.h"
#include "game/battle/player/player_ctrl.h"
#include "game/data/tables/enemy_tables.h"
#include "game/framework/pool_manager.h"
#include "game/online/report_core.h"

namespace game {
namespace {

// Seconds of wind-up, by pool identifier.
constexpr std::array atkpadding = {0.66f, 0.6f,  0.73f, 0.375f, 0.5f,  0.73f, 0.66f, 0.73f, 0.5f,  0.73f, 0.73f,
                                   0.73f, 0.73f, 1.0f,  0.73f,  0.73f, 0.6f,  0.6f,  0.5f,  0.73f, 0.73f, 0.5f};

// These kinds hit directly, like the melee kinds, but show their attack only after the wind-up.
constexpr bool StrikesFromAfar(int kind) { return kind == 2 || kind == 15 || kind == 20; }

}  // namespace

float EnemyObj::WindUp() const { return At(atkpadding, _id) * m_AtkAccRatio; }

void EnemyObj::Atk() {
  if (atktime > 0 || _atk || isCasting) return;
  _atk = true;
  atktime = atkspeed;
  node().FaceToward(PlayerCtrl::GetRealPos());
  PlayAtkAni();
  const bool ranged = enemydata->AtkTaype == EnemyBullet::kFlying || StrikesFromAfar(_id);
  atkTween = Tweens::After(take(), ranged ? WindUp() : 0, [this] { ShowAtkEffect(); });
  hit_tween_ = Tweens::After(take(), WindUp(), [this] { FinishAtk(); });
}

void EnemyObj::ShowAtkEffect() {
  atkeffect = PoolManager::GetObj<EnemyBullet>(BaseObjType::enemybullet, _id);
  if (!atkeffect) return;
  Node& effect = atkeffect->node();
  effect.SetPosition(position_);
  effect.SetLocalScale(node().LocalScale());
  effect.SetRotation(node().Rotation());
  if (atkeffect->particle) atkeffect->particle->Play();
  atkeffect->deployer = this;
  atkeffect->range = static_cast<float>(AtkRange);
  atkeffect->SetMoveSpeed(enemydata->AtkTaype, enemydata->AtkTrackSpeed, atkvalue);
}

// A melee blow lands wherever the player has gone meanwhile.
void EnemyObj::FinishAtk() {
  if (enemydata->AtkTaype != EnemyBullet::kFlying) {
    PlayerCtrl::HurtPlayer(atkvalue);
    GameData::lastAtkEnemy = this;
  }
  _atk = false;
  PlayWaitAni();
}

// Only the look of the attack ends: its blow still lands.
void EnemyObj::InterruptAtk() {
  ClearAtkEffect();
  _atk = false;
  SetRun(false);
  PlayWaitAni();
}

void EnemyObj::ClearAtkEffect() {
  if (atkeffect) atkeffect->Push();
  atkeffect = nullptr;
}

void EnemyObj::SetAttackPaused(bool paused) const {
  for (const Tween* timer : {&atkTween, &hit_tween_}) timer->SetTimeScale(paused ? 0 : 1);
}

void EnemyObj::PlayAtkAni() { gpuAnimator->PlayAni(GpuAnimator::kAtk, m_AtkAccRatio > 0 ? 1 / m_AtkAccRatio : 1); }

void EnemyObj::CastPrepare(std::string_view motion) {
  PlayOtherAni(gpuAnimator->HasAni(motion) ? motion : GpuAnimator::kWait);
  SetRun(false);
  isCasting = true;
}

void EnemyObj::CastStart(std::string_view motion) {
  if (gpuAnimator->HasAni(motion)) {
    PlayOtherAni(motion);
  } else {
    PlayAtkAni();
  }
}

void EnemyObj::CastEnd() {
  isCasting = false;
  SetRun(true);
}

}  // namespace game

/*
 * Runs an enemy's attack objects in fixed steps: a plain bullet that flies or merely shows for a
 * while, a ball that hurts repeatedly, and a beam. SetMoveSpeed turns the range into a lifetime,
 * and bullet and ball end themselves when it runs out. Damage from all three goes through
 * HurtPlayer, which also records the enemy behind it.
 */
#include "game/battle/enemies/enemy_bullet.h"

#include "engine/physics/mover.h"
#include "engine/physics/physics.h"
#include "engine/scene/particle_system.h"
#include "game/battle/enemies/enemy_obj.h"
#include "game/battle/player/player_controller.h"
#include "game/battle/player/player_ctrl.h"
#include "game/framework/config.h"
#include "game/framework/frame_base.h"
#include "game/framework/game_enter.h"
#include "game/online/report_core.h"

namespace game {
namespace {

constexpr float kHitDistance = 0.5f;
const Vec3 kOutOfSight{1000};

constexpr float kBallRadius = 1.5f;
constexpr float kBallHitSpacing = 0.08f;
constexpr float kBallLookAhead = 0.8f;
constexpr float kBallFadeSeconds = 1;
constexpr float kBallFadesTo = 0.2f;  // Both its alpha and its size.

constexpr float kBeamHitSpacing = 0.2f;
constexpr float kBeamHalfWidth = 0.75f;

}  // namespace

// The particle system may sit on the node or its first child; with neither, it stays null and
// users must check.
void EnemyBullet::Bind() {
  particle = node().Find<ParticleSystem>();
  if (!particle && node().ChildCount() > 0) particle = node().Child(0).Find<ParticleSystem>();
}

// Clears the flag left from an earlier use, so a shot that passes obstacles must set it after
// this.
void EnemyBullet::Idle() {
  isC = false;
  BaseObj::Idle();
}

void EnemyBullet::AddUpdate() { FrameBase::AddfixeUpdate(this); }

void EnemyBullet::Exit() {
  if (exit) return;
  FrameBase::RemovefixeUpdate(this);
  BaseObj::Exit();
}

void EnemyBullet::SetMoveSpeed(int at, double speed, int64_t atk) {
  spwantime = Clock::Now();
  atktype = at;
  movespeed = static_cast<float>(speed);
  atkvalue = atk;
  // The range must be set by now: 10 at speed 5 lasts 2 seconds. Without speed it lasts one
  // second.
  lefttime = movespeed == 0 ? 1 : range / movespeed;
}

void EnemyBullet::Push() {
  if (particle) particle->Stop();
  // Only moved away, not ended: it stays registered until its time runs out.
  node().SetPosition(kOutOfSight);
}

void EnemyBullet::Update() {
  // A flying bullet counts lefttime down, while any other compares it with the time since its
  // start.
  if (atktype == kFlying) {
    Fly();
  } else if (Clock::Now() - spwantime > lefttime) {
    Exit();
  }
}

void EnemyBullet::Fly() {
  lefttime -= Clock::kFixedStep;
  if (lefttime < 0) {
    Exit();
    return;
  }
  const bool hits = Length(Flat(node().Position() - PlayerCtrl::GetRealPos())) < kHitDistance;
  if (hits) HurtPlayer();
  // The ray is as long as the coming step, so a fast bullet can't jump over a thin obstacle.
  if (hits || (!isC && !Config::IsEndless() && MeetsObstacle(_dir, Clock::kFixedStep * movespeed))) {
    Exit();
  } else {
    Advance();
  }
}

void EnemyBullet::HurtPlayer() const {
  GameData::lastAtkEnemy = deployer;
  PlayerCtrl::HurtPlayer(atkvalue);
}

bool EnemyBullet::MeetsObstacle(const Vec3& direction, float distance) const {
  const auto hit = Physics::Ray(node().Position(), direction, distance);
  // A hit on a node with another tag doesn't stop the shot.
  return hit && hit->node->Tag() == ObjTag::Collide;
}

void EnemyBullet::Advance() const {
  node().SetPosition(node().Position() + node().Forward() * (Clock::kFixedStep * movespeed));
}

void EnemyBallLaserBullet::Bind() {
  EnemyBullet::Bind();
  // Fading changes these colors, so Idle puts them back for the next use.
  for (ParticleSystem* system : node().FindAllBelow<ParticleSystem>()) tints_.push_back({system, system->GetColor()});
}

void EnemyBallLaserBullet::Idle() {
  EnemyBullet::Idle();
  if (particle) particle->Play();
  for (const Tint& tint : tints_) tint.system->SetColor(tint.color);
  isAwake = true;
}

void EnemyBallLaserBullet::Update() {
  // While it fades, the ball neither moves nor hurts, and the fade isn't started again.
  if (!isAwake) return;
  lefttime -= Clock::kFixedStep;
  curAtkSpan -= Clock::kFixedStep;
  if (lefttime < 0) {
    FadeOut();
    return;
  }
  if (curAtkSpan <= 0) {
    // Adding the spacing instead of setting it carries the overshoot over, so hits keep their
    // average rate.
    curAtkSpan += kBallHitSpacing;
    // Both radii count: a player of radius 0.5 is hit from closer than 2.
    const float reach = kBallRadius + PlayerCtrl::playcontarl_->node().Get<Mover>().radius;
    if (Distance(node().Position(), PlayerCtrl::GetRealPos()) < reach) HurtPlayer();
  }
  // Looks 0.8 beyond the coming step, so the ball ends before its center reaches the obstacle.
  if (MeetsObstacle(node().Forward(), Clock::kFixedStep * movespeed + kBallLookAhead)) {
    Exit();
  } else {
    Advance();
  }
}

// It stays registered meanwhile, so that a reset of the battle finds it and ends it at once.
void EnemyBallLaserBullet::FadeOut() {
  isAwake = false;
  for (const Tint& tint : tints_) Tweens::Fade(*tint.system, kBallFadesTo, kBallFadeSeconds).OwnedBy(take());
  Tweens::Scale(node(), Vec3(kBallFadesTo), kBallFadeSeconds).Then(take(), [this] { Exit(); });
}

void EnemyLaserBullet::Exit() {
  // Detached from its carrier first, so that the beam doesn't stay below the boss once it has
  // ended.
  if (!exit && gameObject) node().SetParent(GameEnter::gamebase.Get());
  EnemyBullet::Exit();
}

// No lifetime is counted here, so the beam lasts until something calls Exit.
void EnemyLaserBullet::Update() {
  m_UpdateTime += Clock::kFixedStep;
  if (m_UpdateTime < kBeamHitSpacing) return;
  m_UpdateTime -= kBeamHitSpacing;
  const Vec3 to_player = PlayerCtrl::GetRealPos() - Flat(node().Position());
  const float ahead = Dot(to_player, node().Forward());
  // The player is measured along and across the beam. With range 10, a player 3 ahead and 0.5
  // aside is hit; one 1 aside or behind the beam's origin is not.
  if (0 < ahead && ahead < range && std::abs(Dot(to_player, node().Right())) < kBeamHalfWidth) HurtPlayer();
}

}  // namespace game

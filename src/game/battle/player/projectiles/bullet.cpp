/*
 * Flies the hero's shots in fixed steps, finds the enemies they touch and returns them at the end.
 * A shot is reset by Idle, registered by AddUpdate and launched by SetRange; Update then moves it,
 * tests for enemies and looks ahead for walls until Exit. Hits are sought only among the enemies
 * of the shot's current region, so region has to be located anew after every move.
 */
#include "game/battle/player/projectiles/bullet.h"

#include "engine/physics/physics.h"
#include "engine/scene/particle_system.h"
#include "game/battle/enemies/enemy_obj.h"
#include "game/battle/enemies/navigation/space_manager.h"
#include "game/battle/player/player_ctrl.h"
#include "game/battle/player/player_data.h"
#include "game/battle/player/projectiles/bullet_fx.h"
#include "game/battle/roguelike/effects/effect_fx.h"
#include "game/data/tables/weapon_tables.h"
#include "game/framework/config.h"
#include "game/framework/frame_base.h"
#include "game/framework/pool_manager.h"
#include "game/framework/sound_core.h"

namespace game {
namespace {

constexpr float kWallFxSeconds = 1;
// What a sum of fixed steps can miss its whole by.
constexpr float kTimerSlack = 1e-4f;

}  // namespace

void Bullet::Bind() {
  cfgSpeed = static_cast<float>(BulletConfigTable::Get(_id).Speed);
  particle = node().FindBelow<ParticleSystem>();
}

void Bullet::Idle() {
  probe_ = Normalized(Flat(PlayerCtrl::playdir));
  // Copied for this flight, since hitenemy counts it down; a card taken meanwhile acts from the
  // next Idle on.
  m_AtkPenetrateCount = PlayerData::AtkPenetrateCount;
  // Enemies left over from an earlier flight would be passed over by AlreadyHit.
  m_EnemyList.clear();
  Crit = false;
  BaseObj::Idle();
  if (particle) particle->Play();
}

void Bullet::AddUpdate() {
  FrameBase::AddfixeUpdate(this);
  in_play_.push_back(this);
}

void Bullet::Exit() {
  // A second call does nothing, so a shot is handed back once per flight.
  if (exit) return;
  region = nullptr;
  std::erase(in_play_, this);
  FrameBase::RemovefixeUpdate(this);
  BaseObj::Exit();
}

// Exit takes the shot out of in_play_, which would upset an iterator; taking the last one each
// time avoids that.
void Bullet::ExitAll() {
  while (!in_play_.empty()) in_play_.back()->Exit();
}

void Bullet::SetCrit(const CritRoll& roll) {
  Crit = roll.Critical();
  CritValue = roll.factor;
}

void Bullet::SetRange(float distance) {
  movespeed = cfgSpeed;
  // Range becomes flight time: 10 units at speed 20 last 0.5 seconds. Without speed the shot ends
  // at its first update.
  lifetime = movespeed > 0 ? distance / movespeed : 0;
  region = LocateShot(*this, region);
  // Tests the starting point too, so an enemy right at the muzzle is struck before the first move.
  hitenemy();
}

void Bullet::Update() {
  if (!Flying()) return;
  lifetime -= Clock::kFixedStep;
  UpdatePos();
  if (lifetime < 0) {
    EndOfRange();
  } else {
    CheckEnemy();
  }
  // Either branch may have ended the shot, and one that is gone must not hit a wall as well.
  if (Flying()) CheckGrounded();
}

void Bullet::CheckGrounded() {
  if (ObstacleAhead(node().Position(), probe_, movespeed)) HitObstacle();
}

void Bullet::UpdatePos() {
  node().SetPosition(node().Position() + node().Forward() * movespeed * Clock::kFixedStep);
  region = LocateShot(*this, region);
}

void Bullet::hitenemy() {
  for (size_t i = Leaf().size(); i-- > 0;) {
    // A strike can shorten the list, so its size is read again. If six enemies shrink to three at
    // index 5, indices 4 and 3 are skipped and the walk resumes at 2.
    if (i >= Leaf().size()) continue;
    EnemyObj& enemy = *Leaf()[i];
    if (!Touches(enemy) || AlreadyHit(enemy)) continue;
    m_EnemyList.emplace_back(enemy);
    PlayFx(enemy);
    EnemyHurt(enemy);
    // The count is the number of enemies a shot may hit: at 1 it ends with the first, at 3 with
    // the third.
    if (--m_AtkPenetrateCount <= 0) return Exit();
  }
}

void Bullet::HitObstacle() {
  PlayWallFx();
  Exit();
}

void Bullet::EnemyHurt(EnemyObj& enemy) { Strike(enemy, atkMul * HeroAttack()); }

void Bullet::Strike(EnemyObj& enemy, float base) const {
  if (enemy.exit) return;
  enemy.BeatBack(_dir, repel);
  HurtEnemy(enemy, BoostedDamage(base, CritValue), Crit);
}

std::span<EnemyObj* const> Bullet::Leaf() const {
  if (!region) return {};
  return region->enemyObjs;
}

std::vector<EnemyObj*> Bullet::EnemiesWithin(float radius) const {
  std::vector<EnemyObj*> found;
  SpaceManager::GetRectEnemies(node().Position(), radius, found);
  return found;
}

bool Bullet::Touches(const EnemyObj& enemy) const {
  // Height is ignored, and the shot counts as a point against the enemy's radius.
  return Length(Flat(enemy.Position() - node().Position())) < enemy.radius;
}

EnemyObj* Bullet::FirstTouched() const {
  const auto leaf = Leaf();
  const auto found = std::find_if(leaf.rbegin(), leaf.rend(), [this](EnemyObj* enemy) { return Touches(*enemy); });
  return found == leaf.rend() ? nullptr : *found;
}

bool Bullet::AlreadyHit(const EnemyObj& enemy) const {
  return std::find(m_EnemyList.begin(), m_EnemyList.end(), &enemy) != m_EnemyList.end();
}

float Bullet::DistanceTo(const EnemyObj& enemy) const { return Distance(enemy.Position(), node().Position()); }

void Bullet::PlayFx(EnemyObj& target, float seconds) const { BulletFx::ShowOn(target, bulletIndex, seconds); }

void Bullet::PlayWallFx() const {
  SoundCore::Play(SoundEnum::voice_wallhit);
  BulletFx::ShowAt(BaseObjType::bulletWallFx, bulletIndex, node().Position(), kWallFxSeconds);
}

void Bullet::PlaySpecialFx(int number, const Vec3& position, float seconds, float spread) const {
  auto* effect = PoolManager::GetObj<BaseEffectFx>(BaseObjType::bulletSpecialFx, bulletIndex, number);
  if (!effect) return;
  effect->node().SetLocalScale({spread, 1, spread});
  effect->Play(seconds, position);
}

bool Bullet::RunsOut(float& seconds_left) {
  seconds_left -= Clock::kFixedStep;
  // Repeated subtraction leaves a rest: five steps of 0.02 may not bring 0.1 to exactly 0, and
  // without the slack a sixth would be needed.
  return seconds_left <= kTimerSlack;
}

void PulsingBullet::Update() {
  if (!Flying()) return;
  // Counted down first, because Bullet::Update reaches CheckEnemy, which reads it.
  curAtkSpan -= Clock::kFixedStep;
  Bullet::Update();
}

void PulsingBullet::CheckEnemy() {
  if (curAtkSpan > kTimerSlack) return;
  // Adding rather than assigning keeps the overshoot: -0.01 with a span of 0.25 gives 0.24, so
  // pulses do not drift.
  curAtkSpan += atkSpan;
  hitenemy();
}

bool ObstacleAhead(const Vec3& position, const Vec3& direction, float speed) {
  if (Config::IsEndless()) return false;
  // The ray is as long as one step of travel, so a wall is noticed before the shot passes through
  // it.
  const auto hit = Physics::Ray(position, direction, Clock::kFixedStep * speed);
  return hit && hit->node->Tag() == ObjTag::Collide;
}

Region* LocateShot(BaseObj& shot, Region* old) {
  // The spatial index works in the space of m_MN, so world positions are converted first.
  const Vec3 local = PlayerCtrl::m_MN->ToLocal(shot.node().Position());
  return SpaceManager::AddReionChild(local, shot, RegionChildType::Bullet, old);
}

}  // namespace game

/*
 * Moves a hammer through a cycle of legs: to an enemy, a rebound upward, then back to the circle
 * round the hero. Two flags drive Update: canStartAtk lets StartAtk choose the next leg, and
 * isMoving runs UpdateMove along the present one. Begin sets a leg's kind, end and clock.
 * InitBulletHammer has to come before the first strike, which calls the callback stored there.
 */
#include "game/battle/player/projectiles/bullet_hammer.h"

#include "engine/scene/scenes.h"
#include "game/battle/enemies/enemy_obj.h"
#include "game/battle/player/player_controller.h"
#include "game/battle/player/player_ctrl.h"
#include "game/battle/player/player_data.h"
#include "game/battle/roguelike/cards/rogue_manager.h"

namespace game {
namespace {

constexpr float kOrbitRadius = 3;
constexpr float kOrbitHeight = 0.5f;
constexpr float kReboundHeight = 2;
constexpr float kArcCentreDepth = 5;
constexpr float kArrivalDistance = 0.3f;

// The point that far along an arc which bulges upward between the two ends.
Vec3 AlongArc(const Vec3& from, const Vec3& to, float t) {
  if (t >= 1) return to;
  const Vec3 centre = (from + to) / 2.0f - kAxisY * kArcCentreDepth;
  const Vec3 start = from - centre;
  const Vec3 end = to - centre;
  const Quat turn = Mix(Quat(1, 0, 0, 0), RotationBetween(start, end), t);
  return centre + turn * Normalized(start) * Mix(Length(start), Length(end), t);
}

}  // namespace

void BulletHammer::Idle() {
  isMoving = false;
  canStartAtk = true;
  Bullet::Idle();
}

void BulletHammer::InitBulletHammer(Callback<> after_strike, int slot) {
  actAtkEnd = std::move(after_strike);
  slot_ = slot;
}

void BulletHammer::Update() {
  if (canStartAtk) StartAtk();
  if (moveType == Flight::kToEnemy && !enemyObj) SetMoveToAtkBackStep();
  if (isMoving) {
    UpdateMove();
  } else {
    node().SetRotation(Quat(1, 0, 0, 0));
    node().SetPosition(GetRotatePos());
  }
}

Vec3 BulletHammer::GetRotatePos() const {
  // One turn a second: at 0.25 s, slot 2 with a rotateAngle of 36 stands at 90 + 72 = 162 degrees.
  const auto turned = static_cast<float>(std::fmod(Scenes::SinceLoaded(), 1) * 360);
  const Vec3 offset = FromYaw(turned + static_cast<float>(slot_ * rotateAngle)) * Vec3(0, 0, -kOrbitRadius);
  return Flat(PlayerCtrl::playcontarl_->m_Pos->Position() + offset) + kAxisY * kOrbitHeight;
}

Take<EnemyObj> BulletHammer::GetTraget() const {
  if (!PlayerCtrl::OnFire || canAtkEnemys.empty()) return nullptr;
  // With three enemies, slots 0 to 2 take one each and the higher slots share the first.
  return At(canAtkEnemys, slot_ < Count(canAtkEnemys) ? slot_ : 0);
}

void BulletHammer::StartAtk() {
  enemyObj = GetTraget();
  if (PlayerData::CurrentAmmoCount > 0 && enemyObj) {
    canStartAtk = false;
    isMoving = true;
    Begin(Flight::kToEnemy, enemyObj->Position());
  } else if (moveType == Flight::kRebound) {
    // canStartAtk stays true on this leg, so a hammer on its way back can still turn to a new
    // enemy.
    isMoving = true;
    Begin(Flight::kToCircle, GetRotatePos());
  }
}

void BulletHammer::Begin(Flight flight, const Vec3& to) {
  moveType = flight;
  destination = to;
  moveTime = 0;
}

void BulletHammer::SetMoveToAtkBackStep() {
  enemyObj = nullptr;
  Begin(Flight::kRebound, node().Position() + kAxisY * kReboundHeight);
}

float BulletHammer::Progress() const {
  // A result of 1 makes AlongArc return the destination itself, so the leg is covered in one step;
  // this also avoids dividing by zero.
  return PlayerCtrl::inAngry || PlayerData::CurrentSpeedAtk <= 0 ? 1 : moveTime / PlayerData::CurrentSpeedAtk;
}

void BulletHammer::UpdateMove() {
  moveTime += Clock::kFixedStep;
  // The arc starts anew from the present position, so each step covers a growing share of what is
  // left: with a CurrentSpeedAtk of 1, half of it at 0.5 s.
  node().SetPosition(AlongArc(node().Position(), destination, Progress()));
  node().FaceToward(destination);
  if (moveType == Flight::kToEnemy) {
    CheckAtk();
  } else if (Distance(node().Position(), destination) < kArrivalDistance) {
    isMoving = false;
    canStartAtk = true;
  }
  if (moveType == Flight::kToCircle) destination = GetRotatePos();
  // CheckAtk may just have begun the rebound, whose end must stay fixed, so the leg is tested
  // again.
  if (moveType == Flight::kToEnemy && enemyObj) destination = enemyObj->Position();
}

void BulletHammer::CheckAtk() {
  EnemyObj& target = *enemyObj;
  if (DistanceTo(target) >= target.radius || PlayerData::CurrentAmmoCount <= 0) return;
  RogueManager::AtkCountRogue();
  SetCrit(CritRoll::Draw());
  PlayFx(target);
  EnemyHurt(target);
  SetMoveToAtkBackStep();
  actAtkEnd();
}

}  // namespace game

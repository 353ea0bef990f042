// The hero's plain shot, and the base of all others: it flies straight and hurts what it touches in its own leaf.
#pragma once

#include <span>

#include "game/battle/player/hit_rules.h"
#include "game/common.h"
#include "game/framework/base_obj.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class EnemyObj;
struct Region;

// A launcher takes one, places it, sets the fields below and calls SetRange last, which may already end the flight.
class Bullet : public BaseObj {
 public:
  void Bind() override;
  void Idle() override;
  // Ends it at once, whatever it is doing.
  void Exit() override;
  void AddUpdate() override;
  void Update() override;

  // Ends every shot that is out.
  static void ExitAll();

  virtual void SetRange(float distance);
  void SetCrit(const CritRoll& roll);
  // The direction and strength of its knock-back.
  void SetDir(const Vec3& direction) { _dir = direction; }
  void SetRepel(float strength) { repel = strength; }

  bool Crit = false;
  float CritValue = 1;
  int bulletIndex = 0;  // Its entry in the weapon's list, and so the key of its effects' pools.
  float atkMul = 1;
  float movespeed = 12;

 protected:
  static constexpr float kHitFxSeconds = 0.3f;

  // What a step of flight can come to.
  virtual void CheckEnemy() { hitenemy(); }
  virtual void hitenemy();
  virtual void EndOfRange() { Exit(); }
  virtual void HitObstacle();
  // False once it has stopped for good, though it may still be out.
  virtual bool Flying() const { return !exit; }

  virtual void EnemyHurt(EnemyObj& enemy);
  // Knocks the enemy back and hurts it for `base`, plus the drone's bonus, times the crit factor.
  void Strike(EnemyObj& enemy, float base) const;

  // Hurting an enemy can change this list.
  std::span<EnemyObj* const> Leaf() const;
  std::vector<EnemyObj*> EnemiesWithin(float radius) const;
  bool Touches(const EnemyObj& enemy) const;
  EnemyObj* FirstTouched() const;
  bool AlreadyHit(const EnemyObj& enemy) const;
  float DistanceTo(const EnemyObj& enemy) const;

  void PlayFx(EnemyObj& target, float seconds = kHitFxSeconds) const;
  void PlayWallFx() const;
  // Plays the entry's special effect of that number; `spread` scales it along the ground.
  void PlaySpecialFx(int number, const Vec3& position, float seconds, float spread = 1) const;

  // Counts a timer down by one fixed step; true once it has run out.
  static bool RunsOut(float& seconds_left);

  double lifetime = 0;
  float repel = 0;
  Vec3 _dir{0};
  std::vector<Take<EnemyObj>> m_EnemyList;  // Those that this flight has hit.

 private:
  void UpdatePos();
  void CheckGrounded();

  static inline std::vector<Bullet*> in_play_;

  Ref<ParticleSystem> particle;
  float cfgSpeed = 0;
  int m_AtkPenetrateCount = 1;
  Region* region = nullptr;
  Vec3 probe_{0};  // Obstacles are felt for along the stick's last direction, not along the flight.
};

// A shot that hurts what is near it at launch and then at a steady beat, which carries over from flight to flight.
class PulsingBullet : public Bullet {
 public:
  void Update() override;

 protected:
  explicit PulsingBullet(float period) : atkSpan(period) {}

 private:
  void CheckEnemy() override;

  float atkSpan;
  float curAtkSpan = 0;
};

// True when an obstacle lies within one fixed step at that speed. In the endless mode obstacles never stop a shot.
bool ObstacleAhead(const Vec3& position, const Vec3& direction, float speed);
// The leaf of the spatial index that a shot is in; null outside the index.
Region* LocateShot(BaseObj& shot, Region* old);

}  // namespace game

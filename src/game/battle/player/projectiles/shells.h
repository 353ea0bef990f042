// Shots that act on an area once they touch an enemy, meet an obstacle or end their flight.
#pragma once

#include "game/battle/player/projectiles/bullet.h"

namespace game {

class Shell : public Bullet {
 public:
  void Idle() override;
  void Update() override;

 protected:
  // At most once a flight.
  virtual void Land() = 0;
  // Each fixed step from then on.
  virtual void Linger() {}
  void HitObstacle() override { Trigger(); }

 private:
  void hitenemy() override;
  void EndOfRange() override { Trigger(); }
  bool Flying() const override { return !exit && !landed_; }
  void Trigger();

  bool landed_ = false;
};

// Explodes at once.
class GrenadeBullet : public Shell {
 private:
  void Land() override;
  void HitObstacle() override;
};

// The rail gun's shell: it marks the ground, and the blast follows after a fuse.
class Bullet22 : public Shell {
 private:
  void Land() override;
  void Linger() override;
  void Blast();

  float fuse_ = 0;
};

// The acid shell: it leaves a pool that hurts at a steady beat.
class Bullet23 : public Shell {
 public:
  void Idle() override;

 private:
  void Land() override;
  void Linger() override;
  void SpanAtk();

  float atkRadius = 0;
  float defAtkSpan = 0;
  float curAtkSpan = 0;
  float curAcidLiquorExistTime = 0;
  float curExplodeTime = 0;
};

}  // namespace game

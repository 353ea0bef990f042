// Shots that pass through the crowd and act on everything near their path.
#pragma once

#include "game/battle/player/projectiles/bullet.h"

namespace game {

// The black hole: it drags along what it catches and, with a card, bursts where it ends.
class StarShotgunHoleBullet : public PulsingBullet {
 public:
  StarShotgunHoleBullet() : PulsingBullet(0.1f) {}

  void Idle() override;
  void Exit() override;
  void Update() override;

 private:
  void hitenemy() override;
  void EndOfRange() override { BlackHoleExplode(); }
  void HitObstacle() override;
  bool Flying() const override { return !exit && !isExploding; }
  void EnemyHurt(EnemyObj& enemy) override;
  void BlackHoleExplode();
  void Burst();

  bool isExploding = false;
  float fuse_ = 0;
};

// The wave: it hurts and stuns each enemy once and, with a card, heals the hero for its kills.
class FlowBullet : public Bullet {
 public:
  void Idle() override;
  void Exit() override;

 private:
  void hitenemy() override;

  float vertigoTime = 1;
  int killNum = 0;
};

}  // namespace game

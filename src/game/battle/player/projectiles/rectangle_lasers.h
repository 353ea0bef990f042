// Beams that stand for half a second and hurt, once, every enemy in the rectangle ahead of them.
#pragma once

#include "game/battle/player/projectiles/bullet.h"

namespace game {

class CommonLaserBullet : public Bullet {
 public:
  void Idle() override;
  void Update() override;
  // The length is the class's own.
  void SetRange(float distance) override;

 protected:
  explicit CommonLaserBullet(float length = 13) : length_(length) {}

 private:
  void hitenemy() override;

  float length_;
  bool isAtked = false;
};

// The rift beam: leaves any status, and may swallow an enemy that already has one.
class Bullet19 : public CommonLaserBullet {
 private:
  void EnemyHurt(EnemyObj& enemy) override;
};

// The curse beam.
class Bullet20 : public CommonLaserBullet {
 public:
  Bullet20() : CommonLaserBullet(14) {}

 private:
  void EnemyHurt(EnemyObj& enemy) override;
};

// The moon beam, which stuns.
class StarShotgunLaserBullet : public CommonLaserBullet {
 private:
  void EnemyHurt(EnemyObj& enemy) override;
};

}  // namespace game

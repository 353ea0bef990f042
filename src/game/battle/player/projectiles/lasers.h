// The shots of the two laser guns.
#pragma once

#include "game/battle/player/projectiles/bullet.h"

namespace engine {
class Renderer;
}

namespace game {

// Stands for a second and, soon after it appears, hurts the enemies that either of its two edges crosses.
class LaserBullet : public Bullet {
 public:
  void Idle() override;
  void Update() override;
  void SetRange(float distance) override;

 private:
  void HitEnemy();

  float range = 0;
  bool hit = false;
};

// Drifts through the crowd, hurting all near it again and again, and fades where its flight ends.
class BallLaserBullet : public PulsingBullet {
 public:
  BallLaserBullet() : PulsingBullet(0.08f) {}

  void Bind() override;
  void Idle() override;

 private:
  struct Glow {
    Ref<Renderer> renderer;
    Color colour;
  };

  void hitenemy() override;
  void EndOfRange() override;
  bool Flying() const override { return !exit && isAwake; }

  std::vector<Glow> glows_;
  bool isAwake = true;
};

}  // namespace game

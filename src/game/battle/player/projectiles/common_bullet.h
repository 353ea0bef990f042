// The drone's shot: a fixed damage to the first enemy that it touches.
#pragma once

#include "game/common.h"
#include "game/framework/base_obj.h"

namespace game {

struct Region;

// It flies along its node's forward axis.
class CommonBullet : public BaseObj {
 public:
  void Idle() override;
  void Exit() override;
  void AddUpdate() override;
  void Update() override;

  void SetRange(float range, float speed);
  // Of the knock-back, and of the probe for obstacles.
  void SetDir(const Vec3& direction) { dir = direction; }
  void SetRepel(float strength) { repel = strength; }
  void SetAtk(int damage) { atk = damage; }

 private:
  void hitenemy();
  void PlayFx(int effect) const;

  Vec3 dir{0};
  float repel = 0;
  float movespeed = 12;
  double lifetime = 0;
  int atk = 0;
  Region* region = nullptr;
};

}  // namespace game

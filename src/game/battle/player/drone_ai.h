// A companion for scenes to place: it hovers over the hero, faces as he does and fires plain shots, paused or not.
#pragma once

#include "game/common.h"
#include "game/framework/obj_pool.h"

namespace game {

class DroneAI : public Component {
 public:
  void Describe(Fields& fields) override;
  void Fire();

 private:
  void OnCreate() override;
  void OnFrame() override;
  void OnDestroy() override { bulletPool.Destroy(); }

  float hight = 3;
  float firedelay = 1;
  float speed = 2;
  float bulletmove = 15;
  Vec3 euler{15, -30, 0};  // Turns each shot from the drone's facing.

  Ref<Node> target;
  ObjPool bulletPool;
  float until_shot_ = 0;
};

}  // namespace game

// The drone that hovers beside the hero and shoots at the nearest enemy.
#pragma once

#include "game/common.h"
#include "game/framework/base_obj.h"

namespace engine {
class ParticleSystem;
}  // namespace engine

namespace game {

class EnemyObj;

class BulletsFireControl : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnCreate() override { Hover(); }
  void OnFrame() override;

  void Hover() const;
  EnemyObj* FindTarget() const;
  void Aim();
  void Shoot();

  Ref<Node> m_Down;  // The part that turns.
  Ref<Node> m_Tra;   // Its muzzle.
  Ref<ParticleSystem> m_MuzzleFx;

  float m_AtkTime = 0;  // Seconds to the next shot.
  Take<EnemyObj> m_EnemyObj;
  bool m_CanFire = false;
};

}  // namespace game

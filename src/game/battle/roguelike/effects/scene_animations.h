// Two components with which a scene can drive its own animations and particles.
#pragma once

#include "game/common.h"

namespace engine {
class ParticleSystem;
struct AnimatorController;
}  // namespace engine

namespace game {

// Restarts its "fire" animation once a second, but only while the battle's camera sees it.
class ModelHide : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnCreate() override;
  void OnFrame() override;

  Asset<AnimatorController> ac;
  float timecheck = 1;
};

// Lets an animation's event play a particle system.
class AniEvent : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  Ref<ParticleSystem> particle;
};

}  // namespace game

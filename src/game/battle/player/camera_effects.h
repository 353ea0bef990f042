// What a level puts on its camera: a visibility test, a shake for explosions and a pulse for rage.
#pragma once

#include "game/common.h"

namespace game {

class CameraTaget : public Component {
 public:
  // False while no level has a camera.
  static bool CheckInView(const Vec3& world_position);
  bool IsInView(const Vec3& world_position) const;

 private:
  void OnCreate() override { cameraTaget = this; }

  static inline Ref<CameraTaget> cameraTaget;
};

// Jitters the viewport's left and bottom edges.
class ShakeCamera : public Component {
 public:
  void Describe(Fields& fields) override;

  // Both are ignored until the last shake's cool-down is over.
  void HeavyExplosionShake() { ExplosionShake(3); }
  void SlightExplosionShake() { ExplosionShake(2); }
  void Shake();

  bool isshakeCamera = false;

 private:
  void OnCreate() override;
  void OnStart() override { Rearm(); }
  void OnFrame() override;

  void ExplosionShake(float level);
  void Rearm();
  void SetEdges(float left, float bottom) const;

  float shakeLevel = 3;
  float setShakeTime = 0.2f;
  float shakeFps = 45;
  float time_left_ = 0;
  float since_jitter_ = 0;
  float cool_down_ = 0;
};

// Bends the lens and fringes the colours, rising and falling over two seconds.
class PostProcess : public Component {
 public:
  void Begin() { elapsed_ = 0; }
  void End();

 private:
  void OnStart() override;
  void OnFrame() override;
  void SetStrength(float strength) const;

  std::optional<float> elapsed_;
};

}  // namespace game

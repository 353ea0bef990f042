// Pooled visuals that play for a time and then return by themselves. Hold one as a Take: it may have ended.
#pragma once

#include "game/common.h"
#include "game/framework/base_obj.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class EnemyObj;

// Stays where it was put. Its time and its particles stand still during a pause.
class BaseEffectFx : public BaseObj {
 public:
  static constexpr float kEndless = -1;

  void Bind() override;
  void Exit() override;
  void Update() override;

  // Takes the target's yaw too. With no target it plays where it is.
  virtual void Play(float lifeTime, Node* target, const Vec3& offset = Vec3(0));
  virtual void Play(float lifeTime, const Vec3& targetPos, const Vec3& offset = Vec3(0));
  void ResetLifeTime(float time) { liftTime = time; }
  void ResetParticleSystem();
  void Pause();
  void Resume();

 protected:
  void CountDown();

  float liftTime = 0;
  bool isStart = false;
  std::vector<Ref<ParticleSystem>> particleSystems;

 private:
  void Start(float lifeTime);
};

using AsyncEffectFx = BaseEffectFx;

// Follows its target.
class SyncEffectFx : public BaseEffectFx {
 public:
  void Exit() override;
  void Update() override;
  void Play(float lifeTime, Node* target, const Vec3& offset = Vec3(0)) override;
  void Play(float lifeTime, const Vec3& targetPos, const Vec3& offset = Vec3(0)) override;

 private:
  Ref<Node> target_;
  Vec3 offset_{0};
};

// Lasts half the time that it is played for, and its particles run on through a pause but stop when it ends.
class AniEffectFx : public BaseEffectFx {
 public:
  void Bind() override;
  void Exit() override;
  void Update() override;
};

// A spark of rage that flies to the hero.
class AngryFx : public BaseObj {
 public:
  void Idle() override;
  void Exit() override;
  void Update() override;

 private:
  bool InPlay() const;

  float lifttime = 0;
};

// A line between two enemies. The end of one that dies stays where it was.
class LineRenderFx : public BaseObj {
 public:
  void Exit() override;
  void Update() override;
  void Play(float lifeTime, EnemyObj& target, EnemyObj& deployer);

 private:
  void SetLineRender();

  float liftTime = 0;
  Take<EnemyObj> target_;
  Take<EnemyObj> deployer_;
  Vec3 from_{0};
  Vec3 to_{0};
};

// Stretches the node's line from a point to the feet of another, and puts the node between them.
void StretchLine(Node& line, const Vec3& from, const Vec3& to);

}  // namespace game

// What an enemy's attack shows or throws, and the player-like boss's ball and beam.
#pragma once

#include "game/common.h"
#include "game/framework/base_obj.h"

namespace engine {
class ParticleSystem;
}  // namespace engine

namespace game {

class EnemyObj;

// To fire one: set the deployer, the pose and the range, then call SetMoveSpeed.
class EnemyBullet : public BaseObj {
 public:
  // The attack type that flies and hurts. Any other only shows where it was put.
  static constexpr int kFlying = 2;

  void Bind() override;
  void Idle() override;
  void Exit() override;
  void AddUpdate() override;
  void Update() override;

  void SetMoveSpeed(int at, double speed, int64_t atk);
  // Where it looks for obstacles. It flies along its own forward axis.
  void SetDir(const Vec3& d) { _dir = d; }
  // Puts it out of sight for the rest of its life.
  void Push();

  Ref<ParticleSystem> particle;
  Ref<EnemyObj> deployer;
  float range = 0;
  bool isC = false;  // Passes obstacles.

 protected:
  void HurtPlayer() const;
  bool MeetsObstacle(const Vec3& direction, float distance) const;
  void Advance() const;

  float movespeed = 0;
  float lefttime = 2;

 private:
  void Fly();

  int atktype = 0;
  int64_t atkvalue = 0;
  float spwantime = 0;
  Vec3 _dir{0};
};

// A slow ball that hurts for as long as it touches the player, and fades at the end of its range.
class EnemyBallLaserBullet : public EnemyBullet {
 public:
  void Bind() override;
  void Idle() override;
  void Update() override;

 private:
  struct Tint {
    Ref<ParticleSystem> system;
    Color color;
  };

  void FadeOut();

  std::vector<Tint> tints_;
  float curAtkSpan = 0;
  bool isAwake = true;
};

// A beam that the boss carries, sweeps and ends.
class EnemyLaserBullet : public EnemyBullet {
 public:
  void Exit() override;
  void Update() override;

 private:
  float m_UpdateTime = 0;
};

}  // namespace game

// One thrown hammer: it circles the hero and darts at enemies until the weapon calls it back.
#pragma once

#include "game/battle/player/projectiles/bullet.h"

namespace game {

class BulletHammer : public Bullet {
 public:
  // The weapon keeps these up to date: the degrees between neighbours, and the enemies in range, nearest first.
  static inline int rotateAngle = 36;
  static inline std::vector<Take<EnemyObj>> canAtkEnemys;

  void Idle() override;
  void Update() override;

  // `slot` is its place on the circle and in the list of enemies.
  void InitBulletHammer(Callback<> after_strike, int slot);

 private:
  enum class Flight { kToEnemy, kRebound, kToCircle };

  Vec3 GetRotatePos() const;
  Take<EnemyObj> GetTraget() const;
  void StartAtk();
  void Begin(Flight flight, const Vec3& to);
  void SetMoveToAtkBackStep();
  void UpdateMove();
  float Progress() const;
  void CheckAtk();

  Callback<> actAtkEnd;
  int slot_ = 0;
  Take<EnemyObj> enemyObj;
  Flight moveType = Flight::kToEnemy;
  Vec3 destination{0};
  float moveTime = 0;
  bool isMoving = false;
  bool canStartAtk = true;
};

}  // namespace game

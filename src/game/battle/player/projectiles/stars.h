// The star that bursts into a ring of little ones, which are the next entry in the weapon's list.
#pragma once

#include "game/battle/player/projectiles/bullet.h"

namespace game {

class Bullet24 : public Bullet {
 private:
  void hitenemy() override;
  void EndOfRange() override { SplitStar(nullptr); }
  void HitObstacle() override { SplitStar(nullptr); }
  void SplitStar(const Take<EnemyObj>& struck);
};

// A little star. In rage, with a card, it explodes wherever it ends.
class Bullet25 : public Bullet {
 public:
  void Idle() override;
  // The distance is its row's own.
  void SetRange(float distance) override;

  Take<EnemyObj> ignoreEnemy;

 private:
  void hitenemy() override;
  void EndOfRange() override { EndFlight(); }
  void HitObstacle() override;
  // Not part of Exit, which a reset or a change of weapon also calls.
  void EndFlight();
  void Explode() const;
};

}  // namespace game

// Shots that fly like the plain one and differ only in what their hit does.
#pragma once

#include "game/battle/player/projectiles/bullet.h"

namespace game {

// Ignites, makes the burning fragile, and may shatter the fragile.
class FireShotgunBullet : public Bullet {
 private:
  void EnemyHurt(EnemyObj& enemy) override;
  void CheckInstantKill(EnemyObj& enemy) const;
};

// Ignites.
class StarShotgunSunBullet : public Bullet {
 private:
  void EnemyHurt(EnemyObj& enemy) override;
};

// The ice shard: frosts, freezes the frosted, and may shatter the frozen.
class Bullet26 : public Bullet {
 private:
  void EnemyHurt(EnemyObj& enemy) override;
  static bool CanInstantDie(const EnemyObj& enemy);
};

}  // namespace game

// The dice and the sums that all of the hero's weapons and projectiles share.
#pragma once

#include "game/common.h"

namespace game {

class EnemyObj;

// One draw for a volley, a swing or a strike.
struct CritRoll {
  static CritRoll Draw();
  // By the crit chance at the time of asking, which a card may have changed since the draw.
  bool Critical() const;

  float draw = 1;
  float factor = 1;
};

// True with the given chance in percent.
bool RollPercent(float chance);

// What the drone's card adds to each of the hero's hits; 0 without it.
double DroneBonus();
// `base` times the crit factor, rounded.
int PlainDamage(float base, float crit_factor);
// The same, with the drone's bonus added ahead of the factor.
int BoostedDamage(float base, float crit_factor);
// The hero's attack, for single-precision sums.
float HeroAttack();

// An ordinary hit: with its sound, and no damage tag. True when the enemy has no life left.
bool HurtEnemy(EnemyObj& enemy, int damage, bool critical);

}  // namespace game

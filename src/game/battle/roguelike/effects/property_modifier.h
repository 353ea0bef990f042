// The changes that skills and buffs make to an enemy or the player. A negated value undoes a change.
#pragma once

namespace game {

class EnemyObj;

class PropertyModifier {
 public:
  static void EMultMoveSpeed(EnemyObj& enemy, float mul);
};

}  // namespace game

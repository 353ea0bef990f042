#include "game/battle/roguelike/effects/property_modifier.h"

#include "game/battle/enemies/enemy_obj.h"

namespace game {

// TODO: the other property codes.
void PropertyModifier::EMultMoveSpeed(EnemyObj& enemy, float mul) {
  enemy.m_MoveSpeed = mul >= 0 ? enemy.m_MoveSpeed * mul : enemy.m_MoveSpeed / -mul;
  enemy.SycnMoveSpeed();
}

}  // namespace game

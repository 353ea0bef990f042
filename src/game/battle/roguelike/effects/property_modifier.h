// The changes that skills and buffs make to an enemy or the player. A negated value undoes a change.
#pragma once

#include <string_view>
#include <vector>

namespace game {

class EnemyObj;

enum class ModifyType {
  None,
  MultAtkRange,
  MultAtkTime,
  MultMoveSpeed,
  AddAtkRange,
  AddAtkTime,
  AddMoveSpeed,
  AddHp,
  Die,
  CurseAtk,
  AddFragileAtk,
  AddBedevilBuff,
  Freeze,
};

struct PropertyChange {
  // From a table's cell of codes and its cell of values.
  static std::vector<PropertyChange> Parse(std::string_view codes, std::string_view values);

  ModifyType type;
  float value;
};

class PropertyModifier {
 public:
  static void ModifyEnemyProperty(ModifyType type, EnemyObj& enemy, float modifyValue);
  // Only AddHp acts on the player.
  static void ModifyPlayerProperty(ModifyType type, float modifyValue);

  static void EMultMoveSpeed(EnemyObj& enemy, float mul);
  // Damage as a multiple of the hero's attack.
  static void EMultAdversePartyAtk(EnemyObj& enemy, float modifyValue);

 private:
  static void EMultAtkTime(EnemyObj& enemy, float mul);
  static void EAddMoveSpeed(EnemyObj& enemy, float add);
  static void ECurseAtk(EnemyObj& enemy, float modifyValue);
  static void EAddBedevil(EnemyObj& enemy, float modifyValue);
  static void EFreeze(EnemyObj& enemy, float modifyValue);
};

}  // namespace game

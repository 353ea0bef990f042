/*
 * Applies one change, a kind with an amount, to an enemy or to the hero. Parse pairs two table
 * cells into a list of such changes, and ModifyEnemyProperty sends each kind either straight to a
 * field of the enemy or to a helper that also adjusts its animation, movement or death. The sign
 * of the amount carries meaning: the multiplying kinds divide by a negative factor, while the
 * holding kinds let the enemy go at zero or below.
 */
#include "game/battle/roguelike/effects/property_modifier.h"

#include "game/battle/enemies/enemy_obj.h"
#include "game/battle/player/hit_rules.h"
#include "game/battle/player/player_controller.h"
#include "game/battle/player/player_ctrl.h"
#include "game/battle/roguelike/cards/rogue_manager.h"
#include "game/battle/roguelike/effects/effect_cfg_util.h"

namespace game {
namespace {

// A negative factor divides.
template <class Real>
Real Scaled(Real value, float factor) {
  // A factor of 1.5 turns 2 into 3, and -1.5 then turns 3 back into 2. Zero takes the first
  // branch, so nothing is ever divided by zero.
  return factor >= 0 ? value * factor : value / -factor;
}

// Letting go only switches running back on; it picks no animation.
void HoldStill(EnemyObj& enemy, bool held) {
  enemy.SetRun(!held);
  if (held) enemy.PlayWaitAni();
}

}  // namespace

std::vector<PropertyChange> PropertyChange::Parse(std::string_view codes, std::string_view values) {
  const std::vector<float> amounts = EffectCfgUtil::ConvertStrArrayToFloat(values);
  std::vector<PropertyChange> changes;
  for (const int code : EffectCfgUtil::ConvertStrArrayToInt(codes)) {
    // Count(changes) is the number built so far and so the index of this code's amount: the third
    // code takes the third value. The codes set the length, and surplus values are ignored.
    changes.push_back({static_cast<ModifyType>(code), At(amounts, Count(changes))});
  }
  return changes;
}

void PropertyModifier::ModifyEnemyProperty(ModifyType type, EnemyObj& enemy, float modifyValue) {
  switch (type) {
    case ModifyType::MultAtkRange:
      enemy.AtkRange = Scaled(enemy.AtkRange, modifyValue);
      break;
    case ModifyType::MultAtkTime:
      return EMultAtkTime(enemy, modifyValue);
    case ModifyType::MultMoveSpeed:
      return EMultMoveSpeed(enemy, modifyValue);
    case ModifyType::AddAtkRange:
      enemy.AtkRange += modifyValue;
      break;
    case ModifyType::AddAtkTime:
      enemy.atkspeed += modifyValue;
      break;
    case ModifyType::AddMoveSpeed:
      return EAddMoveSpeed(enemy, modifyValue);
    case ModifyType::AddHp:
      return enemy.AddHp(Trunc(modifyValue));
    case ModifyType::Die:
      return enemy.Die();
    case ModifyType::CurseAtk:
      return ECurseAtk(enemy, modifyValue);
    case ModifyType::AddFragileAtk:
      enemy.fragileAddAtk += modifyValue;
      break;
    case ModifyType::AddBedevilBuff:
      return EAddBedevil(enemy, modifyValue);
    case ModifyType::Freeze:
      return EFreeze(enemy, modifyValue);
    case ModifyType::None:
      break;
  }
}

void PropertyModifier::ModifyPlayerProperty(ModifyType type, float modifyValue) {
  if (type == ModifyType::AddHp) PlayerCtrl::playcontarl_->AddHP(modifyValue);
}

void PropertyModifier::EMultAtkTime(EnemyObj& enemy, float mul) {
  enemy.atkspeed = Scaled(enemy.atkspeed, mul);
  // Passes the bare factor, not the new atkspeed: 2 goes on as 2, and -2 as 0.5.
  enemy.ChangeAtkAniSpeed(Scaled(1.0f, mul));
}

void PropertyModifier::EMultMoveSpeed(EnemyObj& enemy, float mul) {
  enemy.m_MoveSpeed = Scaled(enemy.m_MoveSpeed, mul);
  // Has to follow the write, so that it works from the new speed.
  enemy.SycnMoveSpeed();
}

void PropertyModifier::EAddMoveSpeed(EnemyObj& enemy, float add) {
  enemy.m_MoveSpeed += add;
  enemy.SycnMoveSpeed();
}

void PropertyModifier::EMultAdversePartyAtk(EnemyObj& enemy, float modifyValue) {
  // With an attack of 50, a value of 0.3 hits for 15.
  enemy.Hurt(RoundToInt(HeroAttack() * modifyValue), false, false, true);
}

void PropertyModifier::ECurseAtk(EnemyObj& enemy, float modifyValue) {
  // Leaving the dead out here means that the test after the hit is true only if this hit killed,
  // so an earlier death is not counted as a curse kill.
  if (enemy.die) return;
  // The bonus is added to the multiple, not multiplied with it: 0.2 on top of 0.5 hits for 0.7 of
  // the attack.
  EMultAdversePartyAtk(enemy, RogueManager::weaponCurseAddAtkPer + modifyValue);
  if (enemy.die) RogueManager::CurseKillRogue();
}

void PropertyModifier::EAddBedevil(EnemyObj& enemy, float modifyValue) {
  HoldStill(enemy, modifyValue > 0);
  // Stored, not added, so a later value replaces the earlier one.
  enemy.beDevilRotateSpe = modifyValue;
}

void PropertyModifier::EFreeze(EnemyObj& enemy, float modifyValue) {
  // Only the sign counts; the size of the value sets no duration here.
  enemy.inFreeze = modifyValue > 0;
  HoldStill(enemy, enemy.inFreeze);
}

}  // namespace game

// The player-like boss's sword: one spin, with the hits and the arc of the hero's fourth swing.
#pragma once

#include "game/battle/player/weapons/weapon_obj.h"
#include "game/common.h"

namespace game {

class EnemyObj;

class EnemySwordWeapon : public WeaponObj {
 public:
  static constexpr float kSpinSeconds = 1.5f;

  // `model` holds the spin effect.
  EnemySwordWeapon(EnemyObj& boss, Node& model);

  void Fire(int count) override;

 private:
  void HitTest() const;

  Ref<EnemyObj> owner;
  Ref<Node> spin_fx_;
};

}  // namespace game

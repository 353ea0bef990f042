// Drives the animator of the hero's body.
#pragma once

#include "game/common.h"

namespace engine {
class Animator;
}

namespace game {

enum class WeaponAniType { None, Gun, Melee, ChainHammer };

class PlayerAniManager {
 public:
  // Brings up the pair of layers that suits the weapon.
  void Init(Animator& animator, int weapon_id);

  void ChangeAtkSpe(float speed) const;
  // 0 ends the attack.
  void PlayAtkAni(int index) const;
  void PlayIdleAni() const { PlayRunAni(0); }
  void PlayRunAni(int index) const;
  void PlayBreakOutAni() const;
  void PlayDieAni() const;
  void PlayCatchAni(int index) const;
  void PlayRotateAni(int index) const;

 private:
  void SetAniLayer() const;

  Ref<Animator> animator_;
  WeaponAniType weapon_type_ = WeaponAniType::None;
};

// Sits beside the animator, for its clips' events to call.
class PlayerAniControl : public Component {
 public:
  void Describe(Fields& fields) override;
  void ChangeAniSetInt();
};

}  // namespace game

// Guns that keep the plain volley and differ in one small thing each.
#pragma once

#include "game/battle/player/weapons/weapon_obj.h"

namespace game {

// Flashes and sounds as it charges, not as it fires.
class LaserWeapon : public WeaponObj {
 private:
  void PreFireFx() override { PlayFX(); }
  void FireFx() override {}
};

// Comes with a chance to curse.
class CurseLaserGun : public WeaponObj {
 public:
  void Init(Node& model, int index, Node& player, Node& bullet_pos) override;
};

// Fires a wave with its last round, and all through a rage.
class FlowGun : public WeaponObj {
 public:
  void Fire(int count) override;

 private:
  int GetFireVoiceId() const override { return bulletIndex; }
};

// Fires sun pellets, then moon beams from half a magazine, and a black hole with its last round or in rage.
class StarShotgun : public WeaponObj {
 public:
  void Fire(int count) override;

 private:
  int GetFireVoiceId() const override { return bulletIndex; }
};

// Draws a weak or a strong kind of shot for each magazine.
class OddGun : public WeaponObj {
 public:
  void Init(Node& model, int index, Node& player, Node& bullet_pos) override;

 private:
  void CheckAmmoEnd() override { SetBulletIndex(); }
  void GetBulletStrength();
  void SetBulletIndex();

  std::vector<int> weakBulletIndex;
  std::vector<int> strengthBulletIndex;
};

}  // namespace game

// A hammer that whirls in the hand, then flies out to strike by itself until the magazine is spent.
#pragma once

#include "game/battle/player/weapons/weapon_obj.h"
#include "game/framework/base_obj.h"

namespace game {

class BulletHammer;

class ChainHammer : public WeaponObj {
 public:
  void Init(Node& model, int index, Node& player, Node& bullet_pos) override;
  void Destroy() override;
  void Update() override;
  bool CanFire() const override { return isCharging && WeaponObj::CanFire(); }
  void Fire(int count) override;
  void FireEnd() override;

 private:
  void UpdateFire() override;
  void PrePlayAtkAni() override { SetCharging(false); }
  void AAtk(const Volley& volley) override;
  // Each strike pays instead.
  void SubAmmoCount() override {}

  void SetCharging(bool charging);
  void RotateHammer() const;
  void CreateBullet(float yaw);
  void SpaceHammers() const;
  static void SetNearEnemies();
  void UpdateAtkSplit();
  void SetLeftAmmo();
  void RecycleBullet();
  void PlayChargeAni();
  static void CreatHammerStorm();

  Ref<Node> rotatePos;
  Ref<Node> rotateModel;  // Whirling.
  Ref<Node> fixedModel;   // Raised for the throw.
  std::vector<Take<BulletHammer>> bullets;
  bool isCharging = true;
  bool isAtking = false;
  bool isFirstAmmoCountZero = true;  // This throw has not been called back yet.
};

}  // namespace game

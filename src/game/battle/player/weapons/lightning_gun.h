// While the trigger is held, keeps an arc on each of the nearest enemies in a cone.
#pragma once

#include "game/battle/player/weapons/weapon_obj.h"
#include "game/framework/base_obj.h"

namespace game {

class Bullet21;

class LightningGun : public WeaponObj {
 public:
  void Init(Node& model, int index, Node& player, Node& bullet_pos) override;
  void Destroy() override;
  void Fire(int count) override;
  void CeaseFire() override;

  // For a beam whose enemy has died.
  void RecycleBullet(Bullet21& beam);

 private:
  void PlayFX() override;
  void Attacking();
  Bullet21& BeamAt(int position);
  void ClearExtraBullet(int kept);

  Ref<Node> startPos;
  std::vector<Take<Bullet21>> bullets;  // The k-th serves the k-th enemy of the latest volley.
};

}  // namespace game

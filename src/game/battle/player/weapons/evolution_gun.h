// A gun that grows with the battle's kills: twice it changes its skin and its shot.
#pragma once

#include "game/battle/player/weapons/weapon_obj.h"

namespace engine {
class Sprite;
}

namespace game {

// On the gun's model: the picture that it wears at each stage.
class EvoGunTextureSet : public Component {
 public:
  void Describe(Fields& fields) override;

  std::vector<const Sprite*> textures;
};

class EvolutionGun : public WeaponObj {
 public:
  void Init(Node& model, int index, Node& player, Node& bullet_pos) override;
  void Destroy() override;

 private:
  void SetThresholds();
  void CheckStageChange();
  // A stage's number is also the index of its shot.
  void EnterStage(int stage);
  void PlayFx() const;

  int unLockLevel = 0;
  int stageTwoKillNum = 0;
  int stageThreeKillNum = 0;
  std::vector<int> upgradeKillNum;  // The kills at which one of its abilities gains a stack.
  int upgradeLevel = 0;
  Ref<Node> evoFx1Go;
};

}  // namespace game

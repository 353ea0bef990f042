// One arc of the lightning gun. It stays on its enemy, and its strikes grow stronger the longer it does.
#pragma once

#include "game/battle/player/projectiles/bullet.h"

namespace game {

class LightningGun;

class Bullet21 : public Bullet {
 public:
  void Idle() override;
  void Update() override;

  // Another enemy than before means a short wait and a fresh ramp.
  void SetEnemyAndLineRender(EnemyObj& enemy, Node& start, LightningGun& gun);
  void AtkEnemy();

 private:
  void SetLineRender();
  void TriggerSmallLightningChain(EnemyObj& centre) const;

  Ref<Node> startTra;
  Ref<LightningGun> lightningGun;
  Take<EnemyObj> enemyObj;
  int atkedCount = 0;
  float waitTime = 0;
  bool canAtk = false;
};

}  // namespace game

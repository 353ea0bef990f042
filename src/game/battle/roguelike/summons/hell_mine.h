// Stun mines, and the controller that lays one near the hero at every cool-down.
#pragma once

#include "game/battle/roguelike/summons/summon_documents.h"
#include "game/common.h"
#include "game/framework/base_obj.h"

namespace game {

class HellMine : public BaseObj {
 public:
  void Bind() override;
  void Idle() override;
  void Exit() override;
  void AddUpdate() override;
  void Update() override;

 private:
  enum class State { kArming, kSearching, kExploding };

  void LightFuse();
  void Explode();

  HellMineComplementCfg complementCfg;
  State state_ = State::kArming;
  float curActiveDur = 0;
  float leftExpodeDur = 0;
  float curLifeTime = 0;
};

class HellMineController : public Component {
 public:
  float cdTime = 0;  // Seconds to the next mine.

 private:
  void OnFrame() override;
  static void StartSpawn();

  bool isInit = false;
};

}  // namespace game

// The beacon: a marker drops beside the hero, lures the enemies round it, and explodes.
#pragma once

#include "game/battle/roguelike/summons/aurora_hulk.h"

namespace game {

class AuroraHulkBeacon : public CDAuroraHulk {
 public:
  AuroraHulkBeacon();

  void SetRogueCfg() override;
  void Update() override;
  void Reset() override;

 private:
  void PreDeployEffect() override;
  void DeployEffect() override;
  void GamePaused() { moveTween.Pause(); }
  void GameResumed() { moveTween.Resume(); }

  // The strike's own three steps, which run on even if the deployment ends first.
  void StartPull();
  void Warn();
  void Blast();

  void Pull();
  // Lets the lured enemies go and takes the marker away.
  void EndCycle();

  RogueAuroraHulkBeaconCfg beaconCfg;
  Take<BaseObj> beaconObj;
  Tween moveTween;

  bool isDeploying = false;
  StepClock strike_steps_;
  float pull_seconds_ = 0;
  bool isAttracting = false;
  std::vector<Take<EnemyObj>> attrctedEnmey;
};

}  // namespace game

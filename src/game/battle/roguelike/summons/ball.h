// A ball of lightning that darts at the nearest enemy in two legs, hitting whatever it passes once a leg.
#pragma once

#include "game/battle/roguelike/summons/summon_documents.h"
#include "game/common.h"
#include "game/framework/base_obj.h"

namespace game {

class EnemyObj;

class BallObj : public BaseObj {
 public:
  // Takes one from the pool and starts it behind the hero.
  static BallObj& Launch(int atk, const RogueAuroraHulkBallCfg& cfg);

  void Exit() override;
  void AddUpdate() override;
  void Update() override;

  void Pause() { moveTween.Pause(); }
  void Resume() { moveTween.Resume(); }

  int curAtk = 0;  // Before the cards' bonus.

 private:
  Node& Body() const { return node().Child(0); }
  void Start(int atk, const RogueAuroraHulkBallCfg& cfg);
  void StartAtk();
  void BallAtk(float distance, float seconds, int sound);
  void HitPassed();

  RogueAuroraHulkBallCfg ballCfg;
  Tween moveTween;
  bool isAtking = false;
  float atkTime = 0;
  float m_CdTime = 0;
  std::vector<Take<EnemyObj>> attckedEnemies;
};

}  // namespace game

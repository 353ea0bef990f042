// The video offers that strengthen the hero.
#pragma once

#include "game/battle/screens/battle_offer.h"

namespace game {

// As a level begins: a tenth more life, attack or crit chance, or all three.
class BattleBeginBuffPanel : public BattleOffer {
 public:
  void InitListener() override;
  void Show() override;
};

// After every fifth level: one more at once.
class UpgradePlayerLVAgainPanel : public BattleOffer {
 public:
  void InitListener() override;
  void Show() override;
};

// In a level's last minute: full life, or a skill held ready.
class FinalBattleEffectPanel : public BattleOffer {
 public:
  void InitListener() override;
  void Show() override;
};

// Any weapon that the player lacks, for the rest of the battle. Nothing opens it.
class WeaponTrialPanel : public BattleOffer {
 public:
  void InitListener() override;
  void Show() override;

 private:
  int m_TrialWponId = 0;
};

}  // namespace game

// The lobby's page of offline income: gold that is produced by the wall clock, for up to a day at a time.
#pragma once

#include "game/common.h"
#include "game/framework/ui/hud_base.h"

namespace game {

class OfflineGuide {
 public:
  // The store is full.
  static bool GetValue();
};

class OfflinePanel : public HudBase {
 public:
  void Init() override;
  void BindElement() override;
  void InitListener() override;
  void Show() override;

 private:
  Routine KeepRefreshing();
  void SetProSpe();
  // Brings the figures up to now and shows them.
  void SetProInfo();
  void ShowStore(float share) const;

  // Banks what has been produced, so that a new rate counts only from now.
  void Accumulate();
  void ChangeProSpe();
  void OnClickAcc();
  void AcceleratePro();

  void OnClickCollect();
  void RewardGold(int factor);
  void Collect();

  RoutineHandle refreshing_;
  int goldProSpeed = 1;  // Gold a minute.
  int offlineSpan = 0;   // Minutes produced since the last banking.
  int bonusSpan = 0;     // Those of them that were accelerated.
  int totalGolds = 0;
};

}  // namespace game

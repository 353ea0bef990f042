// The battle's heads-up display. It also ends a timed level.
#pragma once

#include "game/common.h"
#include "game/framework/ui/hud_base.h"

namespace game {

// The methods are spread over two sources: main_panel.cpp has the set-up, the level clock and the
// award, main_panel_gauges.cpp the gauges, skill buttons and chest arrows.
class MainPanel : public HudBase {
 public:
  void BindElement() override;
  void InitListener() override;
  void Show() override;
  void Close() override;
  void OnShow() override;

  // The trial weapon or the opening bonuses are on offer.
  bool OfferIsOpen() const;

 private:
  void BindWarning();
  void BindDeveloperControls();
  void InitLevelProgress();
  void MakeOpeningOffer();

  void Refreshpinfo();
  void RefreshAmmo();
  void Refershpower();
  void CloseMaskPower();
  void RefreshExp();
  void CheckAmmo();
  Routine CountReloadDown();
  void RefreshLevelTimeProgress();
  void BossComing(bool coming);
  void PlayerHpRefresh();
  void RefreshSkill();
  void FireSkiil();
  void ResetSkills();
  void RefreshPlayerUIPos();
  void UpdateChestIndicators();
  void HideChestIndicators();
  void ShowGuideAim();
  static void ShowMunePanel();

  static void EndLevel();
  void ShowAward();
  void OnClickBossAward();

  // Distance that the level bar's fill moves per second.
  float m_ProgressMoveX = 0;
  Vec3 m_ProgressUpPos{0};
  // True from CheckAmmo until the countdown ends. Meanwhile the countdown owns the ammo gauge, and
  // RefreshAmmo leaves its fill and text alone.
  bool isReloadAmmo = false;
  RoutineHandle reload_countdown_;
  Tween seqwarn;
  // Kept so that InitLevelProgress can stop it before resetting the fill.
  Tween progress_slide_;
};

}  // namespace game

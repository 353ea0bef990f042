// The main menu: the choice of mode, the way into a battle, and the buttons of the lobby's services and offers.
#pragma once

#include "game/framework/ui/hud_base.h"

namespace game {

class InitPanel : public HudBase {
 public:
  static InitPanel& instance();
  // True from the menu's closing until it shows again.
  static inline bool isPlayGame = false;

  void BindElement() override;
  void InitListener() override;
  void Show() override;
  void Close() override;

  // Start the figures of the difficult and the endless mode running across the page, in place of any earlier run.
  void AniRun2();
  void AniRun3();

 private:
  void RefreshLevel();
  void SelectMode(int chosen);
  void ShowModeLook(int chosen);
  void InitMode(bool isPassMode);
  void OnClickStart();

  void BindOffers();
  void RefreshLeftButton();
  void CheckLeftBtnStatus();
  void RefreshAdChest();
  void SetSignSymbol();
  void MailGuideShow();
  void ShowEnergyArrived();

  std::vector<Ref<Toggle>> tglLevels;
  std::vector<Ref<Button>> btnAds;
  bool isShowPanel = false;  // The next choice of mode is the menu's own, and silent.
  RoutineHandle refreshAdChest;
  Scope difficult_run_;
  Scope endless_run_;
  Scope energy_notice_;
};

}  // namespace game

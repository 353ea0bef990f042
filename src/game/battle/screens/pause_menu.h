// The pause menu, and the question that it asks before a battle is given up.
#pragma once

#include "game/framework/ui/hud_base.h"

namespace game {

class MunePanel : public HudBase {
 public:
  void BindElement() override;
  void InitListener() override;
  void Show() override;
  void Close() override;
  void OnShow() override { RefreshProperty(); }

 private:
  void RefreshProperty() const;
  void OnClickRestart();
};

class CloseGameTipsPanel : public HudBase {
 public:
  void BindElement() override;

 private:
  static void OpenDeadPanel();
};

}  // namespace game

// The battle's teaching screens.
#pragma once

#include "game/framework/ui/hud_base.h"

namespace game {

// The speech bubble that follows the hero through the first battle.
class GuidePanel : public HudBase {
 public:
  void InitListener() override;
  void Show() override;

 private:
  void RefreshGuideInfo();
  Routine Follow();
};

// The operation guide's choice between manual and automatic fire.
class ChooseFiringModePanel : public HudBase {
 public:
  ChooseFiringModePanel();

  void BindElement() override;
  void Close() override;

 private:
  void Choose(bool automatic);
};

// A picture of the controls. Nothing opens it.
class NewPlayerPanel : public HudBase {
 public:
  void BindElement() override;
  void InitListener() override;
  void Show() override;
};

// Nothing opens it. Only in the endless mode does its closing resume the battle.
class HelpPanel : public HudBase {
 public:
  void BindElement() override;
  void Show() override;
};

}  // namespace game

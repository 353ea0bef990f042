// The main menu: the choice of mode and level, and the start of a battle.
#pragma once

#include "game/framework/ui/hud_base.h"

namespace game {

class InitPanel : public HudBase {
 public:
  // TODO: the decoration loops.
  void AniRun2() {}
  void AniRun3() {}

  // True from the menu's closing until it shows again.
  static inline bool isPlayGame = false;
};

}  // namespace game

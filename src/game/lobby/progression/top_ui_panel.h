// The lobby's bars: the currencies above and the page tabs below.
#pragma once

#include "game/common.h"
#include "game/framework/ui/hud_base.h"

namespace game {

class TopUIPanel : public HudBase {
 public:
  void OnClickFight(bool hasSound);
  void SetFinalPanelDis();

  std::vector<Ref<Button>> listBotBtns;
};

}  // namespace game

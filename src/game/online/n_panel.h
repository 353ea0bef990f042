// The notice that the game server publishes.
#pragma once

#include "game/framework/ui/hud_base.h"

namespace game {

class NPanel : public HudBase {
 public:
  void BindElement() override;
  void Show() override;

 private:
  Ref<Text> m_Text;
};

}  // namespace game

// The offer of one more life: free once for a VIP, otherwise for a video.
#pragma once

#include "game/framework/ui/hud_base.h"

namespace game {

class RevivalPanel : public HudBase {
 public:
  void BindElement() override;
  void Show() override;

 private:
  void OnClickRevive();
  void Revive();
  void OnCloseRevivalPanel();
};

}  // namespace game

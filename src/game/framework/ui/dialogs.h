// The panels that every part of the game shares: the dialog, the reward popup and the two waiting screens.
#pragma once

#include "game/common.h"
#include "game/framework/ui/hud_base.h"

namespace game {

// Shows what NoticeCore holds.
class NoticePanel : public HudBase {
 public:
  void BindElement() override;
  void InitListener() override;
  void Show() override;

 private:
  void Answer(const Callback<>& action);
  void ShowRewards() const;
};

// Presents the head of RewardCore's queue.
class RewardPanel : public HudBase {
 public:
  void BindElement() override;
  void Show() override;
  void Close() override;
};

// Blocks all input while a server call or a video is awaited.
class WaitPanel : public HudBase {
 public:
  void BindElement() override;
};

class NoNetworkPanel : public HudBase {
 public:
  void BindElement() override;
};

}  // namespace game

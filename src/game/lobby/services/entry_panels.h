// The dialogs in which the player types one line: a new nickname, or a gift code.
#pragma once

#include "game/common.h"
#include "game/framework/ui/hud_base.h"

namespace game {

class ChangeNamePanel : public HudBase {
 public:
  void InitListener() override;
  void Show() override;

 private:
  void OnClickConfirm();
  // The first rename is free; each later one follows a video.
  void PayAndRename(const std::string& nickname);
  void Rename(const std::string& nickname);
  void ShowTip(int text);

  Tween tween_Tips;
};

class CdkeyPanel : public HudBase {
 public:
  void BindElement() override;

 private:
  void OnClickSend();
  void OnRedeemed();
  void OnRefused(const std::string& state);
  void ClearAndClose();

  Tween tip_;
};

}  // namespace game

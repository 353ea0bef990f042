// The privacy menu, and the notices about the game, its terms and its age rating.
#pragma once

#include "game/common.h"
#include "game/framework/ui/hud_base.h"

namespace game {

class PrivacyPanel : public HudBase {
 public:
  void BindElement() override;
  void InitListener() override;
  void Show() override;
  void Close() override;
};

class InformationPanel : public HudBase {
 public:
  void BindElement() override;
  void InitListener() override;
  void Show() override;
};

// Asks for consent to the privacy policy and the user agreement. Nothing in the game opens it.
class PrivacyNotifyPanel : public HudBase {
 public:
  void BindElement() override;
  void InitListener() override;
  void Show() override;

 private:
  void OnClickAgree();
};

// Nothing in the game opens this one either.
class AgeRatingPanel : public HudBase {
 public:
  void BindElement() override;
  void InitListener() override;
  void Show() override;
};

}  // namespace game

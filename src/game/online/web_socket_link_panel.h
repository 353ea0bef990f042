// Tells the player that the link to the server is lost, or that another device has taken the account.
#pragma once

#include "game/framework/ui/hud_base.h"

namespace game {

class WebSocketLinkTips : public Component {
 public:
  static WebSocketLinkTips& instance() { return *instance_; }

  void Init() { instance_ = this; }
  void Show();
  // Reconnects after a lost network; otherwise quits.
  void OnClickClose();
  void OnClickLink();

  void Describe(Fields& fields) override;

 private:
  static inline Ref<WebSocketLinkTips> instance_;
  Ref<Text> m_Describe;
};

class WebSocketLinkPanel : public HudBase {
 public:
  void BindElement() override;
  void OnShow() override;

 private:
  Ref<WebSocketLinkTips> m_WebSocketLinkTips;
};

}  // namespace game

/*
 * Shows the notice about a broken server link and acts on its close button: the panel looks up the
 * tips component in BindElement, and each showing copies MyServerData::TipsText into the label.
 */
#include "game/online/web_socket_link_panel.h"

#include "engine/scene/fields.h"
#include "engine/ui/text.h"
#include "game/framework/game_enter.h"
#include "game/framework/game_sound.h"
#include "game/framework/ui/hud_core.h"
#include "game/online/my_server_data.h"

namespace game {

void WebSocketLinkTips::Describe(Fields& fields) {
  fields("m_Describe", m_Describe);
  fields.Operation("OnClickClose", [this] { OnClickClose(); });
  fields.Operation("OnClickLink", [this] { OnClickLink(); });
}

void WebSocketLinkTips::Show() {
  node().SetActive(true);
  m_Describe->SetText(MyServerData::TipsText);
}

void WebSocketLinkTips::OnClickClose() {
  GameSound::SystemButton();
  // The label's text decides: kLostNetworkTips, matched exactly, leads on to the reconnect below,
  // and any other text closes the game.
  if (m_Describe->GetText() != kLostNetworkTips) return SystemControl::CloseGame();
  MyServerData::instance().WebSocket();
  HudCore::CloseHud(HudTag::WebSocketLinkPanel);
  Log::Info("m_Describe.text2 = {}", m_Describe->GetText());
}

void WebSocketLinkTips::OnClickLink() { GameSound::SystemButton(); }

void WebSocketLinkPanel::BindElement() {
  m_WebSocketLinkTips = Get<WebSocketLinkTips>("WebSocketBg");
  m_WebSocketLinkTips->Init();
}

void WebSocketLinkPanel::OnShow() { m_WebSocketLinkTips->Show(); }

}  // namespace game

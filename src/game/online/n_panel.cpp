/*
 * Binds the notice text and the close button, and asks the server for the notice anew at each
 * showing.
 */
#include "game/online/n_panel.h"

#include "engine/ui/text.h"
#include "game/online/my_server_data.h"

namespace game {

void NPanel::BindElement() {
  m_Text = Get<Text>("Describe");
  OnClick("btnclose", [this] { Close(); });
}

void NPanel::Show() {
  HudBase::Show();
  MyServerData::instance().GetNotice({this, [this](const std::string& notice) { m_Text->SetText(notice); }});
}

}  // namespace game

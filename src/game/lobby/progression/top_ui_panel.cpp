#include "game/lobby/progression/top_ui_panel.h"

namespace game {

void TopUIPanel::OnClickFight(bool /*hasSound*/) {
  // TODO: go to the main menu's page.
}

void TopUIPanel::SetFinalPanelDis() {
  // TODO: hide the pages that have slid out of sight.
}

}  // namespace game

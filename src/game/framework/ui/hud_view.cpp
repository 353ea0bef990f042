/*
 * Passes simple calls on to HudCore and to two lobby panels, which are found by class and skipped
 * when they aren't registered.
 */
#include "game/framework/ui/hud_view.h"

#include "game/framework/ui/hud_core.h"
#include "game/lobby/progression/top_ui_panel.h"
#include "game/lobby/services/task_panel_show.h"

namespace game {

void MToHBridge::HudCoreShow(std::string_view name, int openType) {
  // 0 closes the other panels; 1, or even -1, leaves them open.
  HudCore::Show(name, openType == 0 ? HudOpenType::Open : HudOpenType::AddOpen);
}

void MToHBridge::HudCoreClose(std::string_view name) { HudCore::CloseHud(name); }

void MToHBridge::TopUIOnClickFight(bool hasSound) {
  if (auto* bar = HudCore::Find<TopUIPanel>()) bar->OnClickFight(hasSound);
}

void MToHBridge::TaskShow(int index) {
  auto* banner = HudCore::Find<TaskPanelShow>();
  if (!banner) return;
  // Queued before the call, since TaskShow itself takes no index.
  banner->m_Index.push_back(index);
  banner->TaskShow();
}

}  // namespace game

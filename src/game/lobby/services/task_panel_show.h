// The banner that announces achievements, one after another.
#pragma once

#include "game/common.h"
#include "game/framework/ui/hud_base.h"

namespace game {

class TaskPanelShow : public HudBase {
 public:
  // The battle's level is won.
  static void PassLevel();

  void BindElement() override;
  // It stays in front for the whole run; each banner hides itself.
  void Close() override {}

  // Starts the next banner, unless one is running.
  void TaskShow();

  std::vector<int> m_Index;  // The ids to announce, oldest first.

 private:
  void ShowParts(bool shown) const;

  bool m_IsPlay = false;
};

}  // namespace game

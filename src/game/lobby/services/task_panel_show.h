// The banner that announces achievements, one after another.
#pragma once

#include "game/common.h"
#include "game/framework/ui/hud_base.h"

namespace game {

class TaskPanelShow : public HudBase {
 public:
  void TaskShow();
  static void PassLevel() {}  // TODO: record the pass.

  std::vector<int> m_Index;
};

}  // namespace game

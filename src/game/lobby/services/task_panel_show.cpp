#include "game/lobby/services/task_panel_show.h"

namespace game {

void TaskPanelShow::TaskShow() {
  // TODO: play the banner of the first queued achievement.
}

}  // namespace game

#include "game/lobby/services/osd_core.h"

namespace game {

void OSDCore::GetData() {
  // TODO: read the offline income's file.
}

}  // namespace game

#include "game/lobby/services/achievement_manager.h"

namespace game {

void AcheivementManager::Init() {
  void AcheivementManager::CheckKillAche() {}
  // TODO: register the achievements.
}

}  // namespace game

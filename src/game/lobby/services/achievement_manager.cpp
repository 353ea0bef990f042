#include "game/lobby/services/achievement_manager.h"

namespace game {

void AcheivementManager::Init() {
  // TODO: register the achievements.
}

void AcheivementManager::CheckKillAche() {
  // TODO: unlock the kill achievements.
}

}  // namespace game

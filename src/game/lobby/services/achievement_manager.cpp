#include "game/lobby/services/achievement_manager.h"

namespace game {

void AcheivementManager::Init() {
  // TODO: register the achievements.
}

void AcheivementManager::CheckKillAche() {
  // TODO: unlock the kill achievements.
}

// TODO: award the survival achievements.
void AcheivementManager::CheckSurvivalInRankAche(int /*seconds*/) {}

}  // namespace game

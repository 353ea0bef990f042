// Keeps track of the achievements.
#pragma once

#include "game/common.h"

namespace game {

class AcheivementManager {
 public:
  static void Init();
  static void SaveData() {}  // TODO: save the states.
  static void CheckKillAche();
  static void CheckSurvivalInRankAche(int seconds);
};

}  // namespace game

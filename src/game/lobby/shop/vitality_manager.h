// The energy that battles cost and that time gives back.
#pragma once

#include "game/common.h"

namespace game {

class VitalityManager {
 public:
  static void InitVitality();
  static int CurVit();
  // Sends the difference; it reads as before until the server has answered.
  static void SetCurVit(int energy);
};

}  // namespace game

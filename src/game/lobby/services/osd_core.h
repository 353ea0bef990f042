// The offline income's record.
#pragma once

#include "game/common.h"

namespace game {

class OSDCore {
 public:
  static void GetData();
};

}  // namespace game

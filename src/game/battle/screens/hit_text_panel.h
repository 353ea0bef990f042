// The numbers that float up from hits.
#pragma once

#include "game/common.h"

namespace game {

class HitTextPanel {
 public:
  // `kind` is a damage tag, "Miss", or empty for a plain hit.
  static void ShowText(const Vec3& position, int64_t number, bool critical, std::string_view kind);
};

}  // namespace game

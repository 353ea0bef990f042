// The interface's sprites by name.
#pragma once

#include "game/common.h"

namespace game {

class SpriteManager {
 public:
  // Null when there is none, which an image takes as "no sprite".
  static const Sprite* LoadSprite(std::string_view name);
};

}  // namespace game

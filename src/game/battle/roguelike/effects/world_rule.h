// The areas that summoning skills leave behind.
#pragma once

namespace game {

class WorldRule {
 public:
  static void Update();
  static void ClearRule();
};

}  // namespace game

// Bolts from the sky. Their damage is a percentage of the hero's attack, of which only the whole part counts.
#pragma once

namespace game {

class Lightning {
 public:
  // The strike cards' bolt, on one of the nearest enemies.
  static void Strike(float percent);
  // The chain hammer's, which also hits all round its target.
  static void Blast(float percent, float radius);
};

}  // namespace game

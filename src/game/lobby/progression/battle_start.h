// The road from the lobby into a battle of the chosen mode.
#pragma once

#include "game/common.h"

namespace game {

struct GameLevelData;

// With too little energy a start opens the energy purchase and touches nothing else.
class BattleStart {
 public:
  static void Endless();
  // False when it was refused.
  static bool Level(const GameLevelData& level);

  // The chosen mode's price in energy, as the start buttons show it.
  static std::string PriceText();
};

}  // namespace game

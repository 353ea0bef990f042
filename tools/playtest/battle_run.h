// One whole battle played by the bot, from the lobby and back.
#pragma once

#include "playtest/driver.h"

namespace game {

struct BattlePlan {
  int mode = 0;
  int level = 1;  // Within the mode, or the row's own id.
  std::optional<int> weapon;
  std::vector<int> cards;
  int seconds = 1800;  // The bot gives up when the battle's clock gets here.
  bool god = false;
  bool stand = false;  // The bot never steers.
  Path shots;          // Where screenshots go; none when empty.
};

struct BattleReport {
  std::string outcome;  // "won", "lost" or "running".
  int seconds = 0;
  int kills = 0;
  int level = 0;
  std::string hash;  // Of the battle's state at every second.
};

// The weapon and the screenshots need a driver that has not begun.
BattleReport PlayBattle(Driver& driver, const BattlePlan& plan);

}  // namespace game

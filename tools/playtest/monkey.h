// Random taps and drags over the whole game.
#pragma once

#include <map>
#include <set>

#include "playtest/bot.h"
#include "playtest/driver.h"

namespace game {

struct MonkeyPlan {
  int taps = 1000;
  bool faults = false;  // The server also drops, delays and corrupts replies.
};

// A screen that cannot be left is a fault. So is a balance that ends unlike the server's, unless replies were spoilt.
class Monkey {
 public:
  // It needs a driver that has not begun.
  Monkey(Driver& driver, const MonkeyPlan& plan);

  // Returns how many panels it saw.
  int Play();

 private:
  void Act();
  Node& Choose();
  void Fight();
  void SpoilReply();
  void Wait(float seconds);
  void CheckBalances();
  bool OneIn(int chances) { return random_.Int(0, chances) == 0; }

  Driver& driver_;
  MonkeyPlan plan_;
  RandomSource random_;
  Bot bot_;
  std::map<std::string, int> touches_;
  std::set<std::string> seen_;
  int acts_since_menu_ = 0;
};

}  // namespace game

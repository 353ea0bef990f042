// Random taps and drags over the whole game.
#pragma once

#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "playtest/bot.h"
#include "playtest/driver.h"

namespace game {

struct MonkeyPlan {
  int taps = 1000;
  bool faults = false;  // The server also drops, delays and corrupts replies.
};

// A screen that cannot be left is a fault. So is a balance that ends unlike the server's, unless replies were spoilt.
// An error in the log is one as well, unless it is the game's own word on a reply that the monkey spoilt.
class Monkey {
 public:
  // It needs a driver that has not begun. From here to its end it watches the log.
  Monkey(Driver& driver, const MonkeyPlan& plan);
  ~Monkey();

  // Returns how many panels it saw.
  int Play();
  // The errors in the log that a spoilt reply explains. They are counted in Log::ErrorCount as well.
  int ExcusedErrors() const { return excused_; }

 private:
  void Act();
  Node& Choose();
  void Fight();
  void SpoilReply();
  // Notes which request the pending fault struck, if one has, and excuses the errors that follow from it.
  void Review();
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

  bool armed_ = false;               // A fault waits for a request.
  std::vector<std::string> struck_;  // The paths of spoilt requests whose errors have not yet come.
  std::mutex errors_mutex_;          // The log is written from every thread.
  std::vector<std::string> errors_;  // Since the last review.
  int excused_ = 0;
};

}  // namespace game

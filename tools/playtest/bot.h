// A player of modest skill. It sees the battle's state, but acts only through touches.
#pragma once

#include "playtest/driver.h"

namespace game {

class Bot {
 public:
  Bot(Driver& driver, uint64_t seed) : driver_(driver), random_(seed) {}

  // Plays for a moment: answers whatever panel is up, or else steers and releases a skill that is ready.
  void Play();
  // Leaves the stick alone from now on, so that the hero stays where he is and the enemies close in.
  void StandStill() { standing_ = true; }
  // From anywhere in a battle to the main menu, giving up the battle if it still runs.
  void ReturnToLobby();

 private:
  bool AnswerPanel();
  bool FireReadySkill();
  Vec2 ChooseHeading() const;

  Driver& driver_;
  RandomSource random_;
  Vec2 heading_{0, 1};
  bool standing_ = false;
};

}  // namespace game

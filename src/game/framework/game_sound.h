// Shortcuts for the button click, the enemies' voices and the rotating battle music.
#pragma once

namespace game {

class GameSound {
 public:
  static inline bool playkillmod = false;  // The rage music is on, and keeps the other music off.

  static void SystemButton();

  // `voice` counts from 0. Of the hit and death voices together, one a frame is heard.
  static void BetShot(int voice);
  static void EnemyDead(int voice);
  static void EnemyAttack(int voice);

  static void PlayFightBgm();
  static void PlayBossBgm();
  static void PlayKillMod();
  static void StopPlayKillMod();
};

}  // namespace game

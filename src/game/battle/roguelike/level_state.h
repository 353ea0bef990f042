// The battle's run state: the one pause switch, and how many stages the run has passed.
#pragma once

namespace game {

class LevelSmoething {
 public:
  static inline bool IsGamePlay = false;    // Written only by SetGamePlay.
  static inline bool IsGameEnd = false;     // The settlement has been shown.
  static inline bool SetPanelShow = false;  // The pause menu is open.
  static inline bool time_is_up = false;    // The level is won: nothing more may interrupt it.
  static inline int v_level = 0;            // Stages past the mode's threshold.

  // Tells the bus first, so its listeners still see the old state.
  static void SetGamePlay(bool play);
  // Playing, with the hub link up.
  static bool Running();

  static void Init();
  static void SetLevel(int level);
  static int GetLevel() { return _level; }
  static int GetBaseLevel();

  // The enemies' growth at this stage.
  static double EHpIncre();
  static double EAtkIncre();
  static double ESpeedIncre();

 private:
  static inline int _level = 0;
};

}  // namespace game

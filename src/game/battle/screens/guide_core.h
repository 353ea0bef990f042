// The tutorial of the first battle.
#pragma once

namespace game {

// TODO: the tutorial's steps.
class GuideCore {
 public:
  static inline bool IsOpeGuideStart = false;

  static void StartTextBubbleGuide() {}
  static void BubbleGuideStep2() {}
  static void BubbleGuideStep3() {}
  static bool CheckEnemyCanDropExpBox() { return true; }
};

}  // namespace game

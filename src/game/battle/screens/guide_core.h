// The state of the two tutorials, and the steps of the first battle's.
#pragma once

#include "game/common.h"

namespace game {

struct OperationGuide;

// One step of the operation guide.
struct OperationGuideInfo {
  explicit OperationGuideInfo(const OperationGuide& step);

  const OperationGuide* row;
  int guideId;
  int nextStepId;  // The choice of the fire mode changes it.
  std::vector<std::string> beforeEvents;
  std::vector<std::string> afterEvents;
};

class GuideCore {
 public:
  // Either tutorial is running.
  static inline bool IsOpeGuideStart = false;
  static inline bool IsOpeAttackGuidePause = false;  // The operation guide is parked at a pausing step.
  static inline int LangeInfoId = 0;                 // The bubble's text.
  static inline std::optional<OperationGuideInfo> OpeGuideInfo;

  // Starts the operation guide at a row. Nothing in the game does.
  static void SetOpeGuideInfo(int id);

  // No waves come and the clock stands still until the first card is taken.
  static void StartTextBubbleGuide();
  static void BubbleGuideStep2();
  static void BubbleGuideStep3();
  static void BubbleGuideStep4();
  // For a battle that ends first. The next level starts the tutorial again.
  static void AbandonTextBubbleGuide();
  // Only the last of the tutorial's enemies drops a box.
  static bool CheckEnemyCanDropExpBox();

 private:
  static void BubbleGuideStep1();
  static void Say(int text);

  static inline Scope pending_;
};

}  // namespace game

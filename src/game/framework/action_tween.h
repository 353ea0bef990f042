// Queues of delayed actions that run only while the battle plays. Their time passes during a pause all the same.
#pragma once

#include <deque>

#include "game/common.h"

namespace game {

// Keep it as a field: its actions end with it.
class ActionTween : public Tracked {
 public:
  // Runs `dt` seconds after the action before it ran.
  void DelayCall(Action action, float dt);
  void Start();
  // Empties the queue. The action that is already under way still runs, unless a new Start replaces it.
  void Kill();
  bool IsPlaying() const { return isplay; }

 private:
  friend class TweenCore;

  struct Step {
    Action action;
    float delay;
  };

  void TakeNext();
  void Update();

  std::deque<Step> actions;
  Action current_;
  float actiontime = 0;
  bool isplay = false;
};

class TweenCore {
 public:
  static void AddUpdate(ActionTween& tween);
  static void RemoveUpdate(ActionTween& tween);
  static void Clear() { runningTweens.clear(); }
  static void Update();

 private:
  static inline std::vector<Ref<ActionTween>> runningTweens;
};

}  // namespace game

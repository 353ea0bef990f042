/*
 * Runs queued actions one at a time. `Start` lists the tween in `TweenCore`, whose `Update` polls
 * it until `TakeNext` finds the queue empty and takes it off the list.
 */
#include "game/framework/action_tween.h"

namespace game {

void ActionTween::DelayCall(Action action, float dt) { actions.push_back({std::move(action), dt}); }

void ActionTween::Start() {
  if (isplay) return;
  isplay = true;
  TweenCore::AddUpdate(*this);
  TakeNext();
}

void ActionTween::Kill() {
  actions.clear();
  isplay = false;
}

void ActionTween::TakeNext() {
  if (actions.empty()) {
    isplay = false;
    TweenCore::RemoveUpdate(*this);
    return;
  }
  current_ = std::move(actions.front().action);
  // Counts from the moment the step is taken, so two delays of 1 fall due about 1 and 2 seconds
  // after `Start`.
  actiontime = Clock::Now() + actions.front().delay;
  actions.pop_front();
}

void ActionTween::Update() {
  if (Clock::Now() <= actiontime) return;
  const Ref<ActionTween> self = this;
  // Empties `current_` before the call, so a value found there afterwards means that the action
  // restarted the queue.
  if (const Action due = std::exchange(current_, nullptr)) Guard(due);
  // The action may have destroyed the tween, or started it afresh.
  if (self && !current_) TakeNext();
}

void TweenCore::AddUpdate(ActionTween& tween) {
  std::erase_if(runningTweens, [](const Ref<ActionTween>& listed) { return !listed; });
  if (std::find(runningTweens.begin(), runningTweens.end(), &tween) == runningTweens.end()) {
    runningTweens.emplace_back(tween);
  }
}

void TweenCore::RemoveUpdate(ActionTween& tween) { std::erase(runningTweens, &tween); }

void TweenCore::Update() {
  // Backwards, because an update may remove its own entry.
  for (int i = Count(runningTweens) - 1; i >= 0; --i) {
    if (i >= Count(runningTweens)) continue;
    if (ActionTween* tween = At(runningTweens, i).Get()) tween->Update();
  }
}

}  // namespace game

/*
 * Turns a component's enabled and retired flags and its node's activity into lifecycle callbacks.
 * Enabling and retiring share one refresh, which compares the wanted state with the recorded one;
 * timers and removal go to Stage.
 */
#include "engine/scene/component.h"

#include "engine/scene/node.h"
#include "engine/scene/stage.h"

namespace engine {

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  if (node_) Refresh();
}

void Component::Destroy() { Stage::Doom(*this); }

void Component::After(float seconds, Action action) { Stage::AddTimer(this, seconds, 0, std::move(action)); }

void Component::Every(float first_delay, float interval, Action action) {
  if (!(interval > 0)) Fail("a repeating call needs an interval above 0");
  Stage::AddTimer(this, first_delay, interval, std::move(action));
}

// Brings the callbacks up to date with the flags. Any of them may change the flags again.
void Component::Refresh() {
  if (!created_ && !retired_ && node_->ActiveInScene()) {
    created_ = true;
    Guard([this] { OnCreate(); });
  }
  const bool should_run = enabled_ && !retired_ && node_->ActiveInScene();
  if (should_run == running_) return;
  // Set before the callback, so that a Refresh from inside it compares with the new state and does
  // not repeat the call.
  running_ = should_run;
  if (running_) {
    Stage::Enlist(*this);
    Guard([this] { OnEnable(); });
  } else {
    Guard([this] { OnDisable(); });
  }
}

void Component::Retire() {
  if (std::exchange(retired_, true)) return;
  // With retired_ set this can only disable, so OnDisable comes before OnDestroy.
  Refresh();
  if (created_) Guard([this] { OnDestroy(); });
}

}  // namespace engine

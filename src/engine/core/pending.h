// The result of something that ends in a later frame: a request, a download, a scene load. A routine can co_await it.
#pragma once

#include <memory>
#include <optional>
#include <utility>

#include "engine/core/signal.h"

namespace engine {

// Copies share one result.
template <class T>
class Pending {
 public:
  bool Done() const { return state_->value.has_value(); }
  const T& Value() const { return Require(state_->value, "the result of an unfinished operation"); }
  // From 0 to 1.
  float Progress() const { return Done() ? 1.0f : state_->progress; }

  // Runs `listener` with the result: at once if it is there.
  void Then(const Owner& owner, std::function<void(const T&)> listener) const {
    if (!Done()) return state_->listeners.Add(owner, std::move(listener));
    if (owner.Alive()) listener(Value());
  }

  void SetProgress(float progress) const { state_->progress = progress; }
  // Only the first call counts.
  void Resolve(T value) const {
    if (Done()) return;
    const auto state = state_;
    state->value = std::move(value);
    std::exchange(state->listeners, {}).Emit(*state->value);
  }

 private:
  struct State {
    std::optional<T> value;
    float progress = 0;
    Signal<const T&> listeners;
  };
  std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace engine

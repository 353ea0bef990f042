// Callbacks that die with their owner, singly and in lists.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/core/fault.h"
#include "engine/core/ref.h"

namespace engine {

using Action = std::function<void()>;

// One stored callback. Calling it does nothing when it is unset or its owner is gone; a fault reaches the caller.
template <class... Args>
class Callback {
 public:
  Callback() = default;
  Callback(std::nullptr_t) {}
  Callback(Owner owner, std::function<void(Args...)> function)
      : owner_(std::move(owner)), function_(std::move(function)) {}

  explicit operator bool() const { return function_ && owner_.Alive(); }
  const Owner& owner() const { return owner_; }

  void operator()(Args... args) const {
    if (!*this) return;
    const auto running = function_;  // It may replace itself.
    running(args...);
  }

 private:
  Owner owner_;
  std::function<void(Args...)> function_;
};

// An event. Listeners run in the order added; a fault in one is logged and the rest still run.
template <class... Args>
class Signal {
 public:
  void Add(Owner owner, std::function<void(Args...)> listener) {
    std::erase_if(listeners_, [](const auto& entry) { return !entry; });
    listeners_.emplace_back(std::move(owner), std::move(listener));
  }
  void Remove(const Owner& owner) {
    std::erase_if(listeners_, [&](const auto& entry) { return entry.owner() == owner; });
  }
  void Clear() { listeners_.clear(); }
  bool Empty() const { return listeners_.empty(); }

  void Emit(Args... args) const {
    const auto listeners = listeners_;
    for (const auto& listener : listeners) Guard([&] { listener(args...); });
  }

 private:
  std::vector<Callback<Args...>> listeners_;
};

}  // namespace engine

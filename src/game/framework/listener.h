// A callback that can be recognised again, by its owner and operation, so that it can be removed.
#pragma once

#include <cstring>
#include <functional>

#include "game/common.h"

namespace game {

// Which function, or which member function of which object. All lambdas have the same, empty one.
class OperationId {
 public:
  OperationId() = default;
  template <class Pointer>
  OperationId(const void* object, Pointer operation) : object_(object) {
    static_assert(sizeof operation <= sizeof bytes_);
    std::memcpy(bytes_.data(), &operation, sizeof operation);
  }

  bool operator==(const OperationId&) const = default;

 private:
  const void* object_ = nullptr;
  std::array<unsigned char, sizeof(void (Tracked::*)())> bytes_{};
};

template <class... Args>
class Listener {
 public:
  template <class Object, class Class>
  Listener(Object* object, void (Class::*operation)(Args...))
      : owner_(static_cast<const Tracked*>(object)),
        id_(static_cast<const Tracked*>(object), operation),
        function_([object, operation](Args... args) { (object->*operation)(args...); }) {}
  explicit Listener(void (*function)(Args...))
      : owner_(Owner::Forever()), id_(nullptr, function), function_(function) {}
  Listener(Owner owner, std::function<void(Args...)> function)
      : owner_(std::move(owner)), function_(std::move(function)) {}

  bool Alive() const { return owner_.Alive(); }
  void operator()(Args... args) const {
    if (Alive()) function_(args...);
  }
  bool operator==(const Listener& other) const { return owner_ == other.owner_ && id_ == other.id_; }

 private:
  Owner owner_;
  OperationId id_;
  std::function<void(Args...)> function_;
};

}  // namespace game

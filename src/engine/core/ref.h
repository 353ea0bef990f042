// Weak handles. Every object has one owner; everyone else holds a Ref, which reads as empty once the object is gone.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <utility>

namespace engine {

// Shared word of whether something still lives. For the main thread only.
class Life {
 public:
  Life() = default;
  Life(const Life& other) : state_(other.state_) {
    if (state_) ++state_->holders;
  }
  Life(Life&& other) noexcept : state_(std::exchange(other.state_, nullptr)) {}
  Life& operator=(Life other) noexcept {
    std::swap(state_, other.state_);
    return *this;
  }
  ~Life() {
    if (state_ && --state_->holders == 0) Free();
  }

  static Life Begin();
  void End() {
    if (state_) state_->alive = false;
  }
  bool Alive() const { return state_ && state_->alive; }
  bool Shared() const { return state_ && state_->holders > 1; }
  bool operator==(const Life&) const = default;

 private:
  struct State {
    uint32_t holders = 1;
    bool alive = true;
  };
  void Free();

  State* state_ = nullptr;
};

// Base of whatever a Ref can point at or a callback can belong to. A copy is another object with a life of its own.
class Tracked {
 public:
  const Life& life() const { return life_; }

 protected:
  Tracked() = default;
  Tracked(const Tracked& /*other*/) {}
  Tracked& operator=(const Tracked& /*other*/) { return *this; }  // NOLINT(bugprone-unhandled-self-assignment)
  ~Tracked() { life_.End(); }

  // Empties every Ref and ends every callback ahead of the destructor.
  void EndLife() { life_.End(); }
  // The same, but the object goes on: Refs and callbacks made from now on are good.
  void RenewLife() {
    if (life_.Alive() && !life_.Shared()) return;
    life_.End();
    life_ = Life::Begin();
  }

 private:
  Life life_ = Life::Begin();
};

// An owner for a batch of tweens, timers, routines and listeners that are to end together.
class Scope : public Tracked {
 public:
  Scope() = default;
  void Cancel() { RenewLife(); }
};

[[noreturn]] void FailEmptyRef(const std::type_info& type);

// What every weak handle shares: a pointer that reads as empty once the life it was taken with has ended. Self is the
// handle itself, so that two kinds of handle never compare with each other.
template <class T, class Self>
class WeakHandle {
 public:
  T* Get() const { return life_.Alive() ? object_ : nullptr; }
  explicit operator bool() const { return life_.Alive(); }
  // Using an empty handle is a fault.
  T* operator->() const {
    if (!life_.Alive()) FailEmptyRef(typeid(T*));
    return object_;
  }
  T& operator*() const { return *operator->(); }

  friend bool operator==(const Self& a, const Self& b) { return a.Get() == b.Get(); }
  template <class U>
  friend bool operator==(const Self& a, U* b) {
    return a.Get() == b;
  }

 protected:
  WeakHandle() = default;
  WeakHandle(T* object, Life life) : object_(object), life_(std::move(life)) {}
  const Life& life() const { return life_; }

 private:
  T* object_ = nullptr;
  Life life_;
};

// T may be incomplete where a Ref is only stored, copied or tested.
template <class T>
class Ref : public WeakHandle<T, Ref<T>> {
  using Base = WeakHandle<T, Ref<T>>;

 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : Base(object, object ? object->Tracked::life() : Life()) {}
  template <class U>
  requires std::same_as<U, T> || std::convertible_to<U*, T*> Ref(U& object) : Ref(static_cast<T*>(&object)) {}
  template <class U>
  requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
      : Base(other.Get(), other.life()) {}

  using Base::life;
};

template <class T>
requires std::derived_from<T, Tracked> Ref(T&)
->Ref<T>;

// Whom a tween, timer, routine or listener belongs to: it never runs once its owner is gone.
class Owner {
 public:
  // Nobody: what belongs to it never runs.
  Owner() = default;
  Owner(const Tracked* object) : life_(object ? object->life() : Life()) {}
  Owner(const Tracked& object) : life_(object.life()) {}
  template <class T>
  Owner(const Ref<T>& object) : life_(object.life()) {}

  // For static services, which last as long as the process.
  static Owner Forever();

  bool Alive() const { return life_.Alive(); }
  bool operator==(const Owner&) const = default;

 private:
  Life life_;
};

}  // namespace engine

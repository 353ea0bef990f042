// The message bus: a sender names a key, and its listeners run at once, in the order added.
//
//   Msger::AddListener(msg::kPlayerdie, this, &MainPanel::OnPlayerDie);   // A member; it may take one argument.
//   Msger::AddListener(msg::kKillEnemy, &EnemyManager::KillEnemy);        // A static function.
//   Msger::AddListener(msg::kGamePaused, take(), [this] { Hold(); });     // Anything, for as long as its owner lives.
//   Msger::Broadcast(msg::kBossComing, true);
//
// A listener ends with its owner. One that is added twice runs twice.
#pragma once

#include "game/common.h"
#include "game/framework/messages.h"
#include "game/framework/messenger.h"

namespace game {

class Msger {
 public:
  template <class Object, class Class, class... Args>
  static void AddListener(std::string_view key, Object* object, void (Class::*operation)(Args...)) {
    Messenger<Args...>::AddListener(key, Listener<Args...>(object, operation));
  }
  template <class Object, class Class, class... Args>
  static void RemoveListener(std::string_view key, Object* object, void (Class::*operation)(Args...)) {
    Messenger<Args...>::RemoveListener(key, Listener<Args...>(object, operation));
  }

  template <class... Args>
  static void AddListener(std::string_view key, void (*function)(Args...)) {
    Messenger<Args...>::AddListener(key, Listener<Args...>(function));
  }
  template <class... Args>
  static void RemoveListener(std::string_view key, void (*function)(Args...)) {
    Messenger<Args...>::RemoveListener(key, Listener<Args...>(function));
  }

  static void AddListener(std::string_view key, Owner owner, Action action) {
    Messenger<>::AddListener(key, Listener<>(std::move(owner), std::move(action)));
  }
  // Takes away the lambda that this owner added last.
  static void RemoveListener(std::string_view key, Owner owner) {
    Messenger<>::RemoveListener(key, Listener<>(std::move(owner), Action()));
  }

  // Only listeners without an argument hear this.
  static void Broadcast(std::string_view key) { Messenger<>::Broadcast(key); }
  // Only listeners that take this type hear this.
  template <class Arg>
  static void Broadcast(std::string_view key, Arg argument) {
    Messenger<Arg>::Broadcast(key, argument);
  }
};

}  // namespace game

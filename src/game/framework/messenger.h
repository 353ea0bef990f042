// One message bus for each list of argument types. Msger is the game's way in.
#pragma once

#include <map>

#include "game/common.h"
#include "game/framework/listener.h"

namespace game {

template <class... Args>
class Messenger {
 public:
  static void AddListener(std::string_view key, Listener<Args...> listener) {
    List listeners = LiveListeners(key);
    listeners.push_back(std::move(listener));
    Store(key, std::move(listeners));
  }

  // Takes away its latest registration, if it has one.
  static void RemoveListener(std::string_view key, const Listener<Args...>& listener) {
    List listeners = LiveListeners(key);
    const auto latest = std::find(listeners.rbegin(), listeners.rend(), listener);
    if (latest != listeners.rend()) listeners.erase(std::next(latest).base());
    Store(key, std::move(listeners));
  }

  // Listeners added or removed meanwhile count from the next broadcast. A listener's fault reaches the sender.
  static void Broadcast(std::string_view key, Args... args) {
    const auto found = eventTable.find(key);
    if (found == eventTable.end()) return;
    const std::shared_ptr<const List> listeners = found->second;
    for (const auto& listener : *listeners) listener(args...);
  }

  static int ListenerCount() {
    int count = 0;
    for (const auto& entry : eventTable) count += Count(LiveListeners(entry.first));
    return count;
  }

 private:
  using List = std::vector<Listener<Args...>>;

  static List LiveListeners(std::string_view key) {
    List listeners;
    if (const auto found = eventTable.find(key); found != eventTable.end()) listeners = *found->second;
    std::erase_if(listeners, [](const auto& listener) { return !listener.Alive(); });
    return listeners;
  }

  static void Store(std::string_view key, List listeners) {
    if (listeners.empty()) {
      eventTable.erase(std::string(key));
    } else {
      eventTable[std::string(key)] = std::make_shared<const List>(std::move(listeners));
    }
  }

  static inline std::map<std::string, std::shared_ptr<const List>, std::less<>> eventTable;
};

extern template class Messenger<>;

}  // namespace game

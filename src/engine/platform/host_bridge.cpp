/*
 * Keeps the current activity and a table of listeners by name. Send does not call a listener
 * directly but posts to the Inbox, which the engine delivers early in its frame.
 */
#include "engine/platform/host_bridge.h"

#include <map>

#include "engine/core/inbox.h"
#include "engine/core/log.h"

namespace engine {
namespace {

Ref<HostActivity> current_activity;
std::map<std::string, Callback<const std::string&>> listeners;

}  // namespace

void HostBridge::Install(HostActivity& activity) { current_activity = activity; }

Ref<HostActivity> HostBridge::Activity() { return current_activity; }

void HostBridge::Listen(std::string name, Owner owner, std::function<void(const std::string&)> listener) {
  listeners[std::move(name)] = {std::move(owner), std::move(listener)};
}

void HostBridge::Send(std::string name, std::string argument) {
  Inbox::Post(Owner::Forever(), [name = std::move(name), argument = std::move(argument)] {
    // Looked up at delivery, so a listener added after Send can still get the message.
    const auto& listener = listeners[name];
    if (!listener) Log::Warning("Nothing listens to the host's callback {}", name);
    listener(argument);
  });
}

}  // namespace engine

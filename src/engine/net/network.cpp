/*
 * Answers whether the network can be reached, and drives HTTP and WebSocket work from Poll. A
 * single static state holds the lock-step peer, the forced answer and the cached interface check,
 * and Reset clears it together with both clients.
 */
#include "engine/net/network.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <chrono>

#include "engine/net/http.h"
#include "engine/net/url.h"
#include "engine/net/web_socket.h"

namespace engine {
namespace {

// The game asks in every frame, and listing the interfaces is slow.
constexpr std::chrono::seconds kInterfaceCheckInterval{1};

// The peer is borrowed: it must live until SetLockStep replaces it or Reset forgets it.
struct State {
  const LockStepPeer* peer = nullptr;
  std::optional<bool> forced_reachable;
  bool server_is_local = false;
  bool interface_up = false;
  std::chrono::steady_clock::time_point next_interface_check;
} state;

bool IsOutsideInterface(const ifaddrs& entry) {
  if (!entry.ifa_addr || (entry.ifa_addr->sa_family != AF_INET && entry.ifa_addr->sa_family != AF_INET6)) return false;
  // Three flags are masked but only two expected, so a loopback interface fails even when it is up
  // and running.
  return (entry.ifa_flags & (IFF_UP | IFF_RUNNING | IFF_LOOPBACK)) == (IFF_UP | IFF_RUNNING);
}

bool AnyOutsideInterfaceUp() {
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return false;
  bool found = false;
  for (const ifaddrs* entry = list; entry && !found; entry = entry->ifa_next) found = IsOutsideInterface(*entry);
  freeifaddrs(list);
  return found;
}

}  // namespace

bool Network::Reachable() {
  // The forced answer wins over the local server, and that over the interfaces, which are then not
  // listed at all.
  if (state.forced_reachable) return *state.forced_reachable;
  if (state.server_is_local) return true;
  const auto now = std::chrono::steady_clock::now();
  if (now >= state.next_interface_check) {
    state.interface_up = AnyOutsideInterfaceUp();
    state.next_interface_check = now + kInterfaceCheckInterval;
  }
  return state.interface_up;
}

void Network::SetServerAddress(std::string_view address) {
  const auto url = Url::Parse(address);
  // An address that does not parse counts as remote, so the interfaces decide.
  state.server_is_local = url && url->IsLoopback();
}

void Network::ForceReachable(std::optional<bool> reachable) { state.forced_reachable = reachable; }

void Network::SetLockStep(const LockStepPeer* peer) { state.peer = peer; }

void Network::Poll() {
  // In lock-step the peer must have seen the last frame's messages before it gets that frame's requests.
  if (state.peer) WebSocketClient::Poll(state.peer);
  Http::Poll(state.peer);
  WebSocketClient::Poll(state.peer);
}

void Network::Reset() {
  Http::Reset();
  WebSocketClient::Reset();
  state = {};
}

}  // namespace engine

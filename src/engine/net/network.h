// The network as a whole. It works on the main thread, a little in every frame, and posts its results to the Inbox.
#pragma once

#include <optional>
#include <string_view>

#include "engine/net/lock_step.h"

namespace engine {

class Network {
 public:
  // True while an outside interface is up, or the server's address is a loopback one.
  static bool Reachable();
  static void SetServerAddress(std::string_view address);
  // For tests: a value stands in for the real answer.
  static void ForceReachable(std::optional<bool> reachable);

  // With a peer, Poll sends requests one at a time, in the order made, and waits for every reply and every message
  // that the peer does not hold back. Results then come in the same frames in every run. Null ends it.
  static void SetLockStep(const LockStepPeer* peer);

  // For the frame loop, just before Inbox::Deliver.
  static void Poll();
  // Abandons every request and connection.
  static void Reset();
};

}  // namespace engine

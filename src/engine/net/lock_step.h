// What the network needs to ask a server in the same process to make every run alike.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

namespace engine {

// In real time. A peer that stays silent for longer has hung, and the frame goes on without it.
inline constexpr std::chrono::seconds kLockStepPatience{20};

// A connection is named by the port of its client's end, so that lock-step changes nothing on the wire.
class LockStepPeer {
 public:
  struct SocketTally {
    int messages_handled = 0;
    int messages_sent = 0;
    bool closed = false;
  };

  virtual ~LockStepPeer() = default;

  // Whether the reply on this connection is being kept back on purpose.
  virtual bool Holds(std::uint16_t client_port) const = 0;
  // Empty for a WebSocket that the peer does not know.
  virtual std::optional<SocketTally> Tally(std::uint16_t client_port) const = 0;
};

}  // namespace engine

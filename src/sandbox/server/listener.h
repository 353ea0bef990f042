// The sockets of the sandbox's server: HTTP and WebSocket on loopback, served in arrival order by one thread.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/net/lock_step.h"
#include "sandbox/server/message.h"

namespace sandbox {

// An open WebSocket.
class Socket {
 public:
  virtual ~Socket() = default;
  virtual void Send(std::string text) = 0;
  // Closes properly, once everything sent has left.
  virtual void Close() = 0;
  virtual void Cut() = 0;
};

struct SocketEvents {
  std::function<void(const std::shared_ptr<Socket>&)> opened;
  std::function<void(const std::string&)> received;
  std::function<void()> closed;
};

// A request that waits for its answer: one of Answer, Upgrade and Drop.
class Exchange {
 public:
  virtual ~Exchange() = default;
  virtual const Request& request() const = 0;
  virtual bool WantsUpgrade() const = 0;
  virtual void SetHeld(bool held) = 0;
  virtual void Answer(Reply reply) = 0;
  virtual void Upgrade(SocketEvents events) = 0;
  virtual void Drop() = 0;
};

class Listener {
 public:
  struct Events {
    std::function<void(const std::shared_ptr<Exchange>&)> request;
    std::function<void()> second_passed;
  };

  // Throws when the port is taken.
  Listener(std::uint16_t port, Events events);
  ~Listener();

  void Start();
  // No event follows. Sockets and exchanges that are still held must go before the listener does.
  void Stop();

  std::uint16_t port() const;
  const engine::LockStepPeer& peer() const;
  // Runs `work` on the serving thread and waits for it; what it throws is thrown here.
  void Run(const std::function<void()>& work);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace sandbox

// A non-blocking WebSocket client, plain or over TLS with the system's certificate checks.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/ref.h"
#include "engine/net/http.h"
#include "engine/net/lock_step.h"

namespace engine {

class WebSocketSession;

class WebSocketClient : public Tracked {
 public:
  // They run from the Inbox, and never once the client is gone.
  struct Events {
    std::function<void()> opened;
    std::function<void(const std::string& message)> received;
    // The last event. The error is empty when the server closed properly.
    std::function<void(const std::string& error)> closed;
  };

  // Of the request it uses the address, the headers, the time-out, and the size limit for each message.
  WebSocketClient(const HttpRequest& request, Events events);
  // Closes the connection, once everything sent has left.
  ~WebSocketClient();
  WebSocketClient(const WebSocketClient&) = delete;
  WebSocketClient& operator=(const WebSocketClient&) = delete;

  void Send(std::string text);

 private:
  friend class Network;

  static void Poll(const LockStepPeer* peer);
  static void Reset();

  std::weak_ptr<WebSocketSession> session_;
};

}  // namespace engine

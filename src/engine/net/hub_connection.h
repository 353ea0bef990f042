// A listening client of the SignalR JSON hub protocol: negotiation over HTTP, then a WebSocket.
#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <string>

#include "engine/core/json.h"
#include "engine/core/signal.h"
#include "engine/net/http.h"
#include "engine/net/hub_protocol.h"
#include "engine/net/web_socket.h"
#include "engine/scene/routine.h"

namespace engine {

// Sees every address and every request of a connection before it is used.
class HubAuthentication {
 public:
  virtual ~HubAuthentication() = default;

  // When true, the connection calls StartAuthentication and waits for one of the two events.
  virtual bool IsPreAuthRequired() const = 0;
  virtual void StartAuthentication() = 0;
  virtual void PrepareRequest(HttpRequest& request) const = 0;
  virtual std::string PrepareUri(const std::string& uri) const = 0;
  virtual void Cancel() = 0;

  Signal<> OnAuthenticationSucceded;
  Signal<const std::string&> OnAuthenticationFailed;
};

// Destroying it closes it. Its own handlers may call Close, but not destroy it.
class HubConnection : public Tracked {
 public:
  enum class State { kConnecting, kConnected, kClosed };
  using Handler = Callback<const Json& /*arguments*/>;

  // Starts connecting; every event comes in a later frame.
  HubConnection(std::string address, std::unique_ptr<HubAuthentication> authentication);

  State state() const { return state_; }
  // As the server gave it in the negotiation.
  const std::string& id() const { return id_; }

  void On(std::string target, Handler handler);
  // No event follows.
  void Close();

  Signal<> on_connected;
  // The connection has ended for any reason but Close. It does not connect again by itself.
  Signal<const std::string&> on_error;

 private:
  using RealTime = std::chrono::steady_clock::time_point;

  Routine Negotiate();
  Routine KeepAlive();
  void OpenSocket(const Json& negotiation);
  HttpRequest Prepare(const std::string& url) const;
  void Receive(const std::string& bytes);
  void HandleRecord(const Json& record);
  void Invoke(const Json& record);
  template <class Read>
  void AbortOnFault(const Read& read);
  void Abort(const std::string& error);

  std::string address_;
  std::unique_ptr<HubAuthentication> authentication_;
  State state_ = State::kConnecting;
  std::string id_;
  std::map<std::string, Handler> handlers_;
  std::unique_ptr<WebSocketClient> socket_;
  HubRecordReader records_;
  RealTime last_heard_;
  Scope activity_;
};

}  // namespace engine

// Turns a request into its reply: the game server's routes, the channel's payment, the hub and the update files.
#pragma once

#include <map>
#include <string>
#include <variant>

#include "sandbox/server/account.h"
#include "sandbox/server/hub.h"
#include "sandbox/server/server.h"

namespace sandbox {

// For the serving thread only.
class Dispatcher {
 public:
  // A reply, or the events of the WebSocket that the connection becomes.
  using Outcome = std::variant<Reply, SocketEvents>;

  explicit Dispatcher(const ServerOptions& options);

  // Each request is one transaction: one that is refused or fails changes nothing.
  Outcome Handle(const Request& request, bool wants_upgrade);

  Accounts& accounts() { return accounts_; }
  Hub& hub() { return hub_; }
  engine::WallTime Now() const { return clock_(); }
  void SetNotice(std::string text) { notice_ = std::move(text); }
  void PublishUpdateFile(const std::string& name, std::string bytes) { published_[name] = std::move(bytes); }

 private:
  Outcome Route(const Request& request, bool wants_upgrade);
  Reply LogIn(const Request& request);
  Reply CallApi(const Request& request);
  Reply TakePayment(const Request& request);
  Reply UpdateFile(const std::string& name) const;
  AccountId HubAccount(const Request& request);

  engine::Path update_dir_;
  std::map<std::string, std::string> published_;
  std::function<engine::WallTime()> clock_;
  Accounts accounts_;
  Hub hub_;
  std::string notice_;
};

}  // namespace sandbox

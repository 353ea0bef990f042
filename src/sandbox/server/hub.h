// The server's side of the real-time hub: the SignalR JSON protocol, and the three messages that it pushes.
#pragma once

#include <chrono>
#include <list>
#include <memory>
#include <string>

#include "engine/core/database.h"
#include "engine/net/hub_protocol.h"
#include "sandbox/server/listener.h"
#include "sandbox/server/records.h"

namespace sandbox {

class Hub {
 public:
  explicit Hub(engine::Database& database) : database_(database) {}

  Reply Negotiate(AccountId account);
  // Refuses a connection token that was not negotiated by this account, or has been used.
  SocketEvents Connect(AccountId account, const std::string& connection_token);
  // Sends pings, and drops what has been silent too long.
  void KeepAlive();

  void AnnounceMail(AccountId account, int id, const std::string& content);
  // Payouts wait in the database while the account has no connection.
  void AnnouncePayouts(AccountId account);

  int CountConnections(AccountId account) const;
  void SendFrame(AccountId account, const std::string& bytes);
  void Cut(AccountId account);

 private:
  using Time = std::chrono::steady_clock::time_point;
  enum class Stage { kNegotiated, kAwaitingHandshake, kOpen, kClosed };

  struct Connection {
    bool IsOpenFor(AccountId wanted) const { return stage == Stage::kOpen && account == wanted; }
    void Send(const std::string& bytes) const;

    AccountId account = 0;
    std::string id;
    std::string token_hash;
    Stage stage = Stage::kNegotiated;
    std::weak_ptr<Socket> socket;
    engine::HubRecordReader records;
    Time last_heard;
    Time last_ping;
  };
  using ConnectionPtr = std::shared_ptr<Connection>;

  void Receive(const ConnectionPtr& connection, const std::string& bytes);
  void Handshake(const ConnectionPtr& connection, const engine::Json& record);
  static void HandleMessage(Connection& connection, const engine::Json& record);
  static void Close(Connection& connection, const std::string& error);

  engine::Database& database_;
  std::list<ConnectionPtr> connections_;  // The open ones stand in the order of their handshakes.
};

}  // namespace sandbox

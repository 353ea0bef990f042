/*
 * Tracks hub connections from negotiation to closing and pushes messages to the game through them.
 * Negotiate lists a connection, Connect ties it to a socket's events, and the first record
 * received must be the handshake that opens it. Closing only changes the stage; the entry stays in
 * connections_ until the next KeepAlive sweeps it out. Pushes go to the account's open connection
 * with the latest handshake.
 */
#include "sandbox/server/hub.h"

#include <algorithm>

#include "engine/core/cipher.h"
#include "sandbox/channel_token.h"
#include "sandbox/server/wire.h"

namespace sandbox {
namespace {

using engine::Json;
namespace hub = engine::hub;

constexpr int kConnectionIdLength = 22;

auto Now() { return std::chrono::steady_clock::now(); }

std::string Invocation(const char* target, const std::vector<Json>& arguments) {
  return hub::Record(Json::Object({{"type", hub::kInvocation}, {"target", target}, {"arguments", arguments}}));
}

std::string CloseRecord(const std::string& error) {
  return hub::Record(Json::Object({{"type", hub::kClose}, {"error", error}}));
}

}  // namespace

// The client gets the token itself, but the connection keeps only its hash. Setting last_heard
// here starts the silence limit at once, so a negotiated connection that nobody takes up is
// dropped by KeepAlive.
Reply Hub::Negotiate(AccountId account) {
  const std::string token = engine::RandomToken(kTokenLength);
  const auto connection = std::make_shared<Connection>(Connection{.account = account,
                                                                  .id = engine::RandomToken(kConnectionIdLength),
                                                                  .token_hash = engine::Sha256(token),
                                                                  .last_heard = Now()});
  connections_.push_back(connection);
  const Json transport = Json::Object({{"transport", "WebSockets"}, {"transferFormats", Json::Array().Push("Text")}});
  return JsonReply(Json::Object({{"negotiateVersion", 1},
                                 {"connectionId", connection->id},
                                 {"connectionToken", token},
                                 {"availableTransports", Json::Array().Push(transport)}}));
}

SocketEvents Hub::Connect(AccountId account, const std::string& connection_token) {
  const auto found = std::ranges::find(connections_, engine::Sha256(connection_token), &Connection::token_hash);
  // The stage check makes a token usable once: a second Connect finds the connection past
  // kNegotiated and gets the same refusal as an unknown token.
  if (found == connections_.end() || (*found)->account != account || (*found)->stage != Stage::kNegotiated) {
    throw Refusal(status::kNotFound, "no such connection");
  }
  const ConnectionPtr connection = *found;
  connection->stage = Stage::kAwaitingHandshake;
  // The callbacks share ownership of the connection, so it outlives its removal from the list
  // while a socket may still call it. The connection holds its socket weakly, which avoids an
  // ownership cycle. The received callback also uses the hub, which must outlive the socket's
  // events.
  return {.opened = [connection](const std::shared_ptr<Socket>& socket) { connection->socket = socket; },
          .received = [this, connection](const std::string& bytes) { Receive(connection, bytes); },
          .closed = [connection] { connection->stage = Stage::kClosed; }};
}

void Hub::Receive(const ConnectionPtr& connection, const std::string& bytes) {
  connection->last_heard = Now();
  connection->records.Append(bytes);
  try {
    // One message may complete several records or none, so this runs until the reader has no whole
    // record left. The stage is read again each time because a record can close the connection,
    // and the rest must then be ignored.
    while (connection->stage != Stage::kClosed) {
      const auto record = connection->records.Next();
      if (!record) return;
      if (connection->stage == Stage::kAwaitingHandshake) {
        Handshake(connection, *record);
      } else {
        HandleMessage(*connection, *record);
      }
    }
  } catch (const engine::Fault& fault) {
    Close(*connection, fault.what());
  }
}

void Hub::Handshake(const ConnectionPtr& connection, const Json& record) {
  if (record["protocol"].String() != "json" || record["version"].Int() != 1) {
    return Close(*connection, "The hub speaks version 1 of the JSON protocol only");
  }
  // The empty object accepts the handshake and must precede other records. The new connection is
  // not yet kOpen during the loop below, so only the account's older connections are told
  // "Offline".
  connection->Send(hub::Record(Json::Object()));
  for (const auto& older : connections_) {
    if (older->IsOpenFor(connection->account)) older->Send(Invocation("Offline", {connection->id}));
  }
  connection->stage = Stage::kOpen;
  connection->last_ping = Now();
  // The list was in order of negotiation until now, but SendFrame relies on the order of
  // handshakes. If A negotiates before B but shakes hands after it, A moves behind B and gets the
  // pushes.
  connections_.remove(connection);
  connections_.push_back(connection);
  AnnouncePayouts(connection->account);
}

void Hub::HandleMessage(Connection& connection, const Json& record) {
  const int type = record["type"].Int();
  if (type == hub::kClose) Close(connection, "");
  // An invocation without an id expects no answer and is ignored. Other record types need none
  // either; Receive has already noted that the client was heard.
  if (type == hub::kInvocation && record.Has("invocationId")) {
    connection.Send(hub::Record(Json::Object({{"type", hub::kCompletion},
                                              {"invocationId", record["invocationId"].String()},
                                              {"error", "The hub has no methods"}})));
  }
}

void Hub::Close(Connection& connection, const std::string& error) {
  if (!error.empty()) {
    // Before the handshake is done, an error has to travel as a handshake response; afterwards it
    // is a close record. It is sent before the socket closes, because a closed socket accepts no
    // more text.
    const bool open = connection.stage == Stage::kOpen;
    connection.Send(open ? CloseRecord(error) : hub::Record(Json::Object({{"error", error}})));
  }
  connection.stage = Stage::kClosed;
  if (const auto socket = connection.socket.lock()) socket->Close();
}

void Hub::KeepAlive() {
  const Time now = Now();
  for (const auto& connection : connections_) {
    // The limit applies before the handshake too, so connections that stall there are also
    // dropped.
    if (now - connection->last_heard > hub::kSilenceLimit) {
      Close(*connection, "The client has gone silent");
    } else if (connection->stage == Stage::kOpen && now - connection->last_ping >= hub::kPingInterval) {
      connection->last_ping = now;
      connection->Send(hub::PingRecord());
    }
  }
  connections_.remove_if([](const auto& connection) { return connection->stage == Stage::kClosed; });
}

void Hub::AnnounceMail(AccountId account, int id, const std::string& content) {
  SendFrame(account, Invocation("OnReceivedMail", {id, content}));
}

void Hub::AnnouncePayouts(AccountId account) {
  // Without a connection this must return before the update, which marks the orders as announced;
  // they would otherwise never be pushed. Handshake calls this again once the account is back.
  if (CountConnections(account) == 0) return;
  const auto payouts = database_.Run(
      "UPDATE orders SET announced = 1 WHERE account = ? AND paid AND NOT announced RETURNING product", {account});
  for (const auto& payout : payouts) SendFrame(account, Invocation("OnPayoutFinished", {true, payout.Text(0)}));
}

int Hub::CountConnections(AccountId account) const {
  return static_cast<int>(
      std::ranges::count_if(connections_, [&](const auto& connection) { return connection->IsOpenFor(account); }));
}

void Hub::SendFrame(AccountId account, const std::string& bytes) {
  // Searching from the back finds the latest handshake. With no open connection the bytes are
  // dropped.
  const auto newest = std::find_if(connections_.rbegin(), connections_.rend(),
                                   [&](const auto& connection) { return connection->IsOpenFor(account); });
  if (newest != connections_.rend()) (*newest)->Send(bytes);
}

void Hub::Cut(AccountId account) {
  for (const auto& connection : connections_) {
    if (!connection->IsOpenFor(account)) continue;
    // Unlike Close, this sends no record: the client just sees the connection break.
    connection->stage = Stage::kClosed;
    if (const auto socket = connection->socket.lock()) socket->Cut();
  }
}

void Hub::Connection::Send(const std::string& bytes) const {
  if (const auto live = socket.lock()) live->Send(bytes);
}

}  // namespace sandbox

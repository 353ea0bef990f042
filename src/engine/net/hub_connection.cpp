/*
 * Keeps a connection to a hub that speaks JSON records over a WebSocket. The constructor
 * authenticates first if it must, then Negotiate asks the hub for a connection and OpenSocket
 * opens it. The first record received answers the handshake and makes the state connected; later
 * ones go to the handlers by target. Routines and subscriptions are tied to activity_, which Close
 * cancels, and failures end in Abort, which closes before it reports.
 */
#include "engine/net/hub_connection.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/net/url.h"

namespace engine {
namespace {

constexpr float kHandshakeSeconds = 15;

Url WithParameter(Url url, const std::string& parameter) {
  url.query += url.query.empty() ? parameter : "&" + parameter;
  return url;
}

bool OffersWebSockets(const Json& negotiation) {
  return std::ranges::any_of(negotiation["availableTransports"].Items(),
                             [](const Json& offer) { return offer["transport"].String() == "WebSockets"; });
}

}  // namespace

HubConnection::HubConnection(std::string address, std::unique_ptr<HubAuthentication> authentication)
    : address_(std::move(address)), authentication_(std::move(authentication)) {
  // Negotiate and OpenSocket use the parse of this address unchecked, and rely on this test.
  if (!Url::Parse(address_)) Fail("{} is not a hub's address", address_);
  if (!authentication_->IsPreAuthRequired()) {
    Routines::Start(activity_, Negotiate());
    return;
  }
  // Both answers are listened for before the authentication starts, so one given within that call
  // is not missed.
  authentication_->OnAuthenticationSucceded.Add(activity_, [this] { Routines::Start(activity_, Negotiate()); });
  authentication_->OnAuthenticationFailed.Add(activity_, [this](const std::string& reason) { Abort(reason); });
  authentication_->StartAuthentication();
}

// A second handler for the same target replaces the first.
void HubConnection::On(std::string target, Handler handler) { handlers_[std::move(target)] = std::move(handler); }

void HubConnection::Close() {
  // The state is still connecting until the handshake is answered, so this may also cancel an
  // authentication that has already succeeded. A second Close finds the state closed and skips it.
  if (state_ == State::kConnecting) authentication_->Cancel();
  state_ = State::kClosed;
  activity_.Cancel();
  socket_.reset();
}

void HubConnection::Abort(const std::string& error) {
  // Closing comes first, so whoever hears of the error finds the connection already closed.
  Close();
  on_error.Emit(error);
}

// What the server sends that cannot be read ends the connection; it is no error of this program's.
template <class Read>
void HubConnection::AbortOnFault(const Read& read) {
  try {
    read();
  } catch (const Fault& fault) {
    Abort(fault.what());
  }
}

// Both the negotiation and the socket's request are made here, so both carry the authentication.
// It sees the request before Negotiate changes the method to POST.
HttpRequest HubConnection::Prepare(const std::string& url) const {
  HttpRequest request{.url = authentication_->PrepareUri(url), .max_reply_bytes = hub::kMaxRecordBytes};
  authentication_->PrepareRequest(request);
  return request;
}

Routine HubConnection::Negotiate() {
  // The hub's own query is kept: the path /hub with the query a=1 becomes /hub/negotiate with
  // a=1&negotiateVersion=1.
  Url url = WithParameter(*Url::Parse(address_), "negotiateVersion=1");
  url.path += "/negotiate";
  HttpRequest request = Prepare(url.Text());
  request.method = "POST";

  const HttpReply reply = co_await Http::Send(std::move(request));
  AbortOnFault([&] {
    if (!reply.Ok()) Fail("The negotiation failed with status {}. {}", reply.status, reply.error);
    const auto negotiation = Json::TryParse(reply.body);
    if (!negotiation) Fail("The negotiation's reply is malformed");
    OpenSocket(*negotiation);
  });
}

void HubConnection::OpenSocket(const Json& negotiation) {
  // This is asked before the transports, so that a refusal that lists none is reported with its
  // own reason.
  if (negotiation.Has("error")) Fail("The negotiation was refused: {}", negotiation["error"].Dump());
  if (!OffersWebSockets(negotiation)) Fail("The hub offers no WebSocket");
  id_ = negotiation["connectionId"].String();
  // A server of the protocol's first version knows a connection by its id alone.
  const std::string key = negotiation.Has("connectionToken") ? negotiation["connectionToken"].String() : id_;

  // The key is encoded because a character such as & or + in it would change the meaning of the
  // query.
  Url url = WithParameter(*Url::Parse(address_), "id=" + PercentEncode(key));
  url.scheme = url.IsSecure() ? "wss" : "ws";
  // The opened event uses socket_, which is set only once the client's constructor has returned,
  // so it must come after that. The handshake has to be the first record sent.
  WebSocketClient::Events events{
      .opened =
          [this] {
            socket_->Send(hub::Record(Json::Object({{"protocol", "json"}, {"version", 1}})));
            Routines::Start(activity_, KeepAlive());
          },
      .received = [this](const std::string& bytes) { Receive(bytes); },
      .closed = [this](const std::string& error) { Abort(error.empty() ? "The hub closed the connection" : error); }};
  socket_ = std::make_unique<WebSocketClient>(Prepare(url.Text()), std::move(events));
}

// Pings go by real time, as the server's patience does, however fast the frames run.
Routine HubConnection::KeepAlive() {
  const double handshake_deadline = Clock::PreciseNow() + kHandshakeSeconds;
  // Silence is counted from the opening, since nothing has been heard on this socket yet.
  RealTime last_ping = last_heard_ = std::chrono::steady_clock::now();
  while (state_ != State::kClosed) {
    co_await Seconds(1);
    const RealTime now = std::chrono::steady_clock::now();
    // The handshake's limit is tested before the silence, so a hub that never answered is named as
    // such. Limits are looked at only on waking, so one may be overrun by about the length of the
    // wait.
    if (state_ == State::kConnecting && Clock::PreciseNow() >= handshake_deadline) {
      Abort("The hub did not answer the handshake");
    } else if (now - last_heard_ > hub::kSilenceLimit) {
      Abort("The hub has gone silent");
    } else if (now - last_ping >= hub::kPingInterval) {
      last_ping = now;
      socket_->Send(hub::PingRecord());
    }
  }
}

void HubConnection::Receive(const std::string& bytes) {
  // Any bytes count as a sign of life, even a part of a record, so pings need no handling of their
  // own.
  last_heard_ = std::chrono::steady_clock::now();
  records_.Append(bytes);
  AbortOnFault([this] {
    // The state is asked again before each record, because a handler may close the connection; the
    // records left are then not handled.
    while (state_ != State::kClosed) {
      const auto record = records_.Next();
      if (!record) return;
      HandleRecord(*record);
    }
  });
}

void HubConnection::HandleRecord(const Json& record) {
  if (state_ == State::kConnecting) {
    // An accepted handshake is answered by a record with neither field, such as {}. One with a
    // type is an ordinary record come too early, and counts as a refusal.
    if (record.Has("error") || record.Has("type")) Fail("The handshake was refused: {}", record.Dump());
    state_ = State::kConnected;
    on_connected.Emit();
    return;
  }
  // Records of other types pass without effect.
  const int type = record["type"].Int();
  if (type == hub::kInvocation) Invoke(record);
  if (type == hub::kClose) Fail("The hub closed the connection: {}", record.Dump());
}

void HubConnection::Invoke(const Json& record) {
  const Json arguments = record["arguments"];
  const auto handler = handlers_.find(record["target"].String());
  // A target without a handler costs only a warning, and the connection goes on.
  if (handler == handlers_.end()) return Log::Warning("Nothing handles the hub's message {}", record["target"].Dump());
  Guard([&] { handler->second(arguments); });
}

}  // namespace engine

/*
 * Runs WebSocket sessions on one Boost.Asio context that advances only inside Poll. The list in
 * Sockets owns a session until it has ended, while the client holds a weak pointer, so a session
 * can still send its outbox and close after its client is gone. Callbacks lead from resolving
 * through connecting, TLS if asked for, and the upgrade to reading and writing, and they collect
 * events in news_. Poll starts sessions, runs callbacks, waits for a lock-step peer if there is
 * one, and posts the events.
 */
#include "engine/net/web_socket.h"

#include <boost/asio/connect.hpp>
#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket/stream.hpp>
#include <deque>

#include "engine/core/clock.h"
#include "engine/core/inbox.h"
#include "engine/core/log.h"
#include "engine/net/transport.h"
#include "engine/net/url.h"

namespace engine {
namespace {

namespace asio = boost::asio;
namespace websocket = boost::beast::websocket;
using asio::ip::tcp;
using Error = boost::system::error_code;

// Covers both sending what is left in the outbox and the closing handshake; after that Report ends
// the session.
constexpr double kClosingSeconds = 5;
// So that a server which never stops sending cannot stall a frame.
constexpr int kMaxEventsPerPoll = 1000;

}  // namespace

// A session's stage only moves forward. Each pending operation holds a shared pointer to the
// session, so the buffers and the stream outlive the operation.
class WebSocketSession : public std::enable_shared_from_this<WebSocketSession> {
 public:
  // The time-out runs from construction, not from Start, and covers all steps up to the upgrade
  // together. An open session has no deadline until Close sets a new one.
  WebSocketSession(asio::io_context& context, HttpRequest request, Owner owner, WebSocketClient::Events events)
      : request_(std::move(request)),
        owner_(std::move(owner)),
        events_(std::move(events)),
        deadline_(Clock::PreciseNow() + request_.timeout_seconds),
        resolver_(context),
        stream_(context) {}

  bool Ended() const { return stage_ == Stage::kEnded; }

  void Start() {
    if (stage_ != Stage::kNew) return;
    stage_ = Stage::kConnecting;
    // An address that does not parse becomes an empty Url, whose empty scheme fails the check
    // below.
    url_ = Url::Parse(request_.url).value_or(Url{});
    if (!request_.IsWellFormed() || !url_.IsWebSocket()) return End("Malformed address or header");
    const char* usual_port = url_.IsSecure() ? "443" : "80";
    resolver_.async_resolve(BareHost(), url_.port.empty() ? usual_port : url_.port,
                            [self = shared_from_this()](Error error, const tcp::resolver::results_type& found) {
                              if (self->Survives(error)) self->Connect(found);
                            });
  }

  // Text given before the connection is open, or after Close, is dropped.
  void Send(std::string text) {
    if (stage_ != Stage::kOpen) return;
    ++messages_sent_;
    outbox_.push_back(std::move(text));
    // The stream allows one write at a time. A size of one means that none was under way;
    // otherwise the callback of the running write goes on with the queue.
    if (outbox_.size() == 1) Flush();
  }

  void Close() {
    if (stage_ != Stage::kOpen) return End("");
    stage_ = Stage::kClosing;
    deadline_ = Clock::PreciseNow() + kClosingSeconds;
    // If the outbox is not empty, a write is under way, and its callback starts the closing
    // handshake once the queue has run out.
    if (outbox_.empty()) Flush();
  }

  // The first call decides the error that is reported, and later ones do nothing. Closing the
  // socket makes pending operations fail, and their callbacks then stop at Survives.
  void End(std::string error) {
    if (Ended()) return;
    stage_ = Stage::kEnded;
    resolver_.cancel();
    beast_close_socket(stream_.next_layer());
    news_.emplace_back([closed = events_.closed, error = std::move(error)] { closed(error); });
  }

  void Report() {
    if (stage_ != Stage::kOpen && Clock::PreciseNow() >= deadline_) End("The connection timed out");
    for (Action& event : std::exchange(news_, {})) Inbox::Post(owner_, std::move(event), asked_in_frame_);
  }

  // Whether nothing is on its way in either direction.
  bool InStepWith(const LockStepPeer& peer) const {
    // Before the upgrade there are no messages to compare: the session is waited for until it
    // opens, ends, or is held back by the peer.
    if (!opened_) return Ended() || peer.Holds(local_port_);
    const auto tally = peer.Tally(local_port_);
    if (!tally) return true;
    if (Ended()) return tally->closed;
    // With 3 messages sent and 2 received, the peer must have handled 3 and sent 2. A closing
    // session is out of step until it has ended and the peer has seen that too.
    return stage_ == Stage::kOpen && !tally->closed && tally->messages_handled == messages_sent_ &&
           tally->messages_sent == messages_received_;
  }

 private:
  enum class Stage { kNew, kConnecting, kOpen, kClosing, kEnded };

  // The resolver and the certificate check take an IPv6 address without brackets: "[::1]" becomes
  // "::1".
  std::string BareHost() const {
    return url_.host.starts_with('[') ? url_.host.substr(1, url_.host.size() - 2) : url_.host;
  }

  // Tells a callback whether to go on. It is false after an error, and also when the session ended
  // while a successful operation was waiting for its callback.
  bool Survives(Error error) {
    if (error) End(error == websocket::error::closed ? "" : error.message());
    return !Ended();
  }

  void Connect(const tcp::resolver::results_type& endpoints) {
    asio::async_connect(stream_.next_layer().socket(), endpoints,
                        [self = shared_from_this()](Error error, const tcp::endpoint& /*endpoint*/) {
                          if (self->Survives(error)) self->Secure();
                        });
  }

  void Secure() {
    Error ignored;
    tcp::socket& socket = stream_.next_layer().socket();
    socket.set_option(tcp::no_delay(true), ignored);
    // Read before TLS and the upgrade, because the peer may hold back the upgrade reply and is
    // asked about it by this port.
    local_port_ = socket.local_endpoint(ignored).port();
    if (!url_.IsSecure()) return Upgrade();
    stream_.next_layer().Secure(BareHost(), [self = shared_from_this()](Error error) {
      if (self->Survives(error)) self->Upgrade();
    });
  }

  void Upgrade() {
    stream_.read_message_max(request_.max_reply_bytes);
    // The stream is a member and keeps this function, so a shared pointer here would make the
    // session own itself.
    stream_.set_option(websocket::stream_base::decorator([this](websocket::request_type& upgrade) {
      for (const auto& [name, value] : request_.headers) upgrade.set(name, value);
    }));
    stream_.async_handshake(url_.Authority(), url_.Target(), [self = shared_from_this()](Error error) {
      if (!self->Survives(error)) return;
      self->stage_ = Stage::kOpen;
      self->opened_ = true;
      self->news_.push_back(self->events_.opened);
      self->Read();
    });
  }

  // A read stays pending while the session is open, because Beast answers pings and notices the
  // server's close only during a read.
  void Read() {
    stream_.async_read(buffer_, [self = shared_from_this()](Error error, size_t size) {
      if (!self->Survives(error)) return;
      ++self->messages_received_;
      self->news_.emplace_back([received = self->events_.received,
                                text = boost::beast::buffers_to_string(self->buffer_.data())] { received(text); });
      // Without this the next message would be appended to this one.
      self->buffer_.consume(size);
      self->Read();
    });
  }

  void Flush() {
    if (!outbox_.empty()) {
      stream_.async_write(asio::buffer(outbox_.front()), [self = shared_from_this()](Error error, size_t /*size*/) {
        if (!self->Survives(error)) return;
        // Removed only now, since the write used the string's own memory.
        self->outbox_.pop_front();
        self->Flush();
      });
    } else if (stage_ == Stage::kClosing) {
      stream_.async_close(websocket::close_code::normal, [self = shared_from_this()](Error) { self->End(""); });
    }
  }

  HttpRequest request_;
  Owner owner_;
  WebSocketClient::Events events_;
  int64_t asked_in_frame_ = Clock::FrameNumber();
  double deadline_;
  Url url_;
  Stage stage_ = Stage::kNew;
  bool opened_ = false;
  tcp::resolver resolver_;
  websocket::stream<Transport, /*deflateSupported=*/false> stream_;
  boost::beast::flat_buffer buffer_;
  std::deque<std::string> outbox_;
  std::vector<Action> news_;
  uint16_t local_port_ = 0;
  int messages_sent_ = 0;
  int messages_received_ = 0;
};

namespace {

struct Sockets {
  void Work() {
    for (int events = 0; events < kMaxEventsPerPoll && context.poll_one() > 0;) ++events;
  }

  void WaitFor(const LockStepPeer& peer) {
    const auto limit = std::chrono::steady_clock::now() + kLockStepPatience;
    while (!std::ranges::all_of(sessions, [&](const auto& session) { return session->InStepWith(peer); })) {
      if (std::chrono::steady_clock::now() > limit) return Log::Error("The lock-step peer left a WebSocket waiting");
      // Returns after a millisecond even without a callback, because the peer's tallies can change
      // with no event here.
      context.run_one_for(std::chrono::milliseconds(1));
    }
  }

  // Declared first and so destroyed last, as the sessions' sockets and resolvers depend on it.
  asio::io_context context{1};
  // Without it the context would stop whenever no operation was pending, and later polls would do
  // nothing.
  asio::executor_work_guard<asio::io_context::executor_type> keep_running{context.get_executor()};
  std::vector<std::shared_ptr<WebSocketSession>> sessions;
};

std::unique_ptr<Sockets> sockets;

}  // namespace

WebSocketClient::WebSocketClient(const HttpRequest& request, Events events) {
  if (!sockets) sockets = std::make_unique<Sockets>();
  session_ = sockets->sessions.emplace_back(
      std::make_shared<WebSocketSession>(sockets->context, request, this, std::move(events)));
}

WebSocketClient::~WebSocketClient() {
  Guard([this] {
    if (const auto session = session_.lock()) session->Close();
  });
}

void WebSocketClient::Send(std::string text) {
  if (const auto session = session_.lock()) session->Send(std::move(text));
}

void WebSocketClient::Poll(const LockStepPeer* peer) {
  if (!sockets || sockets->sessions.empty()) return;
  for (const auto& session : sockets->sessions) session->Start();
  sockets->Work();
  if (peer) sockets->WaitFor(*peer);
  for (const auto& session : sockets->sessions) session->Report();
  // Comes after Report, so that an ended session still gets its closed event out.
  std::erase_if(sockets->sessions, [](const auto& session) { return session->Ended(); });
}

// Clients that outlive this find their weak pointers expired, and their Send does nothing.
void WebSocketClient::Reset() { sockets.reset(); }

}  // namespace engine

/*
 * Accepts loopback connections, reads one HTTP request from each and hands it to the request event
 * as an Exchange, which is answered, dropped or turned into a WebSocket. Sessions have no other
 * owner by default: each pending operation holds a shared pointer to its session, which dies when
 * nothing is pending and nobody else holds it. Handlers run on the single thread that runs the
 * io_context, so sessions need no locks. The Ledger alone is shared with the game's thread, and
 * its entries are keyed by the client's port.
 */
#include "sandbox/server/listener.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/string_body.hpp>
#include <boost/beast/http/write.hpp>
#include <boost/beast/websocket/stream.hpp>
#include <deque>
#include <future>
#include <map>
#include <mutex>
#include <set>
#include <thread>
#include <utility>

#include "engine/core/strings.h"

namespace sandbox {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using asio::ip::tcp;
using Error = beast::error_code;
using HttpRequest = http::request<http::string_body>;

constexpr std::uint32_t kMaxHeaderBytes = 32 * 1024;
constexpr std::size_t kMaxBodyBytes = std::size_t{64} * 1024;
constexpr std::size_t kDrainBytes = 4096;

// The one thing that the game's thread reads while the server's thread writes it.
class Ledger : public engine::LockStepPeer {
 public:
  bool Holds(std::uint16_t port) const override {
    const std::lock_guard lock(mutex_);
    return held_.contains(port);
  }

  // Empty for a port that never became a WebSocket. Entries are not erased, so the tally of a
  // closed socket can still be read.
  std::optional<SocketTally> Tally(std::uint16_t port) const override {
    const std::lock_guard lock(mutex_);
    const auto found = tallies_.find(port);
    return found == tallies_.end() ? std::nullopt : std::optional(found->second);
  }

  void SetHeld(std::uint16_t port, bool held) {
    const std::lock_guard lock(mutex_);
    held_.erase(port);
    if (held) held_.insert(port);
  }

  void SetTally(std::uint16_t port, SocketTally tally) {
    const std::lock_guard lock(mutex_);
    tallies_[port] = tally;
  }

 private:
  mutable std::mutex mutex_;
  std::set<std::uint16_t> held_;
  std::map<std::uint16_t, SocketTally> tallies_;
};

class SocketSession : public Socket, public std::enable_shared_from_this<SocketSession> {
 public:
  SocketSession(tcp::socket socket, std::uint16_t client_port, Ledger& ledger, SocketEvents events)
      : stream_(std::move(socket)), client_port_(client_port), ledger_(ledger), events_(std::move(events)) {}

  void Accept(const HttpRequest& request) {
    // Puts an entry in the ledger before the WebSocket handshake starts, so the upgrade is visible
    // before any message.
    Publish();
    stream_.read_message_max(kMaxBodyBytes);
    // Keeps each message in a single frame.
    stream_.auto_fragment(false);
    stream_.async_accept(request, [self = shared_from_this()](Error error) {
      if (error) return self->Cut();
      // The opened event comes before the first read, so received cannot run before the receiver
      // has its socket.
      self->events_.opened(self);
      self->Read();
    });
  }

  void Send(std::string text) override {
    if (tally_.closed) return;
    ++tally_.messages_sent;
    Publish();
    outbox_.push_back(std::move(text));
    // A stream allows one write at a time. Size 1 means that no write is running, so this starts
    // one; at size 2 or more, the running write's handler goes on to the new text.
    if (outbox_.size() == 1) Flush();
  }

  void Close() override {
    if (tally_.closed) return;
    MarkClosed();
    // If text is still queued, the running chain of writes reaches the closing branch of Flush
    // once the outbox is empty.
    if (outbox_.empty()) Flush();
  }

  void Cut() override {
    MarkClosed();
    Error ignored;
    // Closes the TCP socket with no WebSocket closing handshake. A pending read then fails, and
    // its handler raises the closed event.
    stream_.next_layer().close(ignored);
  }

 private:
  void Read() {
    stream_.async_read(buffer_, [self = shared_from_this()](Error error, std::size_t size) {
      if (error) {
        self->events_.closed();
        return self->Cut();
      }
      // After closing, messages are still read and counted but no longer passed on.
      if (!self->tally_.closed) self->events_.received(beast::buffers_to_string(self->buffer_.data()));
      self->buffer_.consume(size);
      // Counted only after the received event has returned, so a reader of the tally knows that
      // the message has had its effect.
      ++self->tally_.messages_handled;
      self->Publish();
      self->Read();
    });
  }

  void Flush() {
    if (!outbox_.empty()) {
      // The write borrows the front string, which must stay in the outbox until the handler pops
      // it. Appending to a deque does not move its elements.
      stream_.async_write(asio::buffer(outbox_.front()), [self = shared_from_this()](Error error, std::size_t) {
        if (error) return self->Cut();
        self->outbox_.pop_front();
        self->Flush();
      });
    } else if (tally_.closed) {
      stream_.async_close(beast::websocket::close_code::normal, [self = shared_from_this()](Error) {});
    }
  }

  void MarkClosed() {
    tally_.closed = true;
    Publish();
  }

  void Publish() { ledger_.SetTally(client_port_, tally_); }

  beast::websocket::stream<tcp::socket, false> stream_;
  std::uint16_t client_port_;
  Ledger& ledger_;
  SocketEvents events_;
  engine::LockStepPeer::SocketTally tally_;
  beast::flat_buffer buffer_;
  std::deque<std::string> outbox_;
};

Request PlainRequest(const HttpRequest& message) {
  Request request{std::string(message.method_string()), std::string(message.target()), {}, message.body()};
  for (const auto& field : message) {
    // Names are lowered because Request::Header looks them up in lower case. If a header is
    // repeated, the last value stays.
    request.headers[engine::ToLowerAscii(field.name_string())] = std::string(field.value());
  }
  return request;
}

// One request a connection: a client never finds a kept connection dead, so it never sends a request again.
class HttpSession : public Exchange, public std::enable_shared_from_this<HttpSession> {
 public:
  HttpSession(tcp::socket socket, Ledger& ledger) : socket_(std::move(socket)), ledger_(ledger) {
    Error ignored;
    // Read now and kept, because Upgrade moves the socket away while the ledger still needs the
    // port.
    client_port_ = socket_.remote_endpoint(ignored).port();
    socket_.set_option(tcp::no_delay(true), ignored);
    parser_.header_limit(kMaxHeaderBytes);
    parser_.body_limit(kMaxBodyBytes);
  }

  void Read(const Listener::Events& events) {
    // The events are captured by reference, so they must outlive the session's read; Impl holds
    // them.
    http::async_read(socket_, buffer_, parser_, [self = shared_from_this(), &events](Error error, std::size_t) {
      if (error == http::error::body_limit || error == http::error::header_limit) {
        self->Answer({.status = status::kTooLarge});
      } else if (error) {
        self->Answer({.status = status::kBadRequest});
      } else {
        self->request_ = PlainRequest(self->parser_.get());
        // The receiver may keep the exchange and answer later; the shared pointer it gets keeps
        // the connection open meanwhile.
        events.request(self);
      }
    });
  }

  const Request& request() const override { return request_; }
  bool WantsUpgrade() const override { return beast::websocket::is_upgrade(parser_.get()); }
  void SetHeld(bool held) override { ledger_.SetHeld(client_port_, held); }

  void Answer(Reply reply) override {
    response_.result(static_cast<unsigned>(reply.status));
    response_.set(http::field::content_type, reply.content_type);
    response_.keep_alive(false);
    // A reply without content gets neither a body nor a length.
    if (reply.status != status::kNoContent) {
      response_.body() = std::move(reply.body);
      response_.content_length(response_.body().size());
    }
    http::async_write(socket_, response_, [self = shared_from_this()](Error error, std::size_t) {
      // Ends only the sending side, so the client sees the end of the reply while Drain goes on
      // reading.
      self->socket_.shutdown(tcp::socket::shutdown_send, error);
      self->Drain();
    });
  }

  void Upgrade(SocketEvents events) override {
    // The socket moves into the new session, so this exchange can no longer answer or drop.
    std::make_shared<SocketSession>(std::move(socket_), client_port_, ledger_, std::move(events))
        ->Accept(parser_.get());
  }

  void Drop() override {
    Error ignored;
    socket_.close(ignored);
  }

 private:
  // Closing with bytes unread would reset the connection, and the client might never see a refusal.
  void Drain() {
    // The prepared space is never committed, so each read overwrites the last. An error or the
    // client's closing ends the loop, which releases the session and closes the socket.
    socket_.async_read_some(buffer_.prepare(kDrainBytes), [self = shared_from_this()](Error error, std::size_t) {
      if (!error) self->Drain();
    });
  }

  tcp::socket socket_;
  Ledger& ledger_;
  std::uint16_t client_port_ = 0;
  beast::flat_buffer buffer_;
  http::request_parser<http::string_body> parser_;
  Request request_;
  http::response<http::string_body> response_;
};

}  // namespace

struct Listener::Impl {
  Impl(std::uint16_t wanted_port, Events handlers)
      : events(std::move(handlers)),
        acceptor(context, {asio::ip::address_v4::loopback(), wanted_port}),
        port(acceptor.local_endpoint().port()) {}

  void Accept() {
    acceptor.async_accept([this](Error error, tcp::socket socket) {
      if (!error) std::make_shared<HttpSession>(std::move(socket), ledger)->Read(events);
      // Accepts again even after an error, so one failed connection does not stop the server.
      Accept();
    });
  }

  void CountSeconds() {
    timer.expires_after(std::chrono::seconds(1));
    timer.async_wait([this](Error) {
      // The next second is timed from the end of this event, so slow work delays later ones
      // instead of piling them up.
      events.second_passed();
      CountSeconds();
    });
  }

  Events events;
  Ledger ledger;
  // Declared before the acceptor and the timer, which are built on it and must be destroyed first.
  asio::io_context context{1};
  tcp::acceptor acceptor;
  std::uint16_t port;
  asio::steady_timer timer{context};
  std::thread thread;
};

// The try covers the initialiser list, where binding the port can fail; a try inside the body
// would miss it.
Listener::Listener(std::uint16_t port, Events events) try : impl_(std::make_unique<Impl>(port, std::move(events))) {
} catch (const boost::system::system_error& error) {
  throw std::runtime_error("cannot listen on port " + std::to_string(port) + ": " + error.code().message());
}

Listener::~Listener() { Stop(); }

void Listener::Start() {
  // Work must be queued before the thread starts, since run() returns when it has none. Accepting
  // and counting both renew themselves, so it then lasts until Stop.
  impl_->Accept();
  impl_->CountSeconds();
  impl_->thread = std::thread([this] { impl_->context.run(); });
}

void Listener::Stop() {
  impl_->context.stop();
  // The check makes a second Stop harmless, such as the destructor's. The serving thread must not
  // call this, as it cannot join itself.
  if (impl_->thread.joinable()) impl_->thread.join();
}

std::uint16_t Listener::port() const { return impl_->port; }

const engine::LockStepPeer& Listener::peer() const { return impl_->ledger; }

// Call this from another thread, between Start and Stop. On the serving thread itself, or once the
// context has stopped, the task would never run and get() would wait forever. The future carries
// an exception back to the caller.
void Listener::Run(const std::function<void()>& work) {
  std::packaged_task<void()> task(work);
  std::future<void> done = task.get_future();
  asio::post(impl_->context, [task = std::move(task)]() mutable { task(); });
  done.get();
}

}  // namespace sandbox

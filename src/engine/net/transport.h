// A TCP stream with or without TLS behind one type, so that the WebSocket code is compiled only once.
#pragma once

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/websocket/teardown.hpp>
#include <functional>
#include <optional>
#include <string>
#include <utility>

namespace engine {

// The lower-case names are the ones that the WebSocket library looks for.
class Transport {
 public:
  using Socket = boost::asio::ip::tcp::socket;
  using executor_type = Socket::executor_type;

  explicit Transport(boost::asio::io_context& context) : socket_(context) {}

  Socket& socket() { return socket_; }

  // Starts TLS on the connected socket. The certificate must be trusted by the system and be made out to `host`.
  void Secure(const std::string& host, std::function<void(boost::system::error_code)> done) {
    namespace ssl = boost::asio::ssl;
    ssl::context settings(ssl::context::tls_client);
    SSL_CTX_set_min_proto_version(settings.native_handle(), TLS1_2_VERSION);
    settings.set_default_verify_paths();
    settings.set_verify_mode(ssl::verify_peer);
    tls_.emplace(socket_, settings);
    tls_->set_verify_callback(ssl::host_name_verification(host));
    SSL_set_tlsext_host_name(tls_->native_handle(), host.c_str());
    tls_->async_handshake(ssl::stream_base::client, std::move(done));
  }

  executor_type get_executor() { return socket_.get_executor(); }

  template <class Buffers, class Handler>
  void async_read_some(const Buffers& buffers, Handler&& handler) {
    if (tls_) return tls_->async_read_some(buffers, std::forward<Handler>(handler));
    socket_.async_read_some(buffers, std::forward<Handler>(handler));
  }

  template <class Buffers, class Handler>
  void async_write_some(const Buffers& buffers, Handler&& handler) {
    if (tls_) return tls_->async_write_some(buffers, std::forward<Handler>(handler));
    socket_.async_write_some(buffers, std::forward<Handler>(handler));
  }

  template <class Handler>
  friend void async_teardown(boost::beast::role_type role, Transport& transport, Handler&& handler) {
    if (transport.tls_) return transport.tls_->async_shutdown(std::forward<Handler>(handler));
    boost::beast::websocket::async_teardown(role, transport.socket_, std::forward<Handler>(handler));
  }

  friend void beast_close_socket(Transport& transport) {
    boost::system::error_code ignored;
    transport.socket_.close(ignored);
  }

 private:
  Socket socket_;
  std::optional<boost::asio::ssl::stream<Socket&>> tls_;
};

}  // namespace engine

// A loopback port that takes connections, for tests of what talks to a server.
#pragma once

#include <arpa/inet.h>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <functional>
#include <string>
#include <string_view>
#include <thread>

namespace engine {

// `serve` gets each connection in turn; without it nothing is ever answered.
class Port {
 public:
  explicit Port(const std::function<void(int connection)>& serve = nullptr) {
    std::signal(SIGPIPE, SIG_IGN);
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    EXPECT_EQ(bind(socket_, reinterpret_cast<sockaddr*>(&address), size), 0);
    listen(socket_, 16);
    getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &size);
    number_ = ntohs(address.sin_port);
    if (!serve) return;
    thread_ = std::jthread([this, serve] {
      for (int connection = 0; (connection = accept(socket_, nullptr, nullptr)) >= 0; close(connection))
        serve(connection);
    });
  }
  ~Port() {
    shutdown(socket_, SHUT_RDWR);
    thread_ = {};
    close(socket_);
  }

  // With a query that a test can look for in errors and logs.
  std::string Address(std::string_view scheme, std::string_view host = "127.0.0.1") const {
    return fmt::format("{}://{}:{}/?token=secret", scheme, host, number_);
  }
  int number() const { return number_; }

 private:
  int socket_ = socket(AF_INET, SOCK_STREAM, 0);
  int number_ = 0;
  std::jthread thread_;
};

}  // namespace engine

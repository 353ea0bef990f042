// What a test can make the sandbox's server do in place of a proper reply.
#pragma once

#include <string>

namespace sandbox {

struct Fault {
  enum class Kind {
    kHold,      // The request takes effect; its reply waits for Server::ReleaseHeld.
    kFail,      // The request has no effect and gets `status` and `body`.
    kDrop,      // The request has no effect; the connection closes with no reply.
    kReplace,   // The request takes effect; the reply's body is `body`.
    kTruncate,  // The request takes effect; the second half of the reply's body is missing.
  };
  static constexpr int kAlways = -1;

  static Fault Hold(std::string path) { return {.path = std::move(path), .kind = Kind::kHold}; }
  static Fault Drop(std::string path) { return {.path = std::move(path), .kind = Kind::kDrop}; }
  static Fault Truncate(std::string path) { return {.path = std::move(path), .kind = Kind::kTruncate}; }
  static Fault Fail(std::string path, int status = 500) {
    return {.path = std::move(path), .kind = Kind::kFail, .status = status};
  }
  static Fault Replace(std::string path, std::string body) {
    return {.path = std::move(path), .kind = Kind::kReplace, .body = std::move(body)};
  }

  Fault Times(int count) const {
    Fault repeated = *this;
    repeated.times = count;
    return repeated;
  }

  std::string path;  // Any piece of a request's path, such as "GetNotice"; empty for every request.
  Kind kind = Kind::kFail;
  int status = 500;
  std::string body = {};
  int times = 1;  // How many requests it strikes, or kAlways.
};

}  // namespace sandbox

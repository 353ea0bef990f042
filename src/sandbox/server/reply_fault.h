// What a test can make the sandbox's server do in place of a proper reply.
#pragma once

#include <string>

namespace sandbox {

struct ReplyFault {
  enum class Kind {
    kHold,      // The request takes effect; its reply waits for Server::ReleaseHeld.
    kFail,      // The request has no effect and gets `status` and `body`.
    kDrop,      // The request has no effect; the connection closes with no reply.
    kReplace,   // The request takes effect; the reply's body is `body`.
    kTruncate,  // The request takes effect; the second half of the reply's body is missing.
  };
  static constexpr int kAlways = -1;

  static ReplyFault Hold(std::string path) { return {.path = std::move(path), .kind = Kind::kHold}; }
  static ReplyFault Drop(std::string path) { return {.path = std::move(path), .kind = Kind::kDrop}; }
  static ReplyFault Truncate(std::string path) { return {.path = std::move(path), .kind = Kind::kTruncate}; }
  static ReplyFault Fail(std::string path, int status = 500) {
    return {.path = std::move(path), .kind = Kind::kFail, .status = status};
  }
  static ReplyFault Replace(std::string path, std::string body) {
    return {.path = std::move(path), .kind = Kind::kReplace, .body = std::move(body)};
  }

  ReplyFault Times(int count) const {
    ReplyFault repeated = *this;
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

// Non-blocking HTTP and HTTPS requests, with the system's certificate checks.
#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/pending.h"
#include "engine/net/lock_step.h"

namespace engine {

struct HttpRequest {
  // False for an address that is no URL, and for a header with a control character, which could start another header.
  bool IsWellFormed() const;

  std::string url;
  std::string method = "GET";
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;
  size_t max_reply_bytes = size_t{8} * 1024 * 1024;
  // On the frame clock: how long the request may take.
  float timeout_seconds = 30;
  // For downloads: the time-out starts again whenever bytes arrive.
  bool patient = false;
  // Who asks. Once it has gone, a request that has not left yet never leaves, and never ends.
  Owner owner = Owner::Forever();
};

struct HttpReply {
  bool Ok() const { return status == 200; }

  int status = 0;  // 0 when no whole answer was received.
  std::string body;
  std::string error;  // Empty below status 400. It never holds the address or a header.
};

class Http {
 public:
  // The result comes in a later frame, always. Redirects are not followed and nothing is retried.
  static Pending<HttpReply> Send(HttpRequest request);
  static Pending<HttpReply> Get(std::string url) { return Send({.url = std::move(url)}); }
  static int InFlight();

 private:
  friend class Network;

  static void Poll(const LockStepPeer* peer);
  static void Reset();
};

}  // namespace engine

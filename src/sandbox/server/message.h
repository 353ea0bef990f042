// An HTTP request and its reply as the sandbox's server sees them.
#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace sandbox {

namespace status {
inline constexpr int kOk = 200;
inline constexpr int kNoContent = 204;
inline constexpr int kBadRequest = 400;
inline constexpr int kUnauthorized = 401;
inline constexpr int kNotFound = 404;
inline constexpr int kTooLarge = 413;
inline constexpr int kServerError = 500;
}  // namespace status

// Thrown to answer a request with a failure status and undo what it changed.
class Refusal : public std::runtime_error {
 public:
  Refusal(int status, const char* reason) : std::runtime_error(reason), status_(status) {}
  int status() const { return status_; }

 private:
  int status_;
};

// Refuses the request as a bad one unless `condition` holds.
void Demand(bool condition, const char* reason);

struct Request {
  std::string_view Path() const;
  // The decoded segments of the path. It is split first, so an encoded slash stays inside its segment.
  std::vector<std::string> Segments() const;
  // These three are empty for what the request does not carry.
  std::string Parameter(std::string_view name) const;
  std::string Header(const std::string& lower_case_name) const;
  std::string BearerToken() const;

  std::string method;
  std::string target;  // Path and query, as sent.
  std::map<std::string, std::string> headers;
  std::string body;
};

struct Reply {
  int status = status::kOk;
  std::string body = {};
  std::string content_type = "text/plain; charset=utf-8";
};

inline Reply TextReply(std::string text) { return {.body = std::move(text)}; }
inline Reply BoolReply(bool value) { return TextReply(value ? "true" : "false"); }

}  // namespace sandbox

// How every call to the game server is made, and how its reply is judged.
#pragma once

#include "engine/net/http.h"
#include "game/common.h"
#include "game/online/reply_value.h"

namespace game {

inline constexpr const char* kJsonContent = "application/json;charset=utf-8";
inline constexpr const char* kTextContent = "text/plain;charset=utf-8";

struct ServerCall {
  // Gets the reply's text. It may throw BadReply.
  using Apply = std::function<void(const std::string& text)>;

  std::string Address() const;
  HttpRequest Request() const;
  // Sends the request; a reply of status 200 is applied in a later frame.
  Pending<HttpReply> Send(const Owner& owner, Apply apply) const;

  const char* method = "GET";
  std::string path;  // Under the base address, with its texts percent-encoded.
  std::string body;
  const char* content_type = kJsonContent;
  bool overlay = true;
  // A start-up fetch's flag. The call does not raise it; when it stays down, the start-up has failed.
  const bool* ready_flag = nullptr;

  // The beginnings of log lines, which go on with the status code, the reply and the error. The last two are optional.
  const char* status_line = "";
  const char* success_line = nullptr;
  const char* failure_line = nullptr;
  bool status_shows_reply = false;
};

}  // namespace game

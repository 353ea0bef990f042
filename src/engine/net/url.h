// Web addresses: taking them apart, and percent-encoding.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct Url {
  // Empty for anything but a well-formed http, https, ws or wss address.
  static std::optional<Url> Parse(std::string_view text);

  std::string Text() const;
  // The host, and the port if the address names one.
  std::string Authority() const { return port.empty() ? host : host + ":" + port; }
  std::string Target() const { return query.empty() ? path : path + "?" + query; }
  bool IsWebSocket() const { return scheme == "ws" || scheme == "wss"; }
  bool IsSecure() const { return scheme == "https" || scheme == "wss"; }
  bool IsLoopback() const;

  std::string scheme;
  std::string host;  // An IPv6 address keeps its brackets.
  std::string port;  // Empty for the scheme's own.
  std::string path;
  std::string query;  // Without the question mark.
};

// Every byte but letters, digits and "-._~" becomes %XX.
std::string PercentEncode(std::string_view text);
std::string PercentDecode(std::string_view text);

}  // namespace engine

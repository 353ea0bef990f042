/*
 * Chooses by the kind of address where the token goes, so that a WebSocket address gets no header.
 */
#include "game/online/auth_provider.h"

#include "engine/core/strings.h"
#include "engine/net/url.h"

namespace game {
namespace {

Url Parsed(const std::string& uri) { return Url::Parse(uri).value_or(Url{}); }

}  // namespace

MyServerData::AuthProvider::AuthProvider(std::string token) : _token(std::move(token)) {
  if (_token.empty()) Fail("the hub needs a login");
}

void MyServerData::AuthProvider::PrepareRequest(HttpRequest& request) const {
  if (!Parsed(request.url).IsWebSocket()) request.headers.emplace_back("Authorization", "Bearer " + _token);
}

std::string MyServerData::AuthProvider::PrepareUri(const std::string& uri) const {
  const Url url = Parsed(uri);
  if (url.query.starts_with('?')) return ReplaceFirst(uri, "??", "?");
  return url.IsWebSocket() ? PrepareUriImpl(uri) : uri;
}

std::string MyServerData::AuthProvider::PrepareUriImpl(const std::string& uri) const {
  Url url = Parsed(uri);
  // The query "id=1" becomes "id=1&access_token=..."; an empty one takes the token without '&'.
  if (!url.query.empty()) url.query += '&';
  url.query += "access_token=" + PercentEncode(_token);
  return url.Text();
}

}  // namespace game

/*
 * Takes addresses apart with libcurl's URL parser and wraps its percent-encoding. The strings that
 * libcurl allocates are copied and then released with curl_free.
 */
#include "engine/net/url.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <memory>

#include "engine/core/fault.h"
#include "engine/core/strings.h"

namespace engine {
namespace {

using CurlText = std::unique_ptr<char, decltype(&curl_free)>;

// A part that the address lacks is an error to libcurl and becomes an empty string here.
std::string Piece(CURLU* url, CURLUPart which) {
  char* piece = nullptr;
  if (curl_url_get(url, which, &piece, 0) != CURLUE_OK) return "";
  return CurlText(piece, curl_free).get();
}

}  // namespace

std::optional<Url> Url::Parse(std::string_view text) {
  // The C string below would end at a null byte, and the rest would go unseen.
  if (text.find('\0') != std::string_view::npos) return std::nullopt;
  const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
  // The first flag admits schemes that libcurl itself cannot transfer; the scheme check below
  // narrows them again. The second keeps a path such as "/a/../b" as written.
  constexpr unsigned kFlags = CURLU_NON_SUPPORT_SCHEME | CURLU_PATH_AS_IS;
  if (curl_url_set(parsed.get(), CURLUPART_URL, std::string(text).c_str(), kFlags) != CURLUE_OK) return std::nullopt;

  Url url{.scheme = Piece(parsed.get(), CURLUPART_SCHEME),
          .host = Piece(parsed.get(), CURLUPART_HOST),
          .port = Piece(parsed.get(), CURLUPART_PORT),
          .path = Piece(parsed.get(), CURLUPART_PATH),
          .query = Piece(parsed.get(), CURLUPART_QUERY)};
  if (url.scheme != "http" && url.scheme != "https" && !url.IsWebSocket()) return std::nullopt;
  return url;
}

std::string Url::Text() const { return scheme + "://" + Authority() + Target(); }

bool Url::IsLoopback() const {
  in_addr address{};
  // Only the first byte counts: what is left after the shift by 24 bits must be 127.
  if (inet_pton(AF_INET, host.c_str(), &address) == 1)
    return ntohl(address.s_addr) >> IN_CLASSA_NSHIFT == IN_LOOPBACKNET;
  return host == "[::1]" || ToLowerAscii(host) == "localhost";
}

std::string PercentEncode(std::string_view text) {
  // libcurl takes a length of zero as a request to call strlen, which a view does not allow.
  if (text.empty()) return "";
  const CurlText encoded(curl_easy_escape(nullptr, text.data(), Count(text)), curl_free);
  return &Require(encoded, "the encoded text");
}

std::string PercentDecode(std::string_view text) {
  if (text.empty()) return "";
  int size = 0;
  const CurlText decoded(curl_easy_unescape(nullptr, text.data(), Count(text), &size), curl_free);
  // The size is passed on because "%00" decodes to a null byte within the text.
  return {&Require(decoded, "the decoded text"), static_cast<size_t>(size)};
}

}  // namespace engine

/*
 * Takes apart a request's target and headers for the routing code. Text from the target is split
 * first and decoded after, and malformed input is refused through Demand, while absent parameters
 * and headers come back as empty strings.
 */
#include "sandbox/server/message.h"

#include "engine/core/strings.h"
#include "engine/net/url.h"

namespace sandbox {
namespace {

std::string Decode(std::string_view encoded) {
  std::string text = engine::PercentDecode(encoded);
  // Malformed bytes do not survive decoding and encoding again, so a difference reveals them.
  Demand(engine::EncodeUtf8(engine::DecodeUtf8(text)) == text, "not UTF-8");
  Demand(text.find('\0') == std::string::npos, "a zero byte");
  return text;
}

}  // namespace

void Demand(bool condition, const char* reason) {
  if (!condition) throw Refusal(status::kBadRequest, reason);
}

// The view points into target and must not outlive the request.
std::string_view Request::Path() const { return std::string_view(target).substr(0, target.find('?')); }

std::vector<std::string> Request::Segments() const {
  Demand(Path().starts_with('/'), "not a path");
  std::vector<std::string> segments = engine::Split(Path().substr(1), "/");
  // Decoding after the split keeps an encoded slash inside its segment: "/a%2Fb/c" gives "a/b" and
  // "c".
  for (std::string& segment : segments) segment = Decode(segment);
  return segments;
}

std::string Request::Parameter(std::string_view name) const {
  const size_t mark = target.find('?');
  if (mark == std::string::npos) return "";
  const std::string prefix = std::string(name) + '=';
  for (const std::string& pair : engine::Split(target.substr(mark + 1), "&")) {
    // Plus signs become spaces before decoding, so "a+b%2Bc" gives "a b+c". The first match wins.
    if (pair.starts_with(prefix)) return Decode(engine::ReplaceAll(pair.substr(prefix.size()), "+", " "));
  }
  return "";
}

std::string Request::Header(const std::string& lower_case_name) const {
  const auto found = headers.find(lower_case_name);
  return found == headers.end() ? "" : found->second;
}

std::string Request::BearerToken() const {
  constexpr std::string_view kScheme = "Bearer ";
  const std::string header = Header("authorization");
  return header.starts_with(kScheme) ? header.substr(kScheme.size()) : "";
}

}  // namespace sandbox

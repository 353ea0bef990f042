// The tokens by which the sandbox's channel names its accounts to the sandbox's server.
#pragma once

#include <algorithm>
#include <cctype>
#include <string_view>

namespace sandbox {

inline constexpr int kTokenLength = 43;
// The one route that the channel itself calls.
inline constexpr const char* kPayPath = "/channel/Pay";

// 16 to 128 URL-safe characters.
inline bool IsChannelToken(std::string_view text) {
  const auto is_safe = [](unsigned char c) { return std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~'; };
  return text.size() >= 16 && text.size() <= 128 && std::ranges::all_of(text, is_safe);
}

}  // namespace sandbox

// Everyday work on UTF-8 text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Keeps empty pieces: "a;;b" has three, and "" has one.
std::vector<std::string> Split(std::string_view text, std::string_view separator);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
std::string ReplaceFirst(std::string_view text, std::string_view from, std::string_view to);
std::string_view Trim(std::string_view text);
std::string ToUpperAscii(std::string_view text);
std::string ToLowerAscii(std::string_view text);
inline bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

// Puts values in the places marked {0}, {1}, ... of a text that came from content.
std::string FillPlaces(std::string_view pattern, const std::vector<std::string>& values);

// A malformed byte decodes as U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);
// The same text in 16-bit units, where a character beyond the first 65536 takes a pair. Back in UTF-8, a half of a
// pair that stands alone becomes U+FFFD.
std::u16string Utf8ToUtf16(std::string_view text);
std::string Utf16ToUtf8(std::u16string_view text);

}  // namespace engine

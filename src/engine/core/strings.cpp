/*
 * Works on text without keeping any state between calls. ReplaceAll is built on Split, and the two
 * case changes on Shifted. Conversions between UTF-8 and UTF-16 pass through UTF-32: Decode reads
 * either form and Encode writes either, and both put U+FFFD where a unit or a code is not valid,
 * so bad input does not stop a conversion.
 */
#include "engine/core/strings.h"

#include <boost/locale/utf.hpp>
#include <iterator>

#include "engine/core/fault.h"
#include "engine/core/numbers.h"

namespace engine {
namespace {

namespace utf = boost::locale::utf;

constexpr char32_t kReplacementCharacter = 0xFFFD;

// The bytes of a longer UTF-8 character lie outside both letter ranges, so only ASCII letters
// change: with the shift 'A' - 'a', which is -32, 'a' (97) becomes 'A' (65).
std::string Shifted(std::string_view text, char first, char last, int shift) {
  std::string result(text);
  for (char& c : result) {
    if (c >= first && c <= last) c = static_cast<char>(c + shift);
  }
  return result;
}

// Each malformed unit is a character of its own.
template <class Unit>
std::u32string Decode(std::basic_string_view<Unit> text) {
  std::u32string result;
  for (auto at = text.begin(); at != text.end();) {
    const auto start = at;
    const utf::code_point code = utf::utf_traits<Unit>::decode(at, text.end());
    const bool malformed = code == utf::illegal || code == utf::incomplete;
    // A failed decode may have read past the bad unit. Going on right after that unit keeps a good
    // character there: the bytes E2 41 give U+FFFD and then 'A'.
    if (malformed) at = start + 1;
    result += malformed ? kReplacementCharacter : static_cast<char32_t>(code);
  }
  return result;
}

template <class Unit>
std::basic_string<Unit> Encode(std::u32string_view text) {
  std::basic_string<Unit> result;
  for (const char32_t code : text) {
    utf::utf_traits<Unit>::encode(utf::is_valid_codepoint(code) ? code : kReplacementCharacter,
                                  std::back_inserter(result));
  }
  return result;
}

}  // namespace

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
  std::vector<std::string> pieces;
  // An empty separator would be found at 0 for ever, so it skips the loop and the whole text is
  // the one piece. ReplaceAll with nothing to look for thus changes nothing.
  for (size_t at = 0; !separator.empty() && (at = text.find(separator)) != std::string_view::npos;) {
    pieces.emplace_back(text.substr(0, at));
    text.remove_prefix(at + separator.size());
  }
  pieces.emplace_back(text);
  return pieces;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  return fmt::to_string(fmt::join(Split(text, from), to));
}

std::string ReplaceFirst(std::string_view text, std::string_view from, std::string_view to) {
  std::string result(text);
  if (const size_t at = text.find(from); at != std::string_view::npos) result.replace(at, from.size(), to);
  return result;
}

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n\v\f";
  const size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return text.substr(0, 0);
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::string ToUpperAscii(std::string_view text) { return Shifted(text, 'a', 'z', 'A' - 'a'); }

std::string ToLowerAscii(std::string_view text) { return Shifted(text, 'A', 'Z', 'a' - 'A'); }

std::string FillPlaces(std::string_view pattern, const std::vector<std::string>& values) {
  std::string result;
  while (!pattern.empty()) {
    const size_t close = pattern.front() == '{' ? pattern.find('}') : std::string_view::npos;
    const int place = close == std::string_view::npos ? -1 : TryParseInt(pattern.substr(1, close - 1)).value_or(-1);
    // A place without a value keeps its brace as text, and reading goes on from the next
    // character: with the values a and b, "{1}{5}" gives "b{5}". A value put in is not itself
    // searched for places.
    const bool filled = place >= 0 && place < Count(values);
    result += filled ? std::string_view(At(values, place)) : pattern.substr(0, 1);
    pattern.remove_prefix(filled ? close + 1 : 1);
  }
  return result;
}

std::u32string DecodeUtf8(std::string_view text) { return Decode(text); }

std::string EncodeUtf8(std::u32string_view text) { return Encode<char>(text); }

std::u16string Utf8ToUtf16(std::string_view text) { return Encode<char16_t>(Decode(text)); }

std::string Utf16ToUtf8(std::u16string_view text) { return Encode<char>(Decode(text)); }

}  // namespace engine

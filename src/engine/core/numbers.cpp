/*
 * Converts between numbers and text through from_chars and to_chars, and narrows doubles to
 * integers with saturation. The public functions are thin wrappers over the templates: TryParse
 * gives nullopt for bad text, and Parsed turns that into a fault. Fixed rounds the decimal text
 * from Shortest, not the binary value.
 */
#include "engine/core/numbers.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

#include "engine/core/fault.h"
#include "engine/core/strings.h"

namespace engine {
namespace {

template <class Integer>
Integer Saturated(double value) {
  using Limits = std::numeric_limits<Integer>;
  // NaN fails both comparisons below and would reach the cast, which is undefined for it.
  if (std::isnan(value)) return 0;
  // The largest int64_t becomes 2^63 as a double, one more than fits, so equality must saturate
  // too.
  if (value >= static_cast<double>(Limits::max())) return Limits::max();
  if (value <= static_cast<double>(Limits::min())) return Limits::min();
  return static_cast<Integer>(value);
}

template <class Number, class... Base>
std::optional<Number> TryParse(std::string_view text, Base... base) {
  text = Trim(text);
  // from_chars takes a minus but no plus. "+-5" keeps its plus and so is refused.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number value{};
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, value, base...);
  // The end check refuses "12a", and "0x1F" as hex, since reading stops at the x. The finite check
  // refuses "inf" and "nan", which from_chars accepts for reals.
  if (result.ec != std::errc() || result.ptr != end || !std::isfinite(static_cast<double>(value))) return std::nullopt;
  return value;
}

template <class Number>
Number Parsed(std::optional<Number> value, std::string_view text) {
  constexpr size_t kLongestQuote = 40;
  if (!value) Fail("\"{}\" is not a number of the expected kind", text.substr(0, kLongestQuote));
  return *value;
}

template <class Real>
std::string Shortest(Real value) {
  // Also catches negative zero, which would read "-0".
  if (value == 0) return "0";
  std::array<char, 400> digits{};
  return {digits.data(), std::to_chars(digits.begin(), digits.end(), value, std::chars_format::fixed).ptr};
}

// Carries leftward past the point: "9.99" becomes "10.00", the leading 1 being inserted once every
// digit has rolled over.
void AddOneToLastDigit(std::string& digits) {
  for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
    if (*digit == '.') continue;
    if (++*digit <= '9') return;
    *digit = '0';
  }
  digits.insert(digits.begin(), '1');
}

template <class Real>
std::string Fixed(Real value, int decimals) {
  if (!std::isfinite(value)) return Shortest(value);
  std::string digits = Shortest(std::abs(value));
  if (!Contains(digits, ".")) digits += '.';
  const size_t kept = digits.find('.') + 1 + static_cast<size_t>(decimals);
  // The first dropped digit alone decides. For 2.675 to two decimals it is 5, so "2.67" becomes
  // "2.68".
  const bool round_up = digits.size() > kept && digits[kept] >= '5';
  digits.resize(kept, '0');
  if (round_up) AddOneToLastDigit(digits);
  if (decimals == 0) digits.pop_back();
  // Checked after rounding, so that -0.004 to two decimals gives "0.00" without a minus.
  const bool zero = digits.find_first_not_of("0.") == std::string::npos;
  return value < 0 && !zero ? "-" + digits : digits;
}

}  // namespace

int Trunc(double value) { return Saturated<int>(value); }
int64_t Trunc64(double value) { return Saturated<int64_t>(value); }
int FloorToInt(double value) { return Trunc(std::floor(value)); }
int CeilToInt(double value) { return Trunc(std::ceil(value)); }
int RoundToInt(double value) { return Trunc(std::nearbyint(value)); }

int Saturate(int64_t value) {
  return static_cast<int>(std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Rounds the scaled binary value, so ties differ from FormatFixed: 0.125 to two decimals gives
// 0.12 here and "0.13" there.
double RoundTo(double value, int decimals) {
  const double scale = std::pow(10.0, decimals);
  return std::nearbyint(value * scale) / scale;
}

std::optional<int> TryParseInt(std::string_view text) { return TryParse<int>(text, 10); }
std::optional<int64_t> TryParseInt64(std::string_view text) { return TryParse<int64_t>(text, 10); }
std::optional<int> TryParseHex(std::string_view text) { return TryParse<int>(text, 16); }
std::optional<float> TryParseFloat(std::string_view text) { return TryParse<float>(text); }
std::optional<double> TryParseDouble(std::string_view text) { return TryParse<double>(text); }

int ParseInt(std::string_view text) { return Parsed(TryParseInt(text), text); }
int64_t ParseInt64(std::string_view text) { return Parsed(TryParseInt64(text), text); }
int ParseHex(std::string_view text) { return Parsed(TryParseHex(text), text); }
float ParseFloat(std::string_view text) { return Parsed(TryParseFloat(text), text); }

std::string FormatFixed(float value, int decimals) { return Fixed(value, decimals); }
std::string FormatFixed(double value, int decimals) { return Fixed(value, decimals); }
// Kept apart from the double overload: 0.1f widened to double would show digits beyond "0.1".
std::string FormatShortest(float value) { return Shortest(value); }
std::string FormatShortest(double value) { return Shortest(value); }

}  // namespace engine

/*
 * Shortens a digit string by counting its digits, without turning it into a number, so no integer
 * type limits its length. Every three digits beyond the leading one to three raise the unit by
 * one, and the result is cut from the digits themselves.
 */
#include "game/framework/num_format.h"

#include <algorithm>

namespace game {
namespace {

constexpr std::size_t kDigitsPerUnit = 3;
constexpr std::size_t kDecimals = 2;
constexpr std::string_view kSingleLetterUnits = "KMBT";
constexpr std::size_t kLastUnit = kSingleLetterUnits.size() + ('Z' - 'A' + 1);

// Units count from 1: K, M, B, T, then AA to ZZ.
std::string NumUnit(std::size_t unit) {
  if (unit <= kSingleLetterUnits.size()) return {kSingleLetterUnits[unit - 1]};
  const char letter = static_cast<char>('A' + (unit - kSingleLetterUnits.size() - 1));
  // The braces make a list of two characters; parentheses would be read as a count and a
  // character.
  return {letter, letter};
}

std::string_view TrimBlanks(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string WithoutLeadingZeros(std::string_view digits) {
  // With nothing but zeros the search gives npos, and the minimum keeps the last digit: "000"
  // gives "0". The text must not be empty.
  return std::string(digits.substr(std::min(digits.find_first_not_of('0'), digits.size() - 1)));
}

}  // namespace

std::string NumFormat::Format(std::string_view value) {
  const std::string_view digits = TrimBlanks(value);
  if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos) return std::string(digits);

  // "1234567" has 7 digits, so the unit is 2, one digit is whole and the decimals are "23":
  // "1.23M". Past ZZ the unit stays and the whole part grows.
  const std::size_t unit = std::min((digits.size() - 1) / kDigitsPerUnit, kLastUnit);
  const std::size_t whole_digits = digits.size() - unit * kDigitsPerUnit;
  std::string text = WithoutLeadingZeros(digits.substr(0, whole_digits));
  if (unit == 0) return text;

  std::string_view decimals = digits.substr(whole_digits, kDecimals);
  while (decimals.ends_with('0')) decimals.remove_suffix(1);
  if (!decimals.empty()) text.append(".").append(decimals);
  return text + NumUnit(unit);
}

}  // namespace game

/*
 * Turns a floating-point number into decimal digits by printing it, then does the sum on those
 * digits.
 */
#include "game/battle/player/decimal.h"

#include "game/common.h"

namespace game {
namespace {

// The value is `digits` times ten to the power of `exponent`.
struct Decimal {
  int64_t digits;
  int exponent;
};

Decimal ToDecimal(double value, int significant) {
  std::string text = fmt::format("{:.{}e}", value, significant - 1);
  std::erase(text, '.');
  const size_t mark = text.find('e');
  // 1.15 to 7 digits prints as 1.150000e+00, which gives 1150000 and an exponent of 0 - 6 = -6.
  return {ParseInt64(text.substr(0, mark)), ParseInt(text.substr(mark + 1)) - (significant - 1)};
}

double PowerOfTen(int exponent) {
  double power = 1;
  for (int i = 0; i < exponent; ++i) power *= 10;
  return power;
}

}  // namespace

int TimesInDecimal(int whole, float factor) {
  auto [digits, exponent] = ToDecimal(factor, 7);
  digits *= whole;
  // Integer division drops the fraction: 100 times 1150000 is 115000000, and six steps leave 115.
  for (; exponent < 0; ++exponent) digits /= 10;
  return Trunc(static_cast<double>(digits) * PowerOfTen(exponent));
}

float MinusOneInDecimal(double value) {
  const auto [digits, exponent] = ToDecimal(value, 15);
  // No digit stands behind the decimal point here, so the plain subtraction will do.
  if (exponent >= 0) return static_cast<float>(value - 1);
  const double one = PowerOfTen(-exponent);
  return static_cast<float>((static_cast<double>(digits) - one) / one);
}

}  // namespace game

// Two sums done in decimal digits, where binary fractions would land just short of what a player works out by hand.
#pragma once

namespace game {

// `whole` times `factor` read to 7 significant digits, truncated: 100 times 1.15 is 115.
int TimesInDecimal(int whole, float factor);
// `value` read to 15 significant digits, minus one: 1.1 gives 0.1.
float MinusOneInDecimal(double value);

}  // namespace game

// Conversions between numbers and text. None depends on the locale, and none is undefined for any input.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// All of these saturate, and give 0 for NaN.
int Trunc(double value);
int64_t Trunc64(double value);
int FloorToInt(double value);
int CeilToInt(double value);
// Halves go to the even neighbour.
int RoundToInt(double value);
int Saturate(int64_t value);

// To so many decimals, halves to even.
double RoundTo(double value, int decimals);

// The whole text must be the number, apart from blanks around it and a sign.
std::optional<int> TryParseInt(std::string_view text);
std::optional<int64_t> TryParseInt64(std::string_view text);
std::optional<int> TryParseHex(std::string_view text);
std::optional<float> TryParseFloat(std::string_view text);
std::optional<double> TryParseDouble(std::string_view text);

// The same, but anything else is a fault.
int ParseInt(std::string_view text);
int64_t ParseInt64(std::string_view text);
int ParseHex(std::string_view text);
float ParseFloat(std::string_view text);

// Exactly so many decimals. The shortest form is rounded, halves away from zero: 2.675 reads "2.68".
std::string FormatFixed(float value, int decimals);
std::string FormatFixed(double value, int decimals);
// The fewest digits that read back as the same value, with no exponent: "3", "0.1".
std::string FormatShortest(float value);
std::string FormatShortest(double value);

}  // namespace engine

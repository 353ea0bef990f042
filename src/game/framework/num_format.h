// The short form of large amounts: 1234 reads "1.23K".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace game {

class NumFormat {
 public:
  // Digits past the second decimal are cut, not rounded. Anything but a run of digits comes back as it is.
  static std::string Format(std::string_view value);
  static std::string Format(std::int64_t value) { return Format(std::to_string(value)); }
};

}  // namespace game

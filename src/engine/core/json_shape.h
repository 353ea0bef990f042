// How deep a JSON text nests and how many values it may hold, seen in one pass over its bytes before it is parsed, so
// that a reader can refuse a text whose parse would use up the stack or the memory.
#pragma once

#include <cstddef>
#include <string_view>

namespace engine {

struct JsonShape {
  // The most lists and objects open at once.
  int nesting = 0;
  // At most this many: one for each list and object and each comma outside a text, and one more. A value of a text
  // that does not parse may be counted where it is not one.
  size_t values = 0;
};

JsonShape ShapeOf(std::string_view text);

}  // namespace engine

/*
 * Counts brackets and commas outside quoted texts without checking the grammar: `[1,2]` gives
 * nesting 1 and values 3.
 */
#include "engine/core/json_shape.h"

#include <algorithm>

namespace engine {

JsonShape ShapeOf(std::string_view text) {
  JsonShape shape{.values = 1};
  int depth = 0;
  bool quoted = false;
  for (size_t at = 0; at < text.size(); ++at) {
    const char c = text[at];
    if (quoted) {
      // Skips the escaped character, so that an escaped quote does not end the text.
      if (c == '\\') ++at;
      quoted = c != '"';
    } else if (c == '"') {
      quoted = true;
    } else if (c == '[' || c == '{') {
      shape.nesting = std::max(shape.nesting, ++depth);
      ++shape.values;
    } else if (c == ',') {
      ++shape.values;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return shape;
}

}  // namespace engine

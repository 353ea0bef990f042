// Breaks Chinese and Latin text into lines.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace engine {

class Font;

// Widths are in multiples of the text size.
struct TextLine {
  std::size_t begin = 0;
  std::size_t end = 0;
  float width = 0;
  // The line ends inside a word that is longer than a line.
  bool splits_word = false;
};

// Gives at least one line. The spaces at which a line is broken belong to no line.
std::vector<TextLine> BreakLines(std::u32string_view text, Font& font, float max_width);

}  // namespace engine

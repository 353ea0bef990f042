// A text set in a box: where each letter goes.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/box.h"
#include "engine/ui/text/markup.h"

namespace engine {

struct TextFormat {
  float size = 48;
  // A text that does not fit shrinks as far as this.
  float min_size = 36;
  // In multiples of the size.
  float line_height = 1.3f;
  Vec2 align{0.5f};
  bool bold = false;
  bool wrap = true;
};

struct TextBlock {
  struct Letter {
    char32_t code = 0;
    // On the baseline, at the letter's left.
    Vec2 pen{0};
    float advance = 0;
    LetterStyle style;
  };

  TextBlock(const StyledText& text, const TextFormat& format, const Box& box);
  // The square, or part of one, that a letter stands in.
  Box CellAt(const Vec2& pen, float advance) const;

  Box box;
  // After shrinking.
  float size = 0;
  // The width on one line and the height when wrapped, both before shrinking.
  Vec2 preferred{0};
  bool overflows = false;
  std::vector<Letter> letters;
  Vec2 end_pen{0};
  std::vector<std::string> links;
};

}  // namespace engine

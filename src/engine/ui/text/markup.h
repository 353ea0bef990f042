// Reads the colour and link tags of a text.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

struct LetterStyle {
  std::optional<Color> color;
  // A position in the text's links.
  std::optional<int> link;
};

struct StyledText {
  std::u32string letters;
  // One for each letter.
  std::vector<LetterStyle> styles;
  std::vector<std::string> links;
};

// Control characters other than the line feed are dropped. Without `markup`, tags are letters like any other.
StyledText ReadStyledText(std::string_view text, bool markup);

}  // namespace engine

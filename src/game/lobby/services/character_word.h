// The words that a nickname may not contain.
#pragma once

#include "game/common.h"

namespace game {

class CharacterWord {
 public:
  static inline std::vector<std::string> words;

  static void InitCharacterWord();
  static bool IsSensitive(std::string_view text);
};

}  // namespace game

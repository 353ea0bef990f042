/*
 * Loads a comma-separated list of words and looks for them in a text; until InitCharacterWord has
 * loaded the asset, the list is empty.
 */
#include "game/lobby/services/character_word.h"

#include "engine/core/strings.h"
#include "game/framework/asset_manager.h"
#include "game/framework/word_filter.h"

namespace game {

void CharacterWord::InitCharacterWord() {
  if (const auto list = AssetManager::LoadSync<TextAsset>("CharacterWordText")) words = Split(list->text, ",");
}

bool CharacterWord::IsSensitive(std::string_view text) {
  return !ContentCheck::FindSensitiveWords(WordsLibrary(words), text).empty();
}

}  // namespace game

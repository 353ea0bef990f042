// The tables of the texts, the localised pictures and the sounds.
#pragma once

#include "game/data/tables/table_of.h"

namespace game {

// One text of the interface.
struct Language {
  static constexpr std::string_view kTable = "Language";

  int Id = 0;
  std::string Chinese;
  std::string English;

  JSON_FIELDS(Id, Chinese, English)
};
using LanguageTable = TableOf<Language>;

// A sprite name that depends on the language.
struct Picture {
  static constexpr std::string_view kTable = "Picture";

  int Id = 0;
  std::string Chinese;
  std::string English;

  JSON_FIELDS(Id, Chinese, English)
};
using PictureTable = TableOf<Picture>;

// The clip of the sound key that equals its position.
struct Sound {
  static constexpr std::string_view kTable = "Sound";

  int IdNum = 0;
  std::string Id;    // unused
  std::string Name;  // asset key
  bool IsLoop = false;

  JSON_FIELDS(IdNum, Id, Name, IsLoop)
};
using SoundTable = TableOf<Sound, &Sound::IdNum>;

}  // namespace game

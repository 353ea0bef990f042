/*
 * Fills one shared table with the start-up texts and looks them up by key and language index.
 */
#include "game/startup/load_config.h"

#include "engine/scene/fields.h"
#include "game/startup/load_helper.h"

namespace game {

void LoadLocalize::Init() {
  const auto texts = Assets::Require<TextAsset>("LoadLocalizeConfig");
  localizeInfo = ReadDocument<decltype(localizeInfo)>(Json::Parse(texts->text));
  LoadHelper::Instance().SetHelpInfo(Get("CheckAssetUpdate"));
}

// For a key with two texts, language 2 gives "miss value", as an unknown key does.
std::string LoadLocalize::Get(std::string_view key) {
  const auto texts = localizeInfo.find(key);
  const int language = LoadConfig::LanguageType();
  if (texts == localizeInfo.end() || language < 0 || language >= Count(texts->second)) return "miss value";
  return At(texts->second, language);
}

}  // namespace game

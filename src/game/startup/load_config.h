// The start-up settings, and the small table of texts that the boot screen has before the game's tables are loaded.
#pragma once

#include <map>

#include "game/common.h"
#include "game/settings.h"

namespace game {

class LoadConfig {
 public:
  static const std::string& InitBundleCaching() { return Settings::Current().update.bundle_cache_dir; }
  // No version check, catalogue check or download.
  static bool IsLocalBuild() { return Settings::Current().update.local_build; }
  static const std::string& ServerDir() { return Settings::Current().update.server_dir; }
  static const std::string& ServerUrl() { return Settings::Current().update.server_url; }
  static int LanguageType() { return Settings::Current().update.language; }
};

class LoadLocalize {
 public:
  static void Init();
  static std::string Get(std::string_view key);

 private:
  static inline std::map<std::string, std::vector<std::string>, std::less<>> localizeInfo;
};

}  // namespace game

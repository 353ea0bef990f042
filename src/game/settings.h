// Everything that an operator may want to change without rebuilding. config/settings.json documents each entry.
#pragma once

#include <map>

#include "engine/core/files.h"
#include "game/common.h"
#include "game/data/fields.h"

namespace game {

struct UpdateSettings {
  std::string server_url;  // Empty: the sandbox's.
  std::string server_dir = "Quelvane_Debug";
  std::string bundle_cache_dir = "InitBundleCaching";
  bool local_build = false;
  int language = 0;
  std::vector<std::string> metadata_payload_keys = {"runtime_core.meta", "runtime_system.meta",
                                                    "runtime_system_core.meta"};

  JSON_FIELDS(server_url, server_dir, bundle_cache_dir, local_build, language, metadata_payload_keys)
};

struct ServerSettings {
  std::string test_url;        // Used until the channel login. Empty: the sandbox's.
  std::string production_url;  // Used from then on. Empty: the sandbox's.

  JSON_FIELDS(test_url, production_url)
};

struct AdSettings {
  std::string app_id = "1000001";
  std::string app_name = "Quelvane";
  std::string code_id = "100000001";
  std::string user_id = "sandbox";
  std::string scenario_id = "1000000001";
  std::vector<std::string> networks = {"network_a", "network_b"};
  std::map<std::string, std::string> custom_data = {{"key1", "value1"}, {"key2", "value2"}, {"key3", "value3"}};

  JSON_FIELDS(app_id, app_name, code_id, user_id, scenario_id, networks, custom_data)
};

struct PageSettings {
  std::string privacy_policy = "https://example.org/quelvane/privacy-policy";
  std::string user_agreement = "https://example.org/quelvane/user-agreement";
  std::string sdk_list = "https://example.org/quelvane/sdk-list";
  std::string system_permissions = "https://example.org/quelvane/system-permissions";
  std::string personal_information = "https://example.org/quelvane/personal-information";

  JSON_FIELDS(privacy_policy, user_agreement, sdk_list, system_permissions, personal_information)
};

struct Settings {
  static constexpr int kOfflineKeyLength = 32;

  UpdateSettings update;
  ServerSettings server;
  AdSettings ads;
  PageSettings pages;
  std::string offline_save_key;  // Empty: one made at random for this install.

  JSON_FIELDS(update, server, ads, pages, offline_save_key)

  // The settings in force. The program fills them in before the first scene loads.
  static Settings& Current();

  // An entry that is left out keeps its default. One that is unknown or unusable is a fault that names it.
  static Settings Parse(std::string_view json);
  static Settings Load(const Path& file);

  // Points every server address that is still empty at `base_url`.
  void FillEmptyAddresses(const std::string& base_url);
  bool HasEmptyAddress() const;
};

}  // namespace game

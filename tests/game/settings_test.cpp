/*
 * Checks how settings JSON is read: the configuration file against the built-in defaults, the
 * filling of empty server addresses, and the refusal of mistaken input with a Fault that names the
 * place.
 */
#include "game/settings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/data/json_core.h"

namespace game {
namespace {

using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

TEST(Settings, TheDocumentedFileHoldsTheDefaults) {
  // Both sides are compared as JSON text, so a default changed in only one of the two places fails
  // here.
  EXPECT_EQ(JsonCore::ToJson(Settings::Load(Path(QUELVANE_SOURCE_DIR) / "config/settings.json")),
            JsonCore::ToJson(Settings()));
}

TEST(Settings, OnlyAddressesLeftEmptyGoToTheSandbox) {
  // test_url is left out, which counts as empty, and the trailing slash is dropped on reading.
  Settings settings = Settings::Parse(R"({"server": {"production_url": "https://game.example.org/"}})");
  EXPECT_TRUE(settings.HasEmptyAddress());
  settings.FillEmptyAddresses("http://127.0.0.1:9");
  EXPECT_EQ(settings.server.production_url, "https://game.example.org");
  EXPECT_EQ(settings.server.test_url, "http://127.0.0.1:9");
  EXPECT_FALSE(settings.HasEmptyAddress());
}

TEST(Settings, AMistakeIsRefusedByName) {
  const std::map<std::string, std::string> mistakes = {
      {R"({"server": {"tset_url": ""}})", "server: tset_url"},
      {R"({"update": {"local_build": "yes"}})", "update: local_build"},
      {R"({"update": {"server_url": "example.org"}})", "update: server_url"},
      {R"({"offline_save_key": "short"})", "offline_save_key"},
      {"{\n  // Cut short:\n  \"server\": {", "line 3"},
  };
  for (const auto& mistake : mistakes) {
    EXPECT_THAT([&] { Settings::Parse(mistake.first); }, ThrowsMessage<Fault>(HasSubstr(mistake.second)));
  }
}

}  // namespace
}  // namespace game

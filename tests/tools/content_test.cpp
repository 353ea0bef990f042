#include <gmock/gmock.h>

#include <filesystem>

#include "content/builders.h"
#include "content/check.h"
#include "content/package.h"
#include "content/panel_rules.h"
#include "content/styles.h"
#include "engine/core/fault.h"
#include "engine/platform/engine.h"
#include "game/startup/launch.h"
#include "support/errors.h"

namespace content {
namespace {

using engine::Json;
using engine::TemporaryFolder;
using engine::WriteFileSafely;

TEST(Content, TheStarterContentPassesItsCheck) {
  CheckPackage(engine::Path(QUELVANE_SOURCE_DIR) / "content", engine::PackageFolder());
}

TEST(Content, RefusesABoxCardOfTheStoreWithoutThePictureOfItsBox) {
  const engine::Engine engine;
  game::RegisterComponents();
  const engine::Template panel(Json::Parse(R"({"name": "Store", "children": [
    {"name": "boxes", "ShopItem4": {"s_video_card": "sVideo", "a_video_card": "aVideo", "a_card": "aBox", "s_card": "sBox"},
     "children": [
       {"name": "sVideo", "children": [{"name": "chest", "Rect": "10 10", "Image": {}}]},
       {"name": "aVideo", "children": [{"name": "frame", "children": [{"name": "chest", "Rect": "10 10", "Image": {}}]}]},
       {"name": "aBox", "children": [{"name": "chest"}]},
       {"name": "sBox", "children": [{"name": "chests", "Rect": "10 10", "Image": {}}]}]},
    {"name": "fireIce", "ShopItem3": {"card": "."}}]})"));
  for (const char* card : {"Store/boxes/aBox", "Store/boxes/sBox", "Store/fireIce"}) {
    ExpectError(fmt::format("panels.json: {}: has no picture \"chest\" of its box", card));
  }
  AllowError(": has no Text \"");
  AllowError(": has no Button \"");
  CheckBoxCards(panel, "panels.json");
}

TEST(Content, TheCheckNamesThePanelFileOfAStoreCardThatLostItsPicture) {
  const TemporaryFolder sources, package;
  std::filesystem::copy(engine::Path(QUELVANE_SOURCE_DIR) / "content", sources.path(),
                        std::filesystem::copy_options::recursive);
  const engine::Path style = sources.path() / "styles/store.json";
  std::string text = engine::ReadFile(style);
  const std::string picture = R"({"name": "chest", "use": "icon", "with": {"sprite": "$chest"})";
  ASSERT_NE(text.find(picture), std::string::npos);
  text.replace(text.find(picture), std::string_view(R"({"name": "chest")").size(), R"({"name": "lid")");
  WriteFileSafely(style, text);
  {
    Build build(sources.path());
    RunBuilders(build);
    WritePackage(build, package.path());
  }
  for (const char* card : {"videoAndPaidBoxes/aBox", "videoAndPaidBoxes/sBox", "fireIce"}) {
    ExpectError(
        fmt::format("panels/shop/ShopPanel.json: ShopPanel/All3/shopinfoPanel/storeList/scroll_content/{}: "
                    "has no picture \"chest\" of its box",
                    card));
  }
  CheckPackage(sources.path(), package.path());
}

TEST(Content, APanelsProblemNamesTheFileItWasBuiltFrom) {
  const TemporaryFolder sources;
  WriteFileSafely(sources.path() / "panels/shop/ShopPanel.json", "{}");
  WriteFileSafely(sources.path() / "templates/ShopPanel.txt", "");
  WriteFileSafely(sources.path() / "panels/lists/Coin.json", R"([{"name": "Gem"}])");
  WriteFileSafely(sources.path() / "templates/loot/Coin.json", "{}");
  EXPECT_EQ(TreeSource(sources.path(), "ShopPanel"), "panels/shop/ShopPanel.json");
  EXPECT_EQ(TreeSource(sources.path(), "Coin"), "templates/loot/Coin.json") << "not the list that shares its name";
  EXPECT_EQ(TreeSource(sources.path(), "Gem"), std::nullopt) << "one of the list in Coin.json";
}

TEST(Content, StylesMergeFillAndRepeat) {
  Styles styles;
  styles.Add("lamp", Json::Parse(R"({"defaults": {"h": 2, "tag": null}, "tag": "$tag", "Light": {"r": 1, "h": "$h"},
      "children": [{"name": "bulb", "layer": 1}, {"name": "hook", "slot": true}]})"));
  styles.Add("loop", Json::Parse(R"({"use": "loop"})"));
  const std::vector<std::pair<const char*, const char*>> cases = {
      {R"({"use": "lamp", "with": {"h": 3}, "Light": {"r": null}, "children": [{"name": "bulb", "layer": 2}, {}]})",
       R"({"Light":{"h":3},"children":[{"name":"bulb","layer":2},{"name":"hook","children":[{}]}]})"},
      {R"json([{"repeat": 2, "name": "row${n}x", "y": "=-($i * 275 + 137.5)", "price": "$5"}])json",
       R"([{"name":"row1x","y":-137.5,"price":"$5"},{"name":"row2x","y":-412.5,"price":"$5"}])"},
      {R"([{"each": [{"at": [1, 2]}, {"at": 3}], "position": "$at"}])", R"([{"position":[1,2]},{"position":3}])"},
  };
  for (const auto& [source, built] : cases) EXPECT_EQ(styles.Apply(Json::Parse(source)).Dump(), built);
  for (const char* broken : {R"({"use": "lump"})", R"({"use": "loop"})", R"({"x": "=1 +"})"}) {
    EXPECT_THROW(styles.Apply(Json::Parse(broken)), engine::Fault) << broken;
  }
}

}  // namespace
}  // namespace content

/*
 * Checks that an asset lives until its loads are all released, and that a catalogue refuses a file
 * name that could lead out of the cache folder.
 */
#include "engine/assets/assets.h"

#include <gmock/gmock.h>

#include "engine/assets/catalogue.h"
#include "engine/platform/engine.h"

namespace engine {
namespace {

TEST(Assets, AnAssetStaysUntilEachLoadIsReleased) {
  const Engine engine;
  Assets::Provide(TextAsset::kKind, {"note", "note.txt", "hello"});
  // A weak pointer watches the asset without keeping it alive. Two loads are open after the next
  // line, so the first release leaves it and the second ends it.
  const std::weak_ptr<const TextAsset> note = Assets::Load<TextAsset>("note");
  EXPECT_EQ(Assets::Load<TextAsset>("note"), note.lock());
  Assets::Release(note.lock());
  EXPECT_FALSE(note.expired());
  Assets::Release(note.lock());
  EXPECT_TRUE(note.expired());

  EXPECT_FALSE(Assets::Load<TextAsset>("unknown"));
  EXPECT_THROW(Assets::Require<TextAsset>("unknown"), Fault);
}

TEST(Catalogue, NoFileNameCanLeaveTheCacheFolder) {
  const auto listing = [](std::string_view file) {
    return fmt::format(
        R"({{"assets": [{{"kind": "texts", "key": "a", "file": "{}", "size": 1, "sha256": "", "group": ""}}]}})", file);
  };
  EXPECT_EQ(Require(Catalogue::Parse(listing("a-1.json")).Find("texts", "a"), "the entry").file, "a-1.json");
  // The doubled escapes reach the JSON parser, which makes a backslash and a zero character of
  // them.
  for (const char* file : {"../a", "/etc/a", "a/b", "..", "", "a\\\\b", "a\\u0000", "a?b"}) {
    EXPECT_THROW(Catalogue::Parse(listing(file)), Fault) << file;
  }
}

}  // namespace
}  // namespace engine

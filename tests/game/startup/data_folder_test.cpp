// What a start clears in the data folder that it holds.
#include <filesystem>
#include <map>

#include "support/game_test.h"

namespace game {
namespace {

namespace fs = std::filesystem;

using DataFolder = GameTest;

// The files that the game writes whole in its data folder: each a temporary, FILE.<process>.tmp, renamed over it.
const char* const kWrittenWhole[] = {"store.sqlite", "offline-save.key", "Save/OfflineSaveData.sav",
                                     "sandbox/channel.json", "sandbox/accounts.db"};

// Kills of a first start at each of those writes, before the rename, left the temporaries and none of the files.
TEST_F(DataFolder, AStartClearsTheTemporariesThatStoppedWritesLeftAndNothingOnlyLikeThem) {
  const Path data = options.data_dir;
  std::vector<Path> stopped;
  std::map<Path, std::string> others;
  for (const Path file : kWrittenWhole) {
    for (const char* process : {"1", "4242", "4194304"}) {
      stopped.push_back(data / fmt::format("{}.{}.tmp", file.string(), process));
    }
    for (const char* after : {".tmp", "..tmp", ".42x.tmp", ".x42.tmp", ".-42.tmp", ". 42.tmp", ".42.tmp.1", ".42.tmpx",
                              ".42.TMP", "-wal.42.tmp"}) {
      others[data / (file.string() + after)] = after;
    }
    others[data / file.parent_path() / fmt::format("my{}.42.tmp", file.filename().string())] = "another file's";
    // The same name in another of the game's folders.
    const Path elsewhere = file.parent_path().empty() ? "Save" : "";
    others[data / elsewhere / fmt::format("{}.42.tmp", file.filename().string())] = "another folder's";
  }
  for (const Path& file : stopped) WriteFileSafely(file, "stopped");
  for (const auto& [file, bytes] : others) WriteFileSafely(file, bytes);
  // Named as temporaries, but neither a folder nor a link is one, not even a link to a plain file.
  const Path folder = data / "offline-save.key.43.tmp";
  const Path link = data / "Save/OfflineSaveData.sav.44.tmp";
  fs::create_directory(folder);
  fs::create_symlink("OfflineSaveData.sav.42.tmpx", link);

  Boot();
  for (const Path file : kWrittenWhole) EXPECT_TRUE(fs::is_regular_file(data / file)) << file << " is not written";
  for (const Path& file : stopped) EXPECT_FALSE(fs::exists(fs::symlink_status(file))) << file;
  for (const auto& [file, bytes] : others) EXPECT_EQ(TryReadFile(file), bytes) << file;
  EXPECT_TRUE(fs::is_directory(fs::symlink_status(folder)));
  EXPECT_TRUE(fs::is_symlink(link));
}

// A start that needs no download, its cache whole, clears what a stopped one left there of any file, even of one that
// only a newer catalogue listed; anything else named like one stays.
TEST_F(DataFolder, AStartThatDownloadsNothingClearsTheTemporariesOfStoppedDownloads) {
  EarlierRun([this] { Boot(); });
  const Path cache = options.data_dir / "asset_cache";
  std::vector<Path> cached;
  for (const fs::directory_entry& entry : fs::directory_iterator(cache)) cached.push_back(entry.path());
  ASSERT_FALSE(cached.empty());
  const Path listed = cached.front().string() + ".4242.tmp";
  const Path unlisted = cache / "texts-Table_Newer-0123abcd.json.4243.tmp";
  const Path other = cache / "texts-Table_Newer-0123abcd.json.tmp";
  const Path link = cache / "texts-Table_Newer-0123abcd.json.4244.tmp";
  for (const Path& file : {listed, unlisted, other}) WriteFileSafely(file, "stopped");
  fs::create_symlink(cached.front().filename(), link);

  Boot();
  EXPECT_FALSE(fs::exists(listed));
  EXPECT_FALSE(fs::exists(unlisted));
  EXPECT_TRUE(fs::exists(other));
  EXPECT_TRUE(fs::is_symlink(link));
  for (const Path& file : cached) EXPECT_TRUE(fs::is_regular_file(file)) << file;
}

}  // namespace
}  // namespace game

// Whole files, read and safely written.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

using Path = std::filesystem::path;

// A file that cannot be read is a fault that names it.
std::string ReadFile(const Path& path);
std::optional<std::string> TryReadFile(const Path& path);

enum class Access { kEveryone, kUserOnly };

// Makes the folders, writes a temporary file, syncs it and renames it: whatever happens, the file is whole, old or new.
// A failure is a fault that names the file.
void WriteFileSafely(const Path& path, std::string_view bytes, Access access = Access::kEveryone);

// The same without the wait for the disk, for files that can be made or fetched again.
void WriteFile(const Path& path, std::string_view bytes);

// Either write above that a kill stops between its temporary file and the rename leaves that file, FILE.<process>.tmp,
// beside `file`, and no later write takes it up. This removes every such file, and nothing else: only where no other
// process can be writing `file`, as in a folder held for one.
void RemoveStoppedWrites(const Path& file);
// The same for every file in `folder`, for a folder that holds nothing but files written so, such as a cache.
void RemoveStoppedWritesIn(const Path& folder);

// Renames a damaged file to NAME.unreadable, so that it neither stops the next start nor is lost. When that name is
// taken by one set aside before, the file becomes NAME.unreadable.2, then .3, and so on; a file that already has one
// of these names only loses NAME.
//
// A file may have a log beside it that holds a part of it, named as the file with `log` after it, such as SQLite's
// "-wal". Such a log moves with the file, to the name set aside with `log` after it, and a name is set aside only where
// that log's name is free too. A kill at any step leaves the file and its log together, under their own names or
// under those set aside, or else the log alone under its name set aside, which TakeBackStrandedLog gives back.
void SetAside(const Path& path, std::string_view log = {});

// Sets `path` aside as SetAside does and gives its name to `replacement`. Where the file system lets a file have two
// names, `path` names the old file or the new one at every moment, and a failure leaves it naming the old one with
// its log; where it has no second names, as on FAT, it names neither between the two renames. No log of the old file
// stands beside the new one at any moment. A failure is a fault that names the file.
void SetAsideFor(const Path& path, const Path& replacement, std::string_view log = {});

// Where a kill as `path` was set aside with its log left that log only under its name set aside, with the file still
// under `path` and no log there but an empty one, gives the log its first name again, so that the file is read, and
// set aside, with it. A failure is a fault that names the log.
void TakeBackStrandedLog(const Path& path, std::string_view log);

// Gives `from` the name `to`, in place of any file that had it; the new name is on the disk when it returns. A failure
// is a fault that names both.
void Rename(const Path& from, const Path& to);

// True for a name that stays inside the folder it is joined to: letters, digits and "._-" only, with no leading dot.
bool IsPlainFileName(std::string_view name);

// Where the build or the installation put the assets: ../share/quelvane from the running program.
Path PackageFolder();

// A fresh folder that is removed, with all that is in it, when this goes.
class TemporaryFolder {
 public:
  TemporaryFolder();
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const Path& path() const { return path_; }

 private:
  Path path_;
};

}  // namespace engine

#include "engine/core/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <system_error>
#include <vector>

#include "engine/core/fault.h"
#include "engine/core/log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class Descriptor {
 public:
  Descriptor(const Path& path, int flags, mode_t mode = 0) : number_(open(path.c_str(), flags | O_CLOEXEC, mode)) {}
  ~Descriptor() {
    if (number_ >= 0) close(number_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;

  std::optional<std::string> ReadAll() const {
    std::string bytes;
    std::array<char, 1 << 16> block;
    while (number_ >= 0) {
      const ssize_t count = read(number_, block.data(), block.size());
      if (count == 0) return bytes;
      if (count > 0) bytes.append(block.data(), static_cast<size_t>(count));
      if (count < 0 && errno != EINTR) break;
    }
    return std::nullopt;
  }

  bool WriteAll(std::string_view bytes) const {
    while (number_ >= 0 && !bytes.empty()) {
      const ssize_t count = write(number_, bytes.data(), bytes.size());
      if (count < 0 && errno != EINTR) return false;
      if (count > 0) bytes.remove_prefix(static_cast<size_t>(count));
    }
    return number_ >= 0;
  }

  bool Sync() const { return fsync(number_) == 0; }

 private:
  int number_;
};

std::string LastError() { return std::generic_category().message(errno); }

// A new name, or a name removed, is on the disk only when its folder is.
void SyncFolder(const Path& folder) { Descriptor(folder, O_RDONLY | O_DIRECTORY).Sync(); }

struct FileId {
  dev_t device;
  ino_t inode;

  bool operator==(const FileId&) const = default;
};

std::optional<FileId> IdOf(const Path& path) {
  struct stat file {};
  if (lstat(path.c_str(), &file) != 0) return std::nullopt;
  return FileId{file.st_dev, file.st_ino};
}

// Nothing has the name, or `file` itself has it.
bool IsFreeFor(const Path& name, const std::optional<FileId>& file) {
  const std::optional<FileId> other = IdOf(name);
  return !other || other == file;
}

Path WithLog(const Path& path, std::string_view log) { return path.string() + std::string(log); }

struct AsideName {
  Path path;
  bool taken;  // by the file itself, set aside under both names before
};

// The first free name of those that SetAside gives, unless the file already has one of them: a kill between the two
// steps of SetAsideFor leaves the damaged file under both names, and each start would add a further name for it. A
// name is free only where its log's name is free too, or names the file's own log: a log found there would be read
// as the log of the file set aside.
AsideName AsideNameOf(const Path& path, std::string_view log) {
  const std::optional<FileId> file = IdOf(path), its_log = IdOf(WithLog(path, log));
  Path aside = path.string() + ".unreadable";
  for (int number = 2;; ++number) {
    if (IsFreeFor(aside, file) && (log.empty() || IsFreeFor(WithLog(aside, log), its_log))) {
      return {aside, IdOf(aside).has_value()};
    }
    aside = fmt::format("{}.unreadable.{}", path.string(), number);
  }
}

// Where a file system has no second names for a file, such as FAT and exFAT, `link` fails with one of these.
bool HasNoLinks(int error) { return error == EPERM || error == EOPNOTSUPP || error == ENOSYS; }

constexpr std::string_view kTemporaryEnd = ".tmp";

// Replace writes PATH.<process>.tmp and then renames it to PATH.
Path TemporaryOf(const Path& path) { return fmt::format("{}.{}{}", path.string(), getpid(), kTemporaryEnd); }

// For the name of a temporary of Replace in any process, FILE.<process>.tmp, gives FILE.
std::optional<std::string_view> WrittenFileOf(std::string_view name) {
  if (!name.ends_with(kTemporaryEnd)) return std::nullopt;
  name.remove_suffix(kTemporaryEnd.size());
  const size_t dot = name.find_last_not_of("0123456789");
  if (dot == std::string_view::npos || dot == 0 || dot + 1 == name.size() || name[dot] != '.') return std::nullopt;
  return name.substr(0, dot);
}

// Removes from `folder` the temporaries of the files that `written` names.
template <class Written>
void RemoveTemporariesIn(const Path& folder, const Written& written) {
  std::vector<Path> stopped;
  std::error_code ignored;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, ignored)) {
    const std::string name = entry.path().filename().string();
    const std::optional<std::string_view> file = WrittenFileOf(name);
    // Replace makes its temporary as a plain file, never a folder or a link.
    if (file && written(*file) && entry.symlink_status(ignored).type() == fs::file_type::regular) {
      stopped.push_back(entry.path());
    }
  }
  for (const Path& temporary : stopped) fs::remove(temporary, ignored);
}

// Whether the file system of `path` lets a file have a second name. The name tried is that of a temporary of
// Replace's, which RemoveStoppedWrites clears where a kill leaves it.
bool HasSecondNames(const Path& path) {
  const Path probe = TemporaryOf(path);
  if (link(path.c_str(), probe.c_str()) != 0) return !HasNoLinks(errno);
  unlink(probe.c_str());
  return true;
}

[[noreturn]] void RefuseToSetAside(const Path& path, int error) {
  Fail("cannot set {} aside: {}", path.string(), std::generic_category().message(error));
}

// Sets the file aside with its log, and gives its name to `replacement` where there is one. Where files may have two
// names, the log and then the file are given their names set aside and keep their own, so that a failure has only
// the new names to take back; then the log loses its own name, on the disk before the file loses its, so that no log
// of the old file stands beside the file that next has the name. Where files have one name only, the log moves
// first and the file follows.
void MoveAside(const Path& path, std::string_view log_suffix, const Path* replacement) {
  const Path folder = fs::absolute(path).parent_path();
  const AsideName aside = AsideNameOf(path, log_suffix);
  const Path log = WithLog(path, log_suffix), aside_log = WithLog(aside.path, log_suffix);
  const std::optional<FileId> log_id = log_suffix.empty() ? std::nullopt : IdOf(log);
  if (!replacement && !log_id) {
    // Renaming a file to another of its own names would change nothing.
    if ((aside.taken ? unlink(path.c_str()) : rename(path.c_str(), aside.path.c_str())) != 0) {
      RefuseToSetAside(path, errno);
    }
    return;
  }

  bool one_name = false, log_linked = false, file_linked = false;
  if (log_id && IdOf(aside_log) != log_id) {
    log_linked = link(log.c_str(), aside_log.c_str()) == 0;
    if (!log_linked && !HasNoLinks(errno)) RefuseToSetAside(path, errno);
    one_name = !log_linked;
  }
  if (!one_name && !aside.taken) {
    file_linked = link(path.c_str(), aside.path.c_str()) == 0;
    // Any other refusal of the link, such as a name taken meanwhile, would have a rename overwrite what holds it.
    if (!file_linked && (!HasNoLinks(errno) || log_linked)) {
      const int error = errno;
      if (log_linked) unlink(aside_log.c_str());
      RefuseToSetAside(path, error);
    }
    one_name = !file_linked;
  }
  if (one_name) {
    if (log_id) {
      if (rename(log.c_str(), aside_log.c_str()) != 0) RefuseToSetAside(path, errno);
      SyncFolder(folder);
    }
    if (rename(path.c_str(), aside.path.c_str()) != 0) {
      const int error = errno;
      if (log_id) rename(aside_log.c_str(), log.c_str());
      RefuseToSetAside(path, error);
    }
    SyncFolder(folder);
    if (replacement) Rename(*replacement, path);
    return;
  }

  SyncFolder(folder);
  try {
    if (log_id) {
      if (unlink(log.c_str()) != 0) RefuseToSetAside(path, errno);
      SyncFolder(folder);
    }
    if (replacement) {
      Rename(*replacement, path);
    } else {
      if (unlink(path.c_str()) != 0) RefuseToSetAside(path, errno);
      SyncFolder(folder);
    }
  } catch (const Fault&) {
    // The file keeps its place, and takes its log back before it loses the name set aside, by which alone the next
    // start would find that log.
    const bool log_back = !log_id || IdOf(log) == log_id || link(aside_log.c_str(), log.c_str()) == 0;
    if (log_back && log_linked) unlink(aside_log.c_str());
    if (log_back && file_linked) unlink(aside.path.c_str());
    throw;
  }
}

void Replace(const Path& path, std::string_view bytes, Access access, bool durably) {
  const Path folder = fs::absolute(path).parent_path();
  const Path temporary = TemporaryOf(path);
  std::error_code ignored;
  fs::create_directories(folder, ignored);
  fs::remove(temporary, ignored);

  const Descriptor file(temporary, O_WRONLY | O_CREAT | O_EXCL, access == Access::kUserOnly ? 0600 : 0644);
  if (!file.WriteAll(bytes) || (durably && !file.Sync()) || rename(temporary.c_str(), path.c_str()) != 0) {
    const std::string reason = LastError();
    fs::remove(temporary, ignored);
    Fail("cannot write {}: {}", path.string(), reason);
  }
  if (durably) SyncFolder(folder);
}

}  // namespace

std::optional<std::string> TryReadFile(const Path& path) { return Descriptor(path, O_RDONLY).ReadAll(); }

std::string ReadFile(const Path& path) {
  auto bytes = TryReadFile(path);
  if (!bytes) Fail("cannot read {}: {}", path.string(), LastError());
  return std::move(*bytes);
}

void WriteFileSafely(const Path& path, std::string_view bytes, Access access) { Replace(path, bytes, access, true); }

void WriteFile(const Path& path, std::string_view bytes) { Replace(path, bytes, Access::kEveryone, false); }

void RemoveStoppedWrites(const Path& file) {
  const std::string name = file.filename().string();
  RemoveTemporariesIn(fs::absolute(file).parent_path(), [&](std::string_view written) { return written == name; });
}

void RemoveStoppedWritesIn(const Path& folder) {
  RemoveTemporariesIn(folder, [](std::string_view) { return true; });
}

void SetAside(const Path& path, std::string_view log) {
  try {
    MoveAside(path, log, nullptr);
  } catch (const Fault& refusal) {
    Log::Warning("{}", refusal.what());
  }
}

void SetAsideFor(const Path& path, const Path& replacement, std::string_view log) {
  MoveAside(path, log, &replacement);
}

void TakeBackStrandedLog(const Path& path, std::string_view log) {
  const std::optional<FileId> file = IdOf(path);
  const Path own_log = WithLog(path, log);
  std::error_code unknown;
  const uintmax_t own_size = fs::file_size(own_log, unknown);
  if (!file || (!unknown && own_size > 0)) return;
  Path aside = path.string() + ".unreadable";
  for (int number = 2;; aside = fmt::format("{}.unreadable.{}", path.string(), number++)) {
    const Path aside_log = WithLog(aside, log);
    const std::optional<FileId> aside_file = IdOf(aside);
    const bool stranded = IdOf(aside_log).has_value();
    if (!aside_file && !stranded) return;
    // With second names the file keeps its own until its log has lost its first; with one name only, the log moves
    // first, and a log without its file is then one that the file still under `path` left.
    const bool linked = aside_file == file;
    if (!stranded || !(linked || (!aside_file && !HasSecondNames(path)))) continue;
    fs::remove(own_log, unknown);
    if ((linked ? link(aside_log.c_str(), own_log.c_str()) : rename(aside_log.c_str(), own_log.c_str())) != 0) {
      const std::string reason = LastError();
      Fail("cannot give {} back to {}: {}", aside_log.string(), own_log.string(), reason);
    }
    SyncFolder(fs::absolute(path).parent_path());
    return;
  }
}

void Rename(const Path& from, const Path& to) {
  if (rename(from.c_str(), to.c_str()) != 0) {
    const std::string reason = LastError();
    Fail("cannot rename {} to {}: {}", from.string(), to.string(), reason);
  }
  SyncFolder(fs::absolute(to).parent_path());
}

bool IsPlainFileName(std::string_view name) {
  constexpr size_t kLongest = 200;
  const auto plain = [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_' ||
           c == '-';
  };
  return !name.empty() && name.size() <= kLongest && name.front() != '.' && std::ranges::all_of(name, plain);
}

Path PackageFolder() { return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share" / "quelvane"; }

TemporaryFolder::TemporaryFolder() {
  std::string pattern = fs::temp_directory_path() / "quelvane-XXXXXX";
  if (!mkdtemp(pattern.data())) Fail("cannot make {}: {}", pattern, LastError());
  path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

}  // namespace engine

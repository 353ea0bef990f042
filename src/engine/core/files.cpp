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

struct AsideName {
  Path path;
  bool taken;  // by the file itself, set aside under both names before
};

// The first free name of those that SetAside gives, unless the file already has one of them: a kill between the two
// steps of SetAsideFor leaves the damaged file under both names, and each start would add a further name for it.
AsideName AsideNameOf(const Path& path) {
  struct stat file {};
  const bool found = lstat(path.c_str(), &file) == 0;
  Path aside = path.string() + ".unreadable";
  for (int number = 2;; ++number) {
    struct stat other {};
    if (lstat(aside.c_str(), &other) != 0) return {aside, false};
    if (found && other.st_dev == file.st_dev && other.st_ino == file.st_ino) return {aside, true};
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

void SetAside(const Path& path) {
  const AsideName aside = AsideNameOf(path);
  // Renaming a file to another of its own names would change nothing.
  const bool moved = aside.taken ? unlink(path.c_str()) == 0 : rename(path.c_str(), aside.path.c_str()) == 0;
  if (!moved) Log::Warning("cannot set {} aside: {}", path.string(), LastError());
}

void SetAsideFor(const Path& path, const Path& replacement) {
  const Path folder = fs::absolute(path).parent_path();
  const AsideName aside = AsideNameOf(path);
  const bool linked = !aside.taken && link(path.c_str(), aside.path.c_str()) == 0;
  if (linked || aside.taken) {
    // The old file keeps its place under both names until the new one takes the first in a single step.
    SyncFolder(folder);
  } else if (!HasNoLinks(errno) || rename(path.c_str(), aside.path.c_str()) != 0) {
    // Where a file has one name only, the old one moves aside first and the new one follows. Any other refusal of the
    // link, such as a name taken meanwhile, would have the rename overwrite what holds that name.
    const std::string reason = LastError();
    Fail("cannot set {} aside: {}", path.string(), reason);
  }
  try {
    Rename(replacement, path);
  } catch (const Fault&) {
    if (linked) unlink(aside.path.c_str());
    throw;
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

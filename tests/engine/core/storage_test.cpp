#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdarg>
#include <cstring>
#include <functional>
#include <map>
#include <optional>
#include <thread>
#include <variant>

#include "engine/core/cipher.h"
#include "engine/core/database.h"
#include "engine/core/fault.h"
#include "engine/core/local_store.h"
#include "engine/core/numbers.h"
#include "support/errors.h"

// Stands for a file system that gives a file one name only, as FAT does, or for one that refuses a second name for
// some other cause: the error that `link` gives in place of its work, or 0 for none.
int link_refusal = 0;

// Stands for a kill of the process at a call that gives or takes a name in a folder: how many such calls pass before
// the one that it does not return from, or -1 for none.
int calls_before_kill = -1;

void CountTheCall() {
  if (calls_before_kill >= 0 && calls_before_kill-- == 0) raise(SIGKILL);
}

extern "C" int rename(const char* from, const char* to) noexcept {
  CountTheCall();
  return renameat(AT_FDCWD, from, AT_FDCWD, to);
}

extern "C" int unlink(const char* path) noexcept {
  CountTheCall();
  return unlinkat(AT_FDCWD, path, 0);
}

extern "C" int remove(const char* path) noexcept {
  CountTheCall();
  if (unlinkat(AT_FDCWD, path, 0) == 0) return 0;
  return errno == EISDIR ? unlinkat(AT_FDCWD, path, AT_REMOVEDIR) : -1;
}

extern "C" int link(const char* from, const char* to) noexcept {
  CountTheCall();
  if (link_refusal != 0) {
    errno = link_refusal;
    return -1;
  }
  return linkat(AT_FDCWD, from, AT_FDCWD, to, 0);
}

// Stands for a cause outside the game that refuses a call on one path: a folder that may be entered and written but
// not listed (`open`), or a file system mounted to be read only (`access`, asked whether a file may be written). The
// error that the call gives in place of its work, or 0 for none.
struct Refusal {
  int error = 0;
  const char* path = "";

  bool Refuses(const char* asked) const { return error != 0 && std::strcmp(asked, path) == 0; }
};
Refusal open_refusal, access_refusal;

// Stands for a file system that keeps no locks, or for another that holds one: the error that `flock` gives in place
// of its work, or 0 for none.
int flock_refusal = 0;

extern "C" int open(const char* path, int flags, ...) {
  int mode = 0;
  if ((flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE) {
    va_list rest;
    va_start(rest, flags);
    mode = va_arg(rest, int);
    va_end(rest);
  }
  if (open_refusal.Refuses(path)) {
    errno = open_refusal.error;
    return -1;
  }
  return openat(AT_FDCWD, path, flags, mode);
}

extern "C" int flock(int descriptor, int operation) noexcept {
  if (flock_refusal != 0) {
    errno = flock_refusal;
    return -1;
  }
  return static_cast<int>(syscall(SYS_flock, descriptor, operation));
}

extern "C" int access(const char* path, int mode) noexcept {
  if ((mode & W_OK) != 0 && access_refusal.Refuses(path)) {
    errno = access_refusal.error;
    return -1;
  }
  return faccessat(AT_FDCWD, path, mode, 0);
}

namespace engine {
namespace {

std::string FromHex(std::string_view digits) {
  std::string bytes;
  for (size_t i = 0; i < digits.size(); i += 2) bytes += static_cast<char>(ParseHex(digits.substr(i, 2)));
  return bytes;
}

TEST(Cipher, MatchesThePublishedVectors) {
  struct Vector {
    const char *key, *plain, *cipher;
  };
  // FIPS 197, appendix C.3, and NIST SP 800-38A, F.1.5.
  for (const Vector& vector : {Vector{"000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f",
                                      "00112233445566778899aabbccddeeff", "8ea2b7ca516745bfeafc49904b496089"},
                               Vector{"603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4",
                                      "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51",
                                      "f3eed1bdb5d2a03c064b5a7e3db181f8591ccb10d410ed26dc5ba74a31362870"}}) {
    const std::string cipher = EncryptAes256Ecb(FromHex(vector.plain), FromHex(vector.key));
    EXPECT_EQ(cipher.substr(0, cipher.size() - 16), FromHex(vector.cipher));
    EXPECT_EQ(DecryptAes256Ecb(cipher, FromHex(vector.key)), FromHex(vector.plain));
    EXPECT_FALSE(DecryptAes256Ecb(cipher.substr(1), FromHex(vector.key)));
  }
  EXPECT_EQ(Sha256("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  EXPECT_EQ(EncodeBase64("fooba"), "Zm9vYmE=");
  EXPECT_EQ(DecodeBase64("Zm9vYg==\n"), "foob");
  for (const char* text : {"Zm9", "Zm9*", "Z===", "Zm=v"}) EXPECT_FALSE(DecodeBase64(text)) << text;
}

class Storage : public testing::Test {
 protected:
  ~Storage() override { LocalStore::Close(); }

  void Reopen() {
    LocalStore::Close();
    LocalStore::Open(folder_.path());
  }

  // A store of one row, written by the store itself, with one byte of its file changed.
  void WriteWithByte(size_t at, char byte) {
    Reopen();
    LocalStore::SetText("kept", "old");
    LocalStore::Close();
    std::string bytes = ReadFile(store_);
    bytes.at(at) = byte;
    WriteFileSafely(store_, bytes);
  }

  // Gives the one row of the table a value that claims more than a gigabyte, which SQLite refuses before it
  // reads any of it. The row's cell is written anew at the end of the table's page: the size of its record, the part
  // of the record that the page keeps, and the number of the page where the rest would begin.
  void OversizeTheValue() const {
    constexpr size_t kPageSize = 4096;
    constexpr size_t kTableAt = kPageSize;  // The first table after the schema has the second page.
    constexpr uint64_t kLength = 1'200'000'000;
    const auto varint = [](uint64_t number) {
      std::string bytes(1, static_cast<char>(number & 0x7f));
      while ((number >>= 7) != 0) bytes.insert(0, 1, static_cast<char>(0x80 | (number & 0x7f)));
      return bytes;
    };
    // The header's own size, then a text of one byte and a text of kLength.
    const std::string header = "\x07\x0f" + varint(2 * kLength + 13);
    const uint64_t record = header.size() + 1 + kLength;
    // What an index page keeps of a record too long for it: at least the least, so that the rest fills whole pages.
    constexpr uint64_t kUsable = kPageSize - 12, kLeast = kUsable * 32 / 255 - 23, kMost = kUsable * 64 / 255 - 23;
    uint64_t kept = kLeast + (record - kLeast) % (kPageSize - 4);
    if (kept > kMost) kept = kLeast;
    const std::string cell =
        varint(record) + header + "a" + std::string(kept - header.size() - 1, 'x') + std::string("\0\0\0\3", 4);

    std::string bytes = ReadFile(store_);
    const size_t cell_at = kPageSize - cell.size();
    bytes.replace(kTableAt + cell_at, cell.size(), cell);
    for (const size_t pointer_at : {5, 8}) {  // Where the page's cells begin, and where its first cell is.
      bytes.at(kTableAt + pointer_at) = static_cast<char>(cell_at >> 8);
      bytes.at(kTableAt + pointer_at + 1) = static_cast<char>(cell_at & 0xff);
    }
    WriteFileSafely(store_, bytes);
  }

  using Value = std::variant<int, std::string>;

  static void Write(const std::string& key, const Value& value) {
    if (const int* number = std::get_if<int>(&value)) return LocalStore::SetInt(key, *number);
    LocalStore::SetText(key, std::get<std::string>(value));
  }

  static std::optional<Value> Read(const std::string& key) {
    if (!LocalStore::Has(key)) return std::nullopt;
    const std::string text = LocalStore::GetText(key, "\x01");
    return text == "\x01" ? Value(LocalStore::GetInt(key)) : Value(text);
  }

  // A store as the game's first start leaves it: 135 rows on the one leaf page of an 8 KB file, most of them a short
  // key with a zero or a one-letter text, beside a record of some 600 bytes. How a damage shows depends on that layout.
  std::map<std::string, Value> WriteFirstStart() {
    std::map<std::string, Value> rows;
    for (int kind = 0; kind < 23; ++kind) {
      for (int grade = 0; grade < 3; ++grade) rows[fmt::format("enemy_{}_{}", kind, grade)] = 0;
    }
    for (int goal = 0; goal < 22; ++goal) rows[fmt::format("ache_{}_{}", goal % 6 + 1, goal * 25)] = 0;
    for (int offer = 0; offer < 9; ++offer) {
      rows[fmt::format("ad_offer_{}", offer)] = "0";
      rows[fmt::format("ad_offer_{}Days", offer)] = "29";
    }
    for (int day = 0; day < 6; ++day) {
      rows[fmt::format("dayaward{}", day)] = "0";
      rows[fmt::format("dayawardid{}", day)] = "0";
    }
    for (int flag = 0; flag < 11; ++flag) rows[fmt::format("first_run_{}", flag)] = "0";
    rows["registered"] = "2026-12-29 15:21:21";
    rows["recovered"] = "2026-12-29 15:21:21";
    rows["profile"] =
        fmt::format(R"({{"Gold":0,"Guide":[{}]}})", fmt::join(std::vector<std::string>(121, "false"), ","));
    Reopen();
    for (const auto& [key, value] : rows) Write(key, value);
    LocalStore::Close();
    EXPECT_EQ(rows.size(), 135);
    EXPECT_EQ(Database(store_).Run("PRAGMA page_count").at(0).Int(0), 2);  // the schema's page and the table's
    return rows;
  }

  // Keys from key0000 on, each with a text that names it.
  std::map<std::string, Value> WriteNumbered(int count) {
    std::map<std::string, Value> rows;
    Reopen();
    for (int number = 0; number < count; ++number) {
      const std::string key = fmt::format("key{:04}", number);
      rows[key] = fmt::format("the value of {}", key);
      Write(key, rows[key]);
    }
    LocalStore::Close();
    return rows;
  }

  // 135 keys, key0000 to key0134, on two leaf pages under the table's root: a 16 KB file.
  std::map<std::string, Value> WriteOverTwoLeaves() {
    std::map<std::string, Value> rows = WriteNumbered(135);
    EXPECT_EQ(Database(store_).Run("PRAGMA page_count").at(0).Int(0), 4);
    return rows;
  }

  // SQLite's word on the whole file: "ok", its first complaint, or the fault that stops the check.
  static std::string Checked(const Path& file) {
    try {
      return Database(file).Run("PRAGMA integrity_check").at(0).Text(0);
    } catch (const Fault& fault) {
      return fault.what();
    }
  }

  // The store's file, changed by `damage` and written back.
  void DamageTheFile(const std::function<void(std::string& bytes)>& damage) const {
    std::string bytes = ReadFile(store_);
    damage(bytes);
    WriteFileSafely(store_, bytes);
  }

  // A store of three keys that no one may write, with the second key's first letter changed, so that it breaks the
  // table's key order. Gives its bytes.
  std::string WriteReadOnlyWithKeyOrderDamage() {
    using std::filesystem::perms;
    Reopen();
    for (const char* key : {"alpha", "bravo", "charlie"}) LocalStore::SetText(key, key);
    LocalStore::Close();
    DamageTheTable([](std::string& page) { page.at(page.find("bravo")) = 'z'; });
    std::filesystem::permissions(store_, perms::owner_read | perms::group_read | perms::others_read);
    return ReadFile(store_);
  }

  // The table's page, changed by `damage` and written back.
  void DamageTheTable(const std::function<void(std::string& page)>& damage) const {
    constexpr size_t kPageSize = 4096;
    DamageTheFile([&](std::string& bytes) {
      std::string page = bytes.substr(kPageSize, kPageSize);
      damage(page);
      bytes.replace(kPageSize, kPageSize, page);
    });
  }

  // A leaf page begins with eight bytes of its own, then the offset of each cell. A short cell holds one byte each for
  // the length of its payload, the size of the payload's header and the types of key and value, then the key.
  static size_t CellOf(const std::string& page, std::string_view key) {
    const size_t at = page.find(key);
    EXPECT_NE(at, std::string::npos) << key;
    return at - 4;
  }

  // After a start that set `damaged` aside, the store holds `expected`. Writes and removals, in rounds, then hold
  // across a second start, in a whole file, and the damaged one is still set aside under its first name. The removals
  // begin at the last key, where a key that sorts after every text lies.
  void ExpectWritesToHold(std::map<std::string, std::optional<Value>> expected, const std::string& damaged,
                          const std::string& name) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : expected) keys.insert(keys.begin(), key);
    for (int round = 0; round < 3; ++round) {
      for (size_t number = 0; number < keys.size(); ++number) {
        if (number % 3 == 0) {
          LocalStore::Remove(keys[number]);
          expected[keys[number]] = std::nullopt;
        } else if (number % 2 == 0) {
          expected[keys[number]] = fmt::format("{}, round {}", keys[number], round);
          Write(keys[number], *expected[keys[number]]);
        }
      }
      for (int added = 0; added < 40; ++added) {
        expected[fmt::format("added_{}", added)] = round * 1000 + added;
        Write(fmt::format("added_{}", added), round * 1000 + added);
      }
    }
    Reopen();
    for (const auto& [key, value] : expected) EXPECT_EQ(Read(key), value) << name << ": " << key;
    LocalStore::Close();
    EXPECT_EQ(Checked(store_), "ok") << name;
    EXPECT_TRUE(TryReadFile(store_.string() + ".unreadable") == damaged) << name;
    EXPECT_FALSE(std::filesystem::exists(store_.string() + ".unreadable.2")) << name;
  }

  // Runs `start` as the store's own user, and gives what it gives. Root may write any file, so where the tests run as
  // root, all in the folder is given to nobody, and a child process runs `start` as nobody.
  bool AsItsUser(const std::function<bool()>& start) const {
    if (geteuid() != 0) return start();
    constexpr uid_t kNobody = 65534;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder_.path())) {
      EXPECT_EQ(lchown(entry.path().c_str(), kNobody, kNobody), 0) << entry.path();
    }
    EXPECT_EQ(chown(folder_.path().c_str(), kNobody, kNobody), 0);
    const pid_t child = fork();
    if (child == 0) {
      const bool passed = setgid(kNobody) == 0 && setuid(kNobody) == 0 && start();
      // The log of this process is not the test's, so what it says goes to the test's output.
      for (const std::string& line : LogLines()) fmt::print(stderr, "{}\n", line);
      _exit(passed ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }

  void EmptyTheFolder() {
    LocalStore::Close();
    for (const auto& entry : std::filesystem::directory_iterator(folder_.path())) std::filesystem::remove(entry);
  }

  // Short bytes as they are, and others by their size and digest, so that a failure prints something readable.
  static std::string Fingerprint(const std::string& bytes) {
    constexpr size_t kShown = 64;
    return bytes.size() <= kShown ? bytes : fmt::format("{} bytes, SHA-256 {}", bytes.size(), Sha256(bytes));
  }

  // Each file in the folder, by name, with its bytes.
  std::map<std::string, std::string> Listing() const {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder_.path())) {
      files[entry.path().filename().string()] = Fingerprint(ReadFile(entry.path()));
    }
    return files;
  }

  void Empty() const {
    for (const auto& entry : std::filesystem::directory_iterator(folder_.path())) std::filesystem::remove(entry);
  }

  // A save that a game killed after it left in the log: the connection closes without moving the log into the file,
  // as a kill leaves it.
  void SaveInTheLog(const char* key, const char* value) const {
    Database(store_, Database::Use::kReadAndWrite, Database::Closing::kLeavesTheLog)
        .Run("INSERT INTO store VALUES (?1, ?2)", {key, value});
  }

  // A whole store of the key "kept", with the save "saved" left in its log, whose file `damage` then changes. Gives
  // the bytes of the file and of its log.
  std::pair<std::string, std::string> DamagedWithASaveInTheLog(const std::function<void(std::string&)>& damage) {
    EmptyTheFolder();
    Reopen();
    LocalStore::SetText("kept", "old");
    LocalStore::Close();
    SaveInTheLog("saved", "in the log");
    DamageTheFile(damage);
    return {ReadFile(store_), ReadFile(log_)};
  }

  // A game's first start that made `saves` saves, key0 on, and was killed: the table and every save lie in the log.
  void KilledFirstStart(int saves) {
    EmptyTheFolder();
    const pid_t saver = fork();
    ASSERT_GE(saver, 0);
    if (saver == 0) {
      const bool saved = Guard([&] {
        Reopen();
        for (int i = 0; i < saves; ++i) LocalStore::SetText(fmt::format("key{}", i), "saved");
      });
      _exit(saved ? 0 : 1);
    }
    int status = 0;
    waitpid(saver, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ASSERT_EQ(std::filesystem::file_size(store_), 4096);
  }

  // The files set aside, by name, with their bytes, where the store and its log held `file` and `log`.
  static std::map<std::string, std::string> SetAsideAsTheyWere(const std::string& file, const std::string& log) {
    return {{"store.sqlite.unreadable", Fingerprint(file)}, {"store.sqlite.unreadable-wal", Fingerprint(log)}};
  }

  // The files in the folder but the store's own.
  std::map<std::string, std::string> ListingBesideTheStore() const {
    std::map<std::string, std::string> files = Listing();
    for (const char* own : {"store.sqlite", "store.sqlite-wal", "store.sqlite-shm"}) files.erase(own);
    return files;
  }

  TemporaryFolder folder_;
  Path file_ = folder_.path() / "Save" / "file.sav";
  Path store_ = folder_.path() / "store.sqlite";
  Path log_ = store_.string() + "-wal";
};

TEST_F(Storage, TheStoreKeepsTextsAndIntegersApart) {
  Reopen();
  LocalStore::SetText("存档'; --", "007");
  LocalStore::SetText("empty", "");
  LocalStore::SetInt("count", -3);
  LocalStore::SetInt("gone", 1);
  LocalStore::Remove("gone");
  Reopen();
  EXPECT_EQ(LocalStore::GetText("存档'; --"), "007");
  EXPECT_EQ(LocalStore::GetInt("存档'; --", 9), 9);
  EXPECT_EQ(LocalStore::GetText("empty", "unset"), "");
  EXPECT_EQ(LocalStore::GetInt("count"), -3);
  EXPECT_FALSE(LocalStore::Has("gone"));
}

TEST_F(Storage, ADamagedStoreIsSetAside) {
  WriteFileSafely(folder_.path() / "store.sqlite", std::string(5000, 'x'));
  ExpectError("store.sqlite");
  Reopen();
  LocalStore::SetInt("count", 1);
  EXPECT_EQ(ReadFile(folder_.path() / "store.sqlite.unreadable"), std::string(5000, 'x'));
}

// A log under the first name set aside, whose file is gone, is no damaged store's: SQLite would read it as the log of
// a file set aside under that name, and as the store's own were it given back.
TEST_F(Storage, AStoreIsSetAsideWhereNoLogStandsUnderItsNewName) {
  const Path other_log = store_.string() + ".unreadable-wal";
  WriteFileSafely(store_, std::string(5000, 'x'));
  WriteFileSafely(other_log, "another's log");
  ExpectError("store.sqlite");
  Reopen();
  LocalStore::SetInt("count", 1);
  Reopen();
  EXPECT_EQ(LocalStore::GetInt("count"), 1);
  LocalStore::Close();
  EXPECT_EQ(ListingBesideTheStore(),
            (std::map<std::string, std::string>{{"store.sqlite.unreadable-wal", "another's log"},
                                                {"store.sqlite.unreadable.2", Fingerprint(std::string(5000, 'x'))}}));
}

// A first start that stops before it makes the table leaves an empty file, or the one page that SQLite writes as it
// opens it. Neither is damage: the store is begun in it as in a new one.
TEST_F(Storage, TheFileThatAStoppedFirstStartLeftBeginsTheStore) {
  enum class Left { kNothing, kFirstPage, kTableUnfinished };
  for (const Left left : {Left::kNothing, Left::kFirstPage, Left::kTableUnfinished}) {
    const int first_page = static_cast<int>(left);
    EmptyTheFolder();
    if (left == Left::kFirstPage) {
      Database(store_).Run("PRAGMA page_count");
      ASSERT_EQ(std::filesystem::file_size(store_), 4096);
    } else if (left == Left::kTableUnfinished) {
      // Killed as it wrote its table into the log: the frames are there, but the last is not yet marked as the one
      // that ends the table's writing.
      const pid_t starter = fork();
      ASSERT_GE(starter, 0);
      if (starter == 0) _exit(Guard([&] { Reopen(); }) ? 0 : 1);
      waitpid(starter, nullptr, 0);
      const Path log = store_.string() + "-wal";
      std::string bytes = ReadFile(log);
      ASSERT_EQ(bytes.size(), 32 + 2 * (24 + 4096));
      bytes.replace(32 + 24 + 4096 + 4, 4, std::string(4, '\0'));
      WriteFileSafely(log, bytes);
    } else {
      WriteFileSafely(store_, "");
    }
    const auto earlier = static_cast<std::ptrdiff_t>(LogLines().size());
    Reopen();
    LocalStore::SetText("kept", "old");
    Reopen();
    EXPECT_EQ(LocalStore::GetText("kept"), "old") << first_page;
    EXPECT_EQ(std::vector(LogLines().begin() + earlier, LogLines().end()), std::vector<std::string>{}) << first_page;
    EXPECT_FALSE(std::filesystem::exists(store_.string() + ".unreadable")) << first_page;
  }
}

// Until the log is first moved into the file, the file is the page that a first start writes and every save lies in
// the log. SQLite passes over every frame from the first that damage breaks. Such damage must not pass for a first
// start that stopped, nor lose the saves without a word, and the store is set aside with its log as they were.
TEST_F(Storage, SavesThatADamagedLogHidesAreNotTakenForAFirstStart) {
  constexpr size_t kFrame = 24 + 4096;
  const auto frame_at = [](int frame) { return 32 + (frame - 1) * kFrame; };
  struct Damage {
    int saves;
    size_t at;  // the byte of the log changed
    const char* line;
    int kept;  // keys that the new store holds, key0 on
  };
  // The table takes frames 1 and 2, and each save one more.
  const std::vector<Damage> damages{
      {50, frame_at(1) + 24 + 100, "no such table: store; it is set aside and a new one begun", 0},
      {50, frame_at(3) + 24 + 100, "its log holds saves past damage; it is set aside and a new one begun", 0},
      {50, frame_at(10) + 24 + 100,
       "its log holds saves past damage; it is set aside and a new one begun from the keys read from it, 7 in all", 7},
      // A log of one save: the table's two frames and the save's.
      {1, frame_at(1) + 24 + 100, "no such table: store; it is set aside and a new one begun", 0},
      // The sum that the second frame stores, which the sums of the third run on from: no frame past it holds.
      {1, frame_at(2) + 16, "no such table: store; it is set aside and a new one begun", 0}};
  ExpectError("store.sqlite");
  for (const Damage& damage : damages) {
    const std::string name = fmt::format("{} saves, byte {}", damage.saves, damage.at);
    KilledFirstStart(damage.saves);
    std::string log = ReadFile(log_);
    ASSERT_EQ(log.size(), frame_at(damage.saves + 3)) << name;
    log.at(damage.at) ^= 1;
    WriteFileSafely(log_, log);
    const std::string file = ReadFile(store_);

    const auto earlier = static_cast<std::ptrdiff_t>(LogLines().size());
    Reopen();
    EXPECT_EQ(std::vector(LogLines().begin() + earlier, LogLines().end()),
              std::vector{fmt::format("{}: {}", store_.string(), damage.line)})
        << name;
    for (int i = 0; i < damage.saves; ++i) EXPECT_EQ(LocalStore::Has(fmt::format("key{}", i)), i < damage.kept) << name;
    LocalStore::SetText("kept", "new");
    Reopen();
    EXPECT_EQ(LocalStore::GetText("kept"), "new") << name;
    LocalStore::Close();
    EXPECT_EQ(ListingBesideTheStore(), SetAsideAsTheyWere(file, log)) << name;
  }
}

// A store whose log holds saves, found damaged, is set aside with its log as they were, and SQLite reads the two
// together as it read them at the start: the new store holds the saves of the log.
TEST_F(Storage, AStoreIsSetAsideWithItsLogAsTheyWere) {
  struct Damage {
    const char* name;
    std::function<void(std::string&)> make;
    const char* line;
    bool read;  // whether the read gives the keys
  };
  const std::vector<Damage> damages{
      // The read passes, and the check that a save can be written finds the column that saves do not name.
      {"the schema's text", [](std::string& bytes) { bytes.at(bytes.find("value) WITHOUT")) ^= 1; },
       "no such column: value; it is set aside and a new one begun from the keys read from it, 2 in all", true},
      {"byte 0", [](std::string& bytes) { bytes.at(0) ^= 1; },
       "file is not a database; it is set aside and a new one begun", false}};
  ExpectError("store.sqlite");
  for (const Damage& damage : damages) {
    const auto [file, log] = DamagedWithASaveInTheLog(damage.make);

    const auto earlier = static_cast<std::ptrdiff_t>(LogLines().size());
    Reopen();
    EXPECT_EQ(std::vector(LogLines().begin() + earlier, LogLines().end()),
              std::vector{fmt::format("{}: {}", store_.string(), damage.line)})
        << damage.name;
    EXPECT_EQ(LocalStore::GetText("saved", "unset"), damage.read ? "in the log" : "unset") << damage.name;
    EXPECT_EQ(LocalStore::GetText("kept", "unset"), damage.read ? "old" : "unset") << damage.name;
    LocalStore::SetText("after", "saved");
    LocalStore::Close();
    // The store begun in the damaged one's place is found whole, and its close moves its log into it as any whole
    // store's does: one bit in a log that held its table and every save would lose them all.
    EXPECT_FALSE(std::filesystem::exists(log_)) << damage.name;
    EXPECT_EQ(ListingBesideTheStore(), SetAsideAsTheyWere(file, log)) << damage.name;
    EXPECT_EQ(Checked(store_), "ok") << damage.name;
  }
}

// The logs that kills and writers leave hold no commit past damage: each opens with nothing logged and keeps every
// commit. Kept small, SQLite's cache spills a transaction's pages into the log before it commits.
TEST_F(Storage, LogsThatKillsAndWritersLeaveAreNotDamage) {
  const std::string large(1000, 'x');
  const auto spill = [&](Database& writer) {
    writer.RunScript("PRAGMA cache_size = 2; BEGIN");
    for (int i = 0; i < 100; ++i) writer.Run("INSERT INTO store VALUES (?1, ?2)", {fmt::format("spilled{}", i), large});
  };
  const auto commit = [](Database& writer, const std::string& key) {
    writer.Run("INSERT INTO store VALUES (?1, 'committed')", {key});
  };
  struct Case {
    const char* name;
    std::function<std::vector<std::string>(Database&)> write;  // gives the keys committed
  };
  const std::vector<Case> cases{
      // Killed with a transaction's frames in the log, past its last commit.
      {"a kill past the last commit",
       [&](Database& writer) {
         commit(writer, "first");
         spill(writer);
         return std::vector<std::string>{"first"};
       }},
      // The next commit goes over the first of the frames that the rollback left, and the rest stay past it.
      {"a transaction rolled back",
       [&](Database& writer) {
         spill(writer);
         writer.RunScript("ROLLBACK");
         commit(writer, "after");
         return std::vector<std::string>{"after"};
       }},
      // Once the log is moved into the file, the next commit writes it anew from its start, with new salts, over
      // frames that keep the old.
      {"a log begun anew over an older one", [&](Database& writer) {
         std::vector<std::string> keys;
         for (int i = 0; i < 40; ++i) commit(writer, keys.emplace_back(fmt::format("before{}", i)));
         writer.Run("PRAGMA wal_checkpoint");
         for (int i = 0; i < 3; ++i) commit(writer, keys.emplace_back(fmt::format("after{}", i)));
         return keys;
       }}};
  for (const Case& written : cases) {
    EmptyTheFolder();
    Reopen();
    LocalStore::Close();
    std::vector<std::string> keys;
    {
      Database writer(store_, Database::Use::kReadAndWrite, Database::Closing::kLeavesTheLog);
      keys = written.write(writer);
    }
    ASSERT_GT(std::filesystem::file_size(log_), 32 + 20 * (24 + 4096)) << written.name;
    const auto earlier = static_cast<std::ptrdiff_t>(LogLines().size());
    Reopen();
    EXPECT_EQ(std::vector(LogLines().begin() + earlier, LogLines().end()), std::vector<std::string>{}) << written.name;
    for (const std::string& key : keys) EXPECT_EQ(LocalStore::GetText(key), "committed") << written.name << ": " << key;
    EXPECT_FALSE(LocalStore::Has("spilled0")) << written.name;
    LocalStore::Close();
    EXPECT_EQ(ListingBesideTheStore(), (std::map<std::string, std::string>{})) << written.name;
  }
}

// A kill at any call that names or unnames a file as a store and its log are set aside leaves the two together: the
// next start finds them under the store's names and sets them aside again, or under the names set aside beside a
// whole store. So it is where files have one name only, and where the read gives keys or none.
TEST_F(Storage, AKillAtAnyStepOfSettingAStoreAsideLeavesItWithItsLog) {
  struct Damage {
    const char* name;
    std::function<void(std::string&)> make;
    bool read;
  };
  const std::vector<Damage> damages{
      {"mended", [](std::string& bytes) { bytes.at(bytes.find("value) WITHOUT")) ^= 1; }, true},
      {"begun anew", [](std::string& bytes) { bytes.at(0) ^= 1; }, false}};
  ExpectError("store.sqlite");
  for (const Damage& damage : damages) {
    for (const int refusal : {0, EPERM}) {
      bool killed = true;
      for (int calls = 0; killed; ++calls) {
        const std::string name =
            fmt::format("{}, link refused with {}, killed after {} calls", damage.name, refusal, calls);
        const auto [file, log] = DamagedWithASaveInTheLog(damage.make);

        link_refusal = refusal;
        const pid_t starter = fork();
        ASSERT_GE(starter, 0);
        if (starter == 0) {
          calls_before_kill = calls;
          Guard([&] { Reopen(); });
          _exit(0);
        }
        int status = 0;
        waitpid(starter, &status, 0);
        killed = WIFSIGNALED(status);
        EXPECT_TRUE(killed || WIFEXITED(status)) << name;
        // SQLite would read a log at the store's name as the log of whatever file has that name.
        EXPECT_TRUE(TryReadFile(log_) != log || TryReadFile(store_) == file) << name;
        Reopen();
        link_refusal = 0;
        EXPECT_EQ(LocalStore::GetText("saved", "unset"), damage.read ? "in the log" : "unset") << name;
        LocalStore::Close();
        EXPECT_EQ(ListingBesideTheStore(), SetAsideAsTheyWere(file, log)) << name;
        EXPECT_EQ(Checked(store_), "ok") << name;
      }
    }
  }
}

TEST_F(Storage, AStoreThatSQLiteOpensButCannotUseIsSetAsideUnderANameOfItsOwn) {
  using std::filesystem::perm_options;
  using std::filesystem::perms;
  const auto schema = [&](const char* sql) { return [this, sql] { Database(store_).RunScript(sql); }; };
  struct Damage {
    std::function<void()> make;
    const char* reason;
    const char* kept = "";  // the value that the key "kept" reads after the start
  };
  const std::vector<Damage> damages{
      {[&] { WriteWithByte(47, 0x7f); }, "unsupported file format"},  // the schema's format number
      // The version that may write the file: SQLite reads every row, and refuses only a write.
      {[&] { WriteWithByte(18, 5); }, "attempt to write a readonly database", "old"},
      {schema("CREATE TABLE store (name TEXT PRIMARY KEY, value)"), "no such column: key"},
      // The count of the first page's cells: the schema loses the table, and its rows lie on pages that the schema no
      // longer names. The file is set aside as it is, with no empty table added to it.
      {[&] { WriteWithByte(104, 0); }, "no such table: store"},
      // The same, where the header's count of pages says one too: the file's size still shows that it is not one
      // that a first start left.
      {[&] {
         WriteWithByte(104, 0);
         DamageTheFile([](std::string& bytes) { bytes.replace(28, 4, std::string("\0\0\0\1", 4)); });
       },
       "no such table: store"},
      {schema("CREATE TABLE store (key TEXT, value)"),
       "ON CONFLICT clause does not match any PRIMARY KEY or UNIQUE constraint"},
      {schema("CREATE TABLE store (key TEXT PRIMARY KEY, value); INSERT INTO store VALUES (NULL, 1)"),
       "a key is missing"},
      {[&] {
         schema(
             "CREATE TABLE store (key TEXT PRIMARY KEY, value) WITHOUT ROWID; INSERT INTO store VALUES ('a', 'x')")();
         OversizeTheValue();
       },
       "string or blob too big"},
      // A file of one page like the one that a first start leaves, but with something in its schema: not one that
      // the game begins.
      {schema("CREATE VIEW other AS SELECT 1"), "no such table: store"}};
  ExpectError("store.sqlite");
  for (size_t i = 0; i < damages.size(); ++i) {
    LocalStore::Close();
    std::filesystem::remove(store_);
    damages[i].make();
    const std::string damaged = ReadFile(store_);
    // As a store copied in from elsewhere may be.
    std::filesystem::permissions(store_, perms::group_read | perms::others_read, perm_options::add);
    Reopen();
    EXPECT_EQ(LocalStore::GetText("kept"), damages[i].kept) << damages[i].reason;
    // The new store and the files beside it are the user's alone: none was made for the damaged one.
    for (const auto& entry : std::filesystem::directory_iterator(folder_.path())) {
      const std::string name = entry.path().filename().string();
      const perms others = perms::group_all | perms::others_all;
      if (!name.starts_with("store.sqlite.unreadable")) {
        EXPECT_TRUE((entry.status().permissions() & others) == perms::none) << damages[i].reason << ": " << name;
      }
    }
    LocalStore::SetInt("count", 1);
    Reopen();
    EXPECT_EQ(LocalStore::GetInt("count"), 1) << damages[i].reason;
    EXPECT_TRUE(Logged(fmt::format("{}: {}; it is set aside and a new one begun", store_.string(), damages[i].reason)))
        << damages[i].reason;
    const std::string aside = i == 0 ? ".unreadable" : fmt::format(".unreadable.{}", i + 1);
    EXPECT_TRUE(TryReadFile(store_.string() + aside) == damaged) << damages[i].reason << " is not in " << aside;
  }
}

TEST_F(Storage, DamageThatTheReadPassesOverIsFoundAtTheStartAndNothingThatTheReadGaveIsLost) {
  struct Damage {
    const char* name;
    std::function<void(std::string&)> make;
    const char* reason;
    size_t rows = 1;  // that it damages
  };
  std::vector<Damage> damages{
      // The cell then runs into the next, and its record reads with a number for its key.
      {"the length of a payload", [&](std::string& page) { page.at(CellOf(page, "enemy_5_1")) = '\xfc'; },
       "a key is not text"},
      {"a letter of a key", [&](std::string& page) { page.at(page.find("dayaward3")) = 'z'; },
       "row not in PRIMARY KEY order for store"},
      {"the offset of a cell",
       [&](std::string& page) {
         const size_t at = CellOf(page, "enemy_6_1");
         const auto offset = [&](size_t pointer) {
           return static_cast<size_t>(static_cast<uint8_t>(page.at(pointer)) << 8 |
                                      static_cast<uint8_t>(page.at(pointer + 1)));
         };
         size_t pointer = 8;
         while (offset(pointer) != at) pointer += 2;
         // Onto the cell beside it, 13 bytes on.
         page.at(pointer + 1) = static_cast<char>(page.at(pointer + 1) + 13);
       },
       "*** in database main *** Multiple uses for byte"}};
  damages.push_back({"all three",
                     [one_by_one = damages](std::string& page) {
                       for (const Damage& damage : one_by_one) damage.make(page);
                     },
                     "a key is not text", 3});
  ExpectError("store.sqlite");
  for (const Damage& damage : damages) {
    EmptyTheFolder();
    const std::map<std::string, Value> first = WriteFirstStart();
    DamageTheTable(damage.make);
    const std::string damaged = ReadFile(store_);

    Reopen();
    EXPECT_TRUE(Logged(fmt::format("{}: {}", store_.string(), damage.reason))) << damage.name;
    std::map<std::string, std::optional<Value>> expected;
    size_t kept = 0;
    for (const auto& [key, value] : first) {
      expected[key] = Read(key);
      kept += expected[key] == value;
    }
    EXPECT_GE(kept, first.size() - damage.rows) << damage.name;
    ExpectWritesToHold(expected, damaged, damage.name);
  }
}

TEST_F(Storage, EveryKeyThatAReadOfADamagedStoreGivesKeepsItsValue) {
  // Two bytes before a short key lies its type: a text of N bytes is 2N + 13, a blob of N bytes one less.
  const auto type_of = [](std::string& bytes, std::string_view key, size_t from = 0) -> char& {
    const size_t at = bytes.find(key, from);
    EXPECT_NE(at, std::string::npos) << key;
    return bytes.at(at - 2);
  };
  struct Damage {
    const char* name;
    std::function<std::map<std::string, Value>()> make;  // writes the damaged store, and gives what it held
    const char* reason;
    std::map<std::string, std::optional<Value>> changes;  // to what the store held, after the start
  };
  using Damaging = std::function<void(std::string & bytes)>;
  const auto damage_after = [this](const std::function<std::map<std::string, Value>()>& write, const Damaging& damage) {
    return [this, write, damage] {
      std::map<std::string, Value> rows = write();
      DamageTheFile(damage);
      return rows;
    };
  };
  const auto first_start = [&](const Damaging& damage) {
    return damage_after([this] { return WriteFirstStart(); }, damage);
  };
  const auto two_leaves = [&](const Damaging& damage) {
    return damage_after([this] { return WriteOverTwoLeaves(); }, damage);
  };
  // The leaves come after the schema's page and the table's root.
  constexpr size_t kLeaves = 2 * 4096;
  const auto stop_at_key0050 = [&](std::string& bytes) { type_of(bytes, "key0050", kLeaves) = 0; };
  const auto blob_key = [&](std::string& bytes) { --type_of(bytes, "registered"); };
  const std::vector<Damage> damages{
      // The size of its record's header: SQLite reads every row, that one as two NULLs.
      {"a row without a key",
       first_start([](std::string& bytes) { bytes.at(CellOf(bytes, "enemy_5_1") + 1) = 0; }),
       "a key is missing",
       {{"enemy_5_1", std::nullopt}}},
      // The read from the first key stops at key0050; the one from the last reaches every key after it.
      {"a read that stops partway",
       two_leaves(stop_at_key0050),
       "database disk image is malformed",
       {{"key0050", std::nullopt}}},
      // Two keys renamed: key0020 is then before the stop and past it, key0110 twice past it. Of two rows of one key,
      // the later in key order wins, whichever read gives them.
      {"a read that stops partway, and keys that two rows give",
       two_leaves([&](std::string& bytes) {
         stop_at_key0050(bytes);
         for (const auto& [from, to] : {std::pair{"key0100", "key0020"}, {"key0120", "key0110"}}) {
           bytes.replace(bytes.find(from, kLeaves), 7, to);
         }
       }),
       "database disk image is malformed",
       {{"key0050", std::nullopt},
        {"key0100", std::nullopt},
        {"key0120", std::nullopt},
        {"key0020", "the value of key0100"},
        {"key0110", "the value of key0120"}}},
      // The version that may write the file, in a header that names the rollback journal: SQLite refuses to turn the
      // journal into the game's, before any row is read.
      {"a header that forbids writing, in rollback form", first_start([](std::string& bytes) {
         bytes.at(18) = 5;
         bytes.at(19) = 1;
       }),
       "attempt to write a readonly database"},
      // Both read as two NULLs. Were a row without a key to stop a read, the read from the first key would stop at
      // the first of them and the one from the last key at the second, and no read would reach the rows between.
      {"two rows without a key",
       damage_after([this] { return WriteNumbered(100); },
                    [](std::string& bytes) {
                      for (const char* key : {"key0020", "key0080"}) bytes.at(CellOf(bytes, key) + 1) = 0;
                    }),
       "a key is missing",
       {{"key0020", std::nullopt}, {"key0080", std::nullopt}}},
      // One bit of the schema's text renames a column, and SQLite still gives every row. The check that a save can
      // be written finds the name that saves do not use.
      {"a column renamed", first_start([](std::string& bytes) { bytes.at(bytes.find("value) WITHOUT")) ^= 1; }),
       "no such column: value"},
      // The bit that makes its "l" a comma splits it in two, and SQLite gives each row a third column, empty. Both
      // reads take the columns where they stand.
      {"a read that stops partway, in a table whose value is split in two",
       two_leaves([&](std::string& bytes) {
         stop_at_key0050(bytes);
         bytes.at(bytes.find("value) WITHOUT") + 2) ^= 0x40;
       }),
       "database disk image is malformed",
       {{"key0050", std::nullopt}}},
      // The same of the key: SQLite gives the key's column where the schema puts it, second, and the value first.
      {"a read that stops partway, in a table whose key is split in two",
       two_leaves([&](std::string& bytes) {
         stop_at_key0050(bytes);
         bytes.at(bytes.find("key TEXT PRIMARY") + 1) = ',';
       }),
       "database disk image is malformed",
       {{"key0050", std::nullopt}}},
      // The same of the key, where the read from the last key walks the table in the key's order.
      {"a read that stops partway, in a table whose key is renamed",
       two_leaves([&](std::string& bytes) {
         stop_at_key0050(bytes);
         bytes.at(bytes.find("key TEXT PRIMARY KEY")) ^= 1;
       }),
       "database disk image is malformed",
       {{"key0050", std::nullopt}}},
      // It sorts after every text, and the check of the whole file passes.
      {"a key stored as a blob", first_start(blob_key), "a key is not text"},
      // Saves bind the key as text, so each added a row of its own beside the blob.
      {"a key stored as a blob, beside the row that a save added",
       [&] {
         std::map<std::string, Value> rows = first_start(blob_key)();
         Database(store_).Run("INSERT INTO store VALUES ('registered', 'saved')");
         return rows;
       },
       "a key is not text",
       {{"registered", "saved"}}}};
  ExpectError("store.sqlite");
  for (const Damage& damage : damages) {
    EmptyTheFolder();
    const std::map<std::string, Value> held = damage.make();
    const std::string damaged = ReadFile(store_);

    Reopen();
    EXPECT_TRUE(Logged(fmt::format("{}: {}; it is set aside and a new one begun from the keys read from it",
                                   store_.string(), damage.reason)))
        << damage.name;
    std::map<std::string, std::optional<Value>> expected(held.begin(), held.end());
    for (const auto& [key, value] : damage.changes) expected[key] = value;
    for (const auto& [key, value] : expected) EXPECT_EQ(Read(key), value) << damage.name << ": " << key;
    ExpectWritesToHold(expected, damaged, damage.name);
  }
}

TEST_F(Storage, ADamagedStoreStaysWhereItIsUntilANewOneCanTakeItsPlace) {
  Reopen();
  LocalStore::SetText("alpha", "a");
  LocalStore::SetText("bravo", "b");
  LocalStore::SetText("long", std::string(40000, 'l'));
  LocalStore::Close();
  DamageTheTable([](std::string& page) { page.at(page.find("bravo")) = 'z'; });
  const std::string damaged = ReadFile(store_);
  const auto stays = [&](const char* cause) {
    EXPECT_TRUE(TryReadFile(store_) == damaged) << cause;
    for (const auto& entry : std::filesystem::directory_iterator(folder_.path())) {
      EXPECT_THAT(entry.path().filename().string(),
                  testing::AnyOf("store.sqlite", "store.sqlite-wal", "store.sqlite-shm"))
          << cause;
    }
  };
  ExpectError(store_.string() + ": row not in PRIMARY KEY order for store");

  // Room for the index that SQLite keeps beside the store, but not for a new store as large as this one.
  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  const rlimit full{.rlim_cur = 32 * 1024, .rlim_max = limit.rlim_max};
  std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &full);
  const bool opened = Guard([&] { Reopen(); });
  setrlimit(RLIMIT_FSIZE, &limit);
  EXPECT_FALSE(opened);
  stays("on a full disk");

  // Another program that has the store open would go on with its journal, which the new store would then take over.
  {
    Database other(store_);
    other.Run("SELECT count(*) FROM store");
    EXPECT_FALSE(Guard([&] { Reopen(); }));
    stays("while another has it open");
  }

  // Mends that kills stopped left their new stores behind, at each step of writing them, and one had already given the
  // damaged store its second name.
  for (const char* left : {".new", ".new-wal", ".new-shm", ".new-journal", ".new.4242.tmp"}) {
    WriteFileSafely(fmt::format("{}.{}{}", store_.string(), getpid() + 1, left), "");
  }
  WriteFileSafely(fmt::format("{}.{}.new.{}.tmp", store_.string(), getpid() + 2, getpid() + 2), "");
  ASSERT_EQ(link(store_.c_str(), (store_.string() + ".unreadable").c_str()), 0);
  Reopen();
  EXPECT_EQ(LocalStore::GetText("zravo"), "b");
  EXPECT_EQ(LocalStore::GetText("long"), std::string(40000, 'l'));
  EXPECT_TRUE(TryReadFile(store_.string() + ".unreadable") == damaged);
  for (const auto& entry : std::filesystem::directory_iterator(folder_.path())) {
    EXPECT_THAT(entry.path().filename().string(),
                testing::AnyOf("store.sqlite", "store.sqlite-wal", "store.sqlite-shm", "store.sqlite.unreadable"));
  }
}

// A kill between the two steps of setting a file aside for another leaves what a failure of the second leaves.
TEST_F(Storage, AFileSetAsideForAnotherKeepsItsNameUntilTheOtherTakesIt) {
  const Path kept = folder_.path() / "kept";
  WriteFileSafely(kept, "old");
  ExpectError("cannot rename");
  EXPECT_FALSE(Guard([&] { SetAsideFor(kept, folder_.path() / "missing"); }));
  EXPECT_TRUE(TryReadFile(kept) == "old");
  EXPECT_FALSE(std::filesystem::exists(kept.string() + ".unreadable"));
}

TEST_F(Storage, AFileMovesAsideBeforeItsReplacementArrivesOnlyWhereFilesHaveOneName) {
  const Path kept = folder_.path() / "kept";
  const Path fresh = folder_.path() / "fresh";
  ExpectError("cannot set");
  for (const int refusal : {EPERM, EOPNOTSUPP, ENOSYS, EEXIST, EIO}) {
    const bool one_name = refusal == EPERM || refusal == EOPNOTSUPP || refusal == ENOSYS;
    Empty();
    WriteFileSafely(kept, "old");
    WriteFileSafely(fresh, "new");
    link_refusal = refusal;
    EXPECT_EQ(Guard([&] { SetAsideFor(kept, fresh); }), one_name) << refusal;
    link_refusal = 0;
    const std::map<std::string, std::string> moved{{"kept", "new"}, {"kept.unreadable", "old"}};
    const std::map<std::string, std::string> stayed{{"kept", "old"}, {"fresh", "new"}};
    EXPECT_EQ(Listing(), one_name ? moved : stayed) << refusal;
  }
  EXPECT_TRUE(Logged(fmt::format("cannot set {} aside: File exists", kept.string())));
}

// A kill between the two steps of SetAsideFor leaves the old file under both names; setting it aside again keeps the
// name that it has.
TEST_F(Storage, AFileAlreadySetAsideKeepsTheNameThatItHas) {
  const Path kept = folder_.path() / "kept";
  const Path fresh = folder_.path() / "fresh";
  for (const bool replaced : {false, true}) {
    Empty();
    WriteFileSafely(kept.string() + ".unreadable", "set aside before");
    WriteFileSafely(kept, "old");
    ASSERT_EQ(link(kept.c_str(), (kept.string() + ".unreadable.2").c_str()), 0);
    std::map<std::string, std::string> expected{{"kept.unreadable", "set aside before"}, {"kept.unreadable.2", "old"}};
    if (replaced) {
      WriteFileSafely(fresh, "new");
      SetAsideFor(kept, fresh);
      expected["kept"] = "new";
    } else {
      SetAside(kept);
    }
    EXPECT_EQ(Listing(), expected) << replaced;
  }
}

TEST_F(Storage, AStoreThatAnotherHoldsLockedStopsTheStartWithItsNameAndIsNotSetAside) {
  Reopen();
  LocalStore::SetText("kept", "old");
  LocalStore::Close();
  const std::string locked = store_.string() + ": database is locked";
  ExpectError(locked);
  {
    Database other(store_);
    other.RunScript("BEGIN IMMEDIATE");
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(Guard([&] { Reopen(); }));
    // Only once SQLite has waited for the lock to go.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(Database::kBusyTimeoutMs));
  }
  // The error is the lock's own, not that of a damaged store.
  EXPECT_THAT(LogLines(), testing::Contains(locked));
  EXPECT_FALSE(std::filesystem::exists(store_.string() + ".unreadable"));
  Reopen();
  EXPECT_EQ(LocalStore::GetText("kept"), "old");
}

// A file that no one may write was made so on purpose, and is not the store's to move. The tests may run as root, whom
// no permission stops, so the rule is the same for root.
TEST_F(Storage, AStoreThatNoOneMayWriteIsAnErrorThatNamesItAndStaysWhereItIs) {
  using std::filesystem::perms;
  const std::string damaged = WriteReadOnlyWithKeyOrderDamage();
  ExpectError(fmt::format("cannot write {}: its permissions forbid it", store_.string()));
  EXPECT_FALSE(Guard([&] { Reopen(); }));
  // Nor is anything left beside it that would stop a start once it may be written.
  EXPECT_EQ(Listing(), (std::map<std::string, std::string>{{"store.sqlite", Fingerprint(damaged)}}));

  std::filesystem::permissions(store_, perms::owner_write, std::filesystem::perm_options::add);
  ExpectError(store_.string() + ": row not in PRIMARY KEY order for store");
  Reopen();
  EXPECT_EQ(LocalStore::GetText("zravo"), "bravo");
  EXPECT_EQ(LocalStore::GetText("charlie"), "charlie");
  EXPECT_TRUE(TryReadFile(store_.string() + ".unreadable") == damaged);
}

// An earlier build read such a store through a connection that could only read, which left its log and index beside
// the store with the store's permissions. They stop no start once the store may be written, for its own user too.
TEST_F(Storage, TheJournalsThatAReadOnlyConnectionLeftStopNoStartOnceTheStoreMayBeWritten) {
  using std::filesystem::perms;
  const std::string damaged = WriteReadOnlyWithKeyOrderDamage();
  const perms read_only = std::filesystem::status(store_).permissions();
  Database(store_, Database::Use::kReadOnly).Run("SELECT count(*) FROM store");
  for (const char* beside : {"-wal", "-shm"}) {
    ASSERT_EQ(std::filesystem::status(store_.string() + beside).permissions(), read_only) << beside;
  }
  std::filesystem::permissions(store_, perms::owner_write, std::filesystem::perm_options::add);

  // SQLite's index of another's could stop only a user who may not write it.
  EXPECT_TRUE(AsItsUser([&] {
    const std::string mended = store_.string() + ": row not in PRIMARY KEY order for store";
    ExpectError(mended);
    if (!Guard([&] { Reopen(); })) return false;
    LocalStore::SetText("delta", "delta");
    Reopen();
    return Logged(mended) && LocalStore::GetText("zravo") == "bravo" && LocalStore::GetText("charlie") == "charlie" &&
           LocalStore::GetText("delta") == "delta";
  }));
  EXPECT_TRUE(TryReadFile(store_.string() + ".unreadable") == damaged);
}

// Where files have one name only, a mend moves the damaged store aside and then renames its new store into place; a
// kill between the two leaves no store, but a new store with every key.
TEST_F(Storage, ANewStoreThatAStoppedMendLeftWholeTakesThePlaceOfAMissingStore) {
  struct Case {
    const char* name;
    const char* beside;  // a file that the stopped mend left beside its new store
    bool whole;
    bool log_at_the_store = false;  // which SQLite would read as the log of the file that takes the store's name
  };
  const std::vector<Case> cases{{"whole", nullptr, true},
                                {"in its first transaction", "-journal", false},
                                {"with changes not yet in the file", "-wal", false},
                                {"in its first write", ".4242.tmp", false},
                                {"damaged", nullptr, false},
                                {"whole, beside a log that is not its own", nullptr, false, true}};
  for (const Case& stopped : cases) {
    LocalStore::Close();
    Empty();
    Reopen();
    for (const char* key : {"alpha", "bravo", "charlie"}) LocalStore::SetText(key, key);
    LocalStore::Close();
    if (!stopped.whole && !stopped.beside && !stopped.log_at_the_store) {
      DamageTheTable([](std::string& page) { page.at(page.find("bravo")) = 'z'; });
    }
    const std::string fresh = store_.string() + ".4242.new";
    std::filesystem::rename(store_, fresh);
    WriteFileSafely(store_.string() + ".unreadable", "damaged");
    if (stopped.beside) WriteFileSafely(fresh + stopped.beside, "");
    if (stopped.log_at_the_store) WriteFileSafely(log_, "another's log");
    std::map<std::string, std::string> left = Listing();
    left.erase("store.sqlite-wal");

    const auto earlier = static_cast<std::ptrdiff_t>(LogLines().size());
    Reopen();
    EXPECT_EQ(LocalStore::GetText("charlie", "unset"), stopped.whole ? "charlie" : "unset") << stopped.name;
    const std::string taken = fmt::format("{} was missing; {}, which a stopped mend had written whole, takes its place",
                                          store_.string(), fresh);
    EXPECT_EQ(std::vector(LogLines().begin() + earlier, LogLines().end()),
              stopped.whole ? std::vector{taken} : std::vector<std::string>{})
        << stopped.name;
    LocalStore::SetInt("count", 1);
    Reopen();
    EXPECT_EQ(LocalStore::GetInt("count"), 1) << stopped.name;
    // What it did not take stays as it was, and the check of it leaves no file beside it.
    std::map<std::string, std::string> now = Listing();
    for (const char* store : {"store.sqlite", "store.sqlite-wal", "store.sqlite-shm"}) now.erase(store);
    if (stopped.whole) left.erase("store.sqlite.4242.new");
    EXPECT_EQ(now, left) << stopped.name;
  }
}

TEST_F(Storage, AFullDiskLosesNothingAlreadySaved) {
  Reopen();
  LocalStore::SetText("key", "old");
  WriteFileSafely(file_, "old");

  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  const rlimit full{.rlim_cur = 100, .rlim_max = limit.rlim_max};
  std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &full);
  ExpectError("store.sqlite");
  ExpectError("file.sav");
  LocalStore::SetText("key", std::string(9000, 'n'));
  const bool refused = !Guard([&] { WriteFileSafely(file_, std::string(9000, 'n')); });
  setrlimit(RLIMIT_FSIZE, &limit);

  EXPECT_TRUE(refused);
  EXPECT_EQ(ReadFile(file_), "old");
  Reopen();
  EXPECT_EQ(LocalStore::GetText("key"), "old");

  // Nor does a start on a full disk: it stops with the store's name, and the store stays where it is.
  LocalStore::Close();
  setrlimit(RLIMIT_FSIZE, &full);
  const bool opened = Guard([&] { Reopen(); });
  setrlimit(RLIMIT_FSIZE, &limit);
  EXPECT_FALSE(opened);
  EXPECT_FALSE(std::filesystem::exists(store_.string() + ".unreadable"));
  Reopen();
  EXPECT_EQ(LocalStore::GetText("key"), "old");
}

TEST_F(Storage, TheStoreMakesItsFolderAndOpeningItAgainLetsItsOwnHoldGo) {
  const Path folder = folder_.path() / "made" / "at first";
  LocalStore::Open(folder);
  LocalStore::SetText("kept", "old");
  LocalStore::Open(folder);
  EXPECT_EQ(LocalStore::GetText("kept"), "old");
}

// A hold that the system refuses says why, and only one that another game has says that another has. None lets
// anything in the folder be changed, and the next start gets the folder.
TEST_F(Storage, AFolderThatCannotBeHeldStopsTheStartWithTheCauseAndNothingThereChanges) {
  Reopen();
  LocalStore::SetText("kept", "old");
  LocalStore::Close();
  // A first start that a kill stopped before its rename left this, which only a start that holds the folder clears.
  WriteFileSafely(store_.string() + ".4242.tmp", "");
  const std::map<std::string, std::string> before = Listing();
  const std::string folder = folder_.path().string();
  struct Case {
    int& refusal;
    int error;
    std::string line;
  };
  const std::vector<Case> cases{
      // Mode 0300: a folder that may be entered and written, but not listed, by anyone but root.
      {open_refusal.error, EACCES, fmt::format("cannot hold {} for this game alone: Permission denied", folder)},
      {open_refusal.error, EMFILE, fmt::format("cannot hold {} for this game alone: Too many open files", folder)},
      {flock_refusal, ENOLCK, fmt::format("cannot hold {} for this game alone: No locks available", folder)},
      {flock_refusal, EWOULDBLOCK, fmt::format("another game has {} open; one at a time may use it", folder)}};
  open_refusal.path = folder.c_str();
  for (const Case& refused : cases) {
    ExpectError(refused.line);
    refused.refusal = refused.error;
    EXPECT_FALSE(Guard([&] { LocalStore::Open(folder_.path()); })) << refused.line;
    refused.refusal = 0;
    EXPECT_EQ(LogLines().back(), refused.line);
    EXPECT_EQ(Listing(), before) << refused.line;
  }
  open_refusal = {};
  Reopen();
  EXPECT_EQ(LocalStore::GetText("kept"), "old");
}

// Each start that a kill stopped between writing a new empty store and renaming it, a first start or one after an
// unreadable store, left a STORE.<process>.tmp. The next start clears them all, with a store and without, and keeps
// every name that is only like theirs.
TEST_F(Storage, TheEmptyStoresThatStoppedStartsLeftAreClearedAndNothingElse) {
  const std::vector<std::string> stopped{"store.sqlite.4242.tmp", "store.sqlite.1.tmp", "store.sqlite.4194304.tmp"};
  const std::vector<std::string> others{
      "store.sqlite.4242.new.4242.tmp",  // a mend's first write, which tells that its new store is not whole
      "store.sqlite.tmp",
      "store.sqlite..tmp",
      "store.sqlite.42x.tmp",
      "store.sqlite.x42.tmp",
      "store.sqlite.42.tmp.1",
      "store.sqlite.42.tmpx",
      "store.sqlite-wal.42.tmp",
      "other.sqlite.42.tmp",
      "my.store.sqlite.42.tmp"};
  for (const bool with_store : {false, true}) {
    EmptyTheFolder();
    if (with_store) {
      Reopen();
      LocalStore::SetText("kept", "old");
      LocalStore::Close();
    }
    for (const std::vector<std::string>& names : {stopped, others}) {
      for (const std::string& name : names) WriteFileSafely(folder_.path() / name, name);
    }
    Reopen();
    EXPECT_EQ(LocalStore::GetText("kept", "unset"), with_store ? "old" : "unset");
    LocalStore::Close();
    std::map<std::string, std::string> left = Listing();
    EXPECT_EQ(left.erase("store.sqlite"), 1) << with_store;
    std::map<std::string, std::string> expected;
    for (const std::string& name : others) expected[name] = name;
    EXPECT_EQ(left, expected) << with_store;
  }
}

// The file system, not the store's permissions, refuses every write there, root's too. Nothing in the folder changes.
TEST_F(Storage, AStoreOnAFileSystemMountedToBeReadOnlyStopsTheStartWithThatCause) {
  using std::filesystem::perms;
  Reopen();
  LocalStore::SetText("kept", "old");
  LocalStore::Close();
  const std::string line = fmt::format("cannot write {}: Read-only file system", store_.string());
  ExpectError(line);
  for (const perms mode :
       {perms::owner_read | perms::owner_write, perms::owner_read | perms::group_read | perms::others_read}) {
    std::filesystem::permissions(store_, mode);
    const std::map<std::string, std::string> before = Listing();
    access_refusal = {.error = EROFS, .path = store_.c_str()};
    EXPECT_FALSE(Guard([&] { Reopen(); }));
    access_refusal = {};
    EXPECT_EQ(LogLines().back(), line);
    EXPECT_EQ(Listing(), before);
  }
  std::filesystem::permissions(store_, perms::owner_read | perms::owner_write);
  Reopen();
  EXPECT_EQ(LocalStore::GetText("kept"), "old");
}

// A log that may not be written but holds saves is not one that a connection that only reads left. Its own user's
// start stops with the cause, and neither the store nor the log changes; root may write it, and its start reads the
// saves.
TEST_F(Storage, ALogThatMayNotBeWrittenButHoldsSavesKeepsThem) {
  using std::filesystem::perms;
  Reopen();
  LocalStore::SetText("kept", "old");
  LocalStore::Close();
  // A game killed after a save leaves the save in the log.
  const pid_t saver = fork();
  if (saver == 0) {
    const bool saved = Guard([&] {
      Reopen();
      LocalStore::SetText("saved", "in the log");
    });
    _exit(saved ? 0 : 1);
  }
  waitpid(saver, nullptr, 0);
  const Path log = store_.string() + "-wal";
  ASSERT_GT(std::filesystem::file_size(log), 0);
  std::filesystem::permissions(log, perms::owner_read | perms::group_read | perms::others_read);
  const std::optional<std::string> store_before = TryReadFile(store_), log_before = TryReadFile(log);

  const std::string stopped = fmt::format(
      "{}: attempt to write a readonly database; it stays where it is, as no new store can take its place: cannot "
      "write {}: its permissions forbid it",
      store_.string(), log.string());
  EXPECT_TRUE(AsItsUser([&] {
    ExpectError(stopped);
    return !Guard([&] { Reopen(); }) && LogLines().back() == stopped;
  }));
  EXPECT_TRUE(TryReadFile(store_) == store_before);
  EXPECT_TRUE(TryReadFile(log) == log_before);

  if (geteuid() != 0) return;
  Reopen();
  EXPECT_EQ(LocalStore::GetText("saved"), "in the log");
  Reopen();
  EXPECT_EQ(LocalStore::GetText("saved"), "in the log");
  EXPECT_EQ(LocalStore::GetText("kept"), "old");
}

TEST_F(Storage, AKillWhileSavingLeavesTheOldDataOrTheNew) {
  const auto page = [](int number) { return std::string(20000, static_cast<char>('a' + number % 26)); };
  WriteFileSafely(file_, page(0));
  for (int kill_number = 0; kill_number < 200; ++kill_number) {
    const pid_t saver = fork();
    // A kill of -1 would reach every process that the test may signal.
    ASSERT_GE(saver, 0);
    if (saver == 0) {
      Reopen();
      for (int number = LocalStore::GetInt("saved") + 1;; ++number) {
        WriteFileSafely(file_, page(number));
        LocalStore::SetInt("saved", number);
      }
    }
    std::this_thread::sleep_for(std::chrono::microseconds(kill_number * 97));
    kill(saver, SIGKILL);
    waitpid(saver, nullptr, 0);

    Reopen();
    const int saved = LocalStore::GetInt("saved");
    LocalStore::Close();
    const std::string bytes = ReadFile(file_);
    ASSERT_TRUE(bytes == page(saved) || bytes == page(saved + 1)) << "after kill " << kill_number;
  }
}

}  // namespace
}  // namespace engine

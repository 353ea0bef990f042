#include "engine/core/local_store.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <map>
#include <optional>
#include <utility>
#include <variant>

#include "engine/core/database.h"
#include "engine/core/log.h"
#include "engine/core/store_reading.h"
#include "engine/core/strings.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

using Value = StoredValue;

Path store_folder;
// The folder, open while the store is, and held for this process alone.
int held_folder = -1;
std::optional<Database> database;
std::map<std::string, Value, std::less<>> values;

Database::Parameter AsParameter(const Value& value) {
  if (const int* number = std::get_if<int>(&value)) return int64_t{*number};
  return std::string_view(std::get<std::string>(value));
}

// Where SQLite keeps the changes that it has not yet moved into the file. It holds a part of the store, and is set
// aside with it.
constexpr std::string_view kLog = "-wal";
Path Journal(const Path& file) { return file.string() + std::string(kLog); }

void RemoveWithJournal(const Path& file) {
  std::error_code ignored;
  for (const char* beside : {"", "-wal", "-shm", "-journal"}) fs::remove(file.string() + beside, ignored);
}

std::string Reason(int error) { return std::generic_category().message(error); }

// A close and not an unlock: a child that fork made shares the hold, and its unlock would end the parent's too.
void ReleaseFolder() {
  if (held_folder >= 0) close(held_folder);
  held_folder = -1;
}

// Every file in the folder is the game's to read, mend and replace: a second game on it would lose the saves of one,
// and could set aside the store that the other is writing. The hold adds no file, and ends with the process however
// that ends, so a killed game leaves nothing to clear.
void HoldFolder(const Path& folder, const Path& file) {
  std::error_code refusal;
  fs::create_directories(folder, refusal);
  if (refusal) Fail("cannot write {}: {}", file.string(), refusal.message());
  // Only a folder that may be listed opens to read: one that may only be entered and written stops the start here.
  held_folder = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (held_folder >= 0 && flock(held_folder, LOCK_EX | LOCK_NB) == 0) return;
  const int error = errno;
  ReleaseFolder();
  if (error == EWOULDBLOCK) Fail("another game has {} open; one at a time may use it", folder.string());
  Fail("cannot hold {} for this game alone: {}", folder.string(), Reason(error));
}

// The files that the store writes beside FILE take its name, a process's number and more. For such a name, gives the
// more.
std::optional<std::string_view> AfterProcess(std::string_view name, const Path& file) {
  const std::string first = file.filename().string() + ".";
  if (!name.starts_with(first)) return std::nullopt;
  name.remove_prefix(first.size());
  const size_t digits = name.find_first_not_of("0123456789");
  if (digits == 0 || digits == std::string_view::npos) return std::nullopt;
  return name.substr(digits);
}

// A mend writes its new store as FILE.<process>.new. For a name that is that, or that begins with it, gives the rest.
std::optional<std::string_view> AfterNewStore(std::string_view name, const Path& file) {
  constexpr std::string_view kNewStore = ".new";
  const std::optional<std::string_view> after = AfterProcess(name, file);
  if (!after || !after->starts_with(kNewStore)) return std::nullopt;
  return after->substr(kNewStore.size());
}

std::vector<std::string> NamesIn(const Path& folder) {
  std::vector<std::string> names;
  std::error_code ignored;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, ignored)) {
    names.push_back(entry.path().filename().string());
  }
  std::ranges::sort(names);
  return names;
}

// A new empty store is written as FILE.<process>.tmp and then renamed to FILE, and a kill between the two leaves that
// file, at a first start as after an unreadable store. Under the hold, no other start is writing one. A mend's
// FILE.<process>.new.<process>.tmp is not one of them: it tells that the mend's first write stopped.
void RemoveStoppedFirstWrites(const Path& file) { RemoveStoppedWrites(file); }

// A mend that a kill stopped leaves its new store beside the damaged one, which is still in place then, so that the
// next start mends again and clears it: the new store, the journal of its first transaction, its write-ahead log and
// index, and the temporary file of its first write. Under the hold, no other start can be writing them. Without the
// store, a new store may be all that is left of it.
void RemoveStoppedMends(const Path& file) {
  std::error_code ignored;
  if (!fs::exists(file, ignored)) return;
  for (const std::string& name : NamesIn(file.parent_path())) {
    if (AfterNewStore(name, file)) fs::remove(file.parent_path() / name, ignored);
  }
}

// Where files cannot have two names, a mend moves the damaged store aside before its new store takes the name, and a
// kill between the two leaves no store. That new store takes the name if it is whole: no journal beside it holds a
// part of it, no write of its first bytes stopped, and SQLite finds it whole. A log that stands at the store's name
// is not its own, and SQLite would take it for its own.
void TakeBackStoppedMend(const Path& file) {
  std::error_code no_log;
  if (fs::file_size(Journal(file), no_log) > 0 && !no_log) return;
  const std::vector<std::string> names = NamesIn(file.parent_path());
  const auto whole = [&](const std::string& fresh) {
    const bool unfinished = std::ranges::any_of(names, [&](std::string_view name) {
      if (!name.starts_with(fresh)) return false;
      name.remove_prefix(fresh.size());
      return name == "-journal" || name == "-wal" || (name.starts_with('.') && name.ends_with(".tmp"));
    });
    return !unfinished && IsWholeAsItIs(file.parent_path() / fresh);
  };
  for (const std::string& name : names) {
    const std::optional<std::string_view> after = AfterNewStore(name, file);
    if (!after || !after->empty() || !whole(name)) continue;
    const Path fresh = file.parent_path() / name;
    Rename(fresh, file);
    Log::Warning("{} was missing; {}, which a stopped mend had written whole, takes its place", file.string(),
                 fresh.string());
    return;
  }
}

// A connection that could only read, as an earlier build's on a store that no one might write, left its log and
// index beside the store with the store's permissions. It could write no change into them, and an index that the game
// may not write would stop every start, so they go. Under the hold, no other game is reading them.
void RemoveReadersJournal(const Path& file) {
  const Path index = file.string() + "-shm";
  const Path log = Journal(file);
  std::error_code ignored;
  if (fs::exists(index, ignored) && !MayWrite(index)) fs::remove(index, ignored);
  if (fs::exists(log, ignored) && !MayWrite(log) && fs::file_size(log, ignored) == 0) fs::remove(log, ignored);
}

// SQLite makes its index again from the log, and makes a log that holds nothing as it opens a store that has none:
// neither is a part of the store to set aside with it.
void RemoveIndexAndEmptyLog(const Path& file) {
  std::error_code ignored;
  fs::remove(file.string() + "-shm", ignored);
  std::error_code no_log;
  if (fs::file_size(Journal(file), no_log) == 0 && !no_log) fs::remove(Journal(file), ignored);
}

// Stops with "cannot write FILE: CAUSE" where the game may not write it.
void RefuseIfUnwritable(const Path& file) {
  if (const std::optional<std::string> refusal = WriteRefusal(file)) {
    throw UnreachableDatabase(fmt::format("cannot write {}: {}", file.string(), *refusal));
  }
}

// Opens the store and reads into `values` every row that SQLite gives back. Gives the first damage found.
std::optional<std::string> Read(const Path& file) { return ReadStore(file, database, values); }

// For a store just made, which holds only what the store itself wrote.
void Load(const Path& file) {
  if (const std::optional<std::string> damage = Read(file)) throw Fault(*damage);
  database->LetTheCloseMoveTheLog();
}

// The read passes over damage in what it does not parse, such as the length of a cell, or in the order of the keys,
// where SQLite's search then misses a key and a save adds a second row for it. Either would go on to refuse saves or
// lose them at the next start, so the whole file is checked now.
void CheckWhole(const Path& file) {
  const std::vector<Database::Row> answer = database->Run("PRAGMA integrity_check");
  const std::string first = answer.empty() ? "no answer from the integrity check" : answer.front().Text(0);
  if (answer.size() != 1 || first != "ok") Fail("{}: {}", file.string(), ReplaceAll(first, "\n", " "));
  // Writes nothing but asks to write as a save does, so that a store that SQLite would only read, whose key does not
  // tell its rows apart, or whose columns are not the ones that saves name, is found now and not at each save.
  database->Run("INSERT INTO store SELECT key, value FROM store WHERE 0 ON CONFLICT (key) DO NOTHING");
}

void WriteStore(const Path& file) {
  {
    Database store(file);
    BeginStore(store);
    store.Transaction([&] {
      for (const auto& [key, value] : values) store.Run("INSERT INTO store VALUES (?1, ?2)", {key, AsParameter(value)});
    });
  }
  // Closing moves the journal into the file and syncs it; a journal that stays holds part of the store.
  if (fs::exists(Journal(file))) Fail("{} cannot be written whole", file.string());
}

// What the read gave is kept: it is written into a new store beside the damaged one, and only once that is whole on
// the disk does the damaged one move aside for it.
void Mend(const Path& file, const std::string& damage) {
  // Another program that has the file open would go on writing its log, which the new store would take for its own.
  const bool others = database && database->OthersHaveItOpen();
  database.reset();
  const Path fresh = fmt::format("{}.{}.new", file.string(), getpid());
  try {
    // The log moves aside with the store, and so must be one that the game may write.
    if (fs::exists(Journal(file))) RefuseIfUnwritable(Journal(file));
    if (others) Fail("another program has it open");
    RemoveStoppedMends(file);
    WriteStore(fresh);
    RemoveIndexAndEmptyLog(file);
    SetAsideFor(file, fresh, kLog);
  } catch (const Fault& refusal) {
    if (!fs::exists(file)) {
      Fail("{}; it is set aside, but the new store {} cannot take its place: {}", damage, fresh.string(),
           refusal.what());
    }
    RemoveWithJournal(fresh);
    Fail("{}; it stays where it is, as no new store can take its place: {}", damage, refusal.what());
  }
  Log::Error("{}; it is set aside and a new one begun from the keys read from it, {} in all", damage, values.size());
  Load(file);
}

void Persist(const char* sql, std::initializer_list<Database::Parameter> parameters) {
  if (database) Guard([&] { database->Run(sql, parameters); });
}

template <class T>
const T* Stored(std::string_view key) {
  const auto found = values.find(key);
  return found == values.end() ? nullptr : std::get_if<T>(&found->second);
}

template <class T>
void Store(std::string_view key, const T& value, const Database::Parameter& parameter) {
  // SQLite itself skips the write when the row is unchanged; asking it keeps an earlier refused write from being lost.
  values.insert_or_assign(std::string(key), value);
  Persist("INSERT INTO store VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = ?2 WHERE value IS NOT ?2",
          {key, parameter});
}

}  // namespace

void LocalStore::Open(const Path& folder) {
  Close();
  const Path file = folder / "store.sqlite";
  HoldFolder(folder, file);
  store_folder = folder;
  RemoveStoppedFirstWrites(file);
  TakeBackStrandedLog(file, kLog);
  std::error_code unknown;
  if (!fs::exists(file, unknown) && !unknown) TakeBackStoppedMend(file);
  // SQLite would open it to read only, and leave its journals beside it with the file's permissions, so that they
  // would stop it even once the file may be written.
  if (fs::exists(file, unknown)) RefuseIfUnwritable(file);
  RemoveReadersJournal(file);
  std::optional<std::string> damage = Read(file);
  if (damage && values.empty()) {
    // Nothing was read, so the new store begins empty.
    Log::Error("{}; it is set aside and a new one begun", *damage);
    database.reset();
    RemoveIndexAndEmptyLog(file);
    SetAside(file, kLog);
    Load(file);
    return;
  }
  if (!damage) damage = DamageIn([&] { CheckWhole(file); });
  if (damage) return Mend(file, *damage);
  database->LetTheCloseMoveTheLog();
}

void LocalStore::Close() {
  database.reset();
  values.clear();
  store_folder.clear();
  ReleaseFolder();
}

const Path& LocalStore::Folder() {
  if (store_folder.empty()) Fail("the local store is not open");
  return store_folder;
}

bool LocalStore::Has(std::string_view key) { return values.contains(key); }

std::string LocalStore::GetText(std::string_view key, std::string_view fallback) {
  const auto* text = Stored<std::string>(key);
  return text ? *text : std::string(fallback);
}

int LocalStore::GetInt(std::string_view key, int fallback) {
  const int* number = Stored<int>(key);
  return number ? *number : fallback;
}

void LocalStore::SetText(std::string_view key, std::string_view value) { Store(key, std::string(value), value); }

void LocalStore::SetInt(std::string_view key, int value) { Store(key, value, int64_t{value}); }

void LocalStore::Remove(std::string_view key) {
  values.erase(std::string(key));
  Persist("DELETE FROM store WHERE key = ?", {key});
}

void LocalStore::RemoveAll() {
  values.clear();
  Persist("DELETE FROM store", {});
}

}  // namespace engine

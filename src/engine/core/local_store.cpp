#include "engine/core/local_store.h"

#include <unistd.h>

#include <map>
#include <variant>

#include "engine/core/database.h"
#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "engine/core/strings.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

using Value = std::variant<int, std::string>;

constexpr const char* kSchema = "CREATE TABLE IF NOT EXISTS store (key TEXT PRIMARY KEY, value) WITHOUT ROWID";

Path store_folder;
std::optional<Database> database;
std::map<std::string, Value, std::less<>> values;

Database::Parameter AsParameter(const Value& value) {
  if (const int* number = std::get_if<int>(&value)) return int64_t{*number};
  return std::string_view(std::get<std::string>(value));
}

// Where SQLite keeps the changes that it has not yet moved into the file.
Path Journal(const Path& file) { return file.string() + "-wal"; }

void RemoveWithJournal(const Path& file) {
  std::error_code ignored;
  for (const char* beside : {"", "-wal", "-shm"}) fs::remove(file.string() + beside, ignored);
}

// A mend writes its new store as FILE.<process>.new. One that a kill stopped leaves that beside the damaged store,
// which is still in place then, so that the next start mends again and finds it.
void RemoveStoppedMends(const Path& file) {
  const std::string first = file.filename().string() + ".";
  std::vector<Path> stopped;
  std::error_code ignored;
  for (const fs::directory_entry& entry : fs::directory_iterator(file.parent_path(), ignored)) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with(first) && name.ends_with(".new")) stopped.push_back(entry.path());
  }
  for (const Path& store : stopped) RemoveWithJournal(store);
}

void Load(const Path& file) {
  values.clear();
  database.emplace(file);
  database->RunScript(kSchema);
  for (const Database::Row& row : database->Run("SELECT CAST(key AS TEXT), value FROM store")) {
    // Cast to text, only a missing key reads as a number.
    if (row.IsInt(0)) Fail("{}: a key is missing", file.string());
    values[row.Text(0)] = row.IsInt(1) ? Value(Saturate(row.Int(1))) : Value(row.Text(1));
  }
}

// The read passes over damage in what it does not parse, such as the length of a cell, or in the order of the keys,
// where SQLite's search then misses a key and a save adds a second row for it. Either would go on to refuse saves or
// lose them at the next start, so the whole file is checked now.
void CheckWhole(const Path& file) {
  const std::vector<Database::Row> answer = database->Run("PRAGMA integrity_check");
  const std::string first = answer.empty() ? "no answer from the integrity check" : answer.front().Text(0);
  if (answer.size() != 1 || first != "ok") Fail("{}: {}", file.string(), ReplaceAll(first, "\n", " "));
  // Writes nothing but asks to write as a save does, so that a store that SQLite would only read, or whose key does not
  // tell its rows apart, is found now and not at each save.
  database->Run("INSERT INTO store SELECT key, value FROM store WHERE 0 ON CONFLICT (key) DO NOTHING");
}

void WriteStore(const Path& file) {
  {
    Database store(file);
    store.RunScript(kSchema);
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
  database.reset();
  const Path fresh = fmt::format("{}.{}.new", file.string(), getpid());
  try {
    // SQLite removes the journal as the last connection closes. One that stays means that another program has the
    // file open, and would go on writing that journal beside the new store.
    if (fs::exists(Journal(file))) Fail("another program has it open");
    RemoveStoppedMends(file);
    WriteStore(fresh);
    SetAsideFor(file, fresh);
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
  store_folder = folder;
  const Path file = folder / "store.sqlite";
  try {
    Load(file);
  } catch (const UnreachableDatabase&) {
    throw;
  } catch (const Fault& damage) {
    // SQLite could reach the file, and the statements are the store's own: what stops them lies in the file's bytes.
    // Nothing was read, so the new store begins empty.
    Log::Error("{}; it is set aside and a new one begun", damage.what());
    database.reset();
    SetAside(file);
    Load(file);
    return;
  }
  try {
    CheckWhole(file);
  } catch (const UnreachableDatabase&) {
    throw;
  } catch (const Fault& damage) {
    Mend(file, damage.what());
  }
}

void LocalStore::Close() {
  database.reset();
  values.clear();
  store_folder.clear();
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

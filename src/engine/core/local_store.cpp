#include "engine/core/local_store.h"

#include <map>
#include <variant>

#include "engine/core/database.h"
#include "engine/core/log.h"
#include "engine/core/numbers.h"

namespace engine {
namespace {

using Value = std::variant<int, std::string>;

Path store_folder;
std::optional<Database> database;
std::map<std::string, Value, std::less<>> values;

void Load(const Path& file) {
  values.clear();
  database.emplace(file);
  database->RunScript("CREATE TABLE IF NOT EXISTS store (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
  for (const Database::Row& row : database->Run("SELECT CAST(key AS TEXT), value FROM store")) {
    // Cast to text, only a missing key reads as a number.
    if (row.IsInt(0)) Fail("{}: a key is missing", file.string());
    values[row.Text(0)] = row.IsInt(1) ? Value(Saturate(row.Int(1))) : Value(row.Text(1));
  }
  // Writes nothing but asks to write as a save does, so that a store that SQLite would only read, or whose key does not
  // tell its rows apart, is found now and not at each save.
  database->Run("INSERT INTO store SELECT key, value FROM store WHERE 0 ON CONFLICT (key) DO NOTHING");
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
    Log::Error("{}; it is set aside and a new one begun", damage.what());
    database.reset();
    SetAside(file);
    Load(file);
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

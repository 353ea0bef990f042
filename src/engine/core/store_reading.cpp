#include "engine/core/store_reading.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "engine/core/numbers.h"
#include "engine/core/write_ahead_log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* kSchema = "CREATE TABLE IF NOT EXISTS store (key TEXT PRIMARY KEY, value) WITHOUT ROWID";

// The table's columns are taken by where they stand and not by name: one bit can rename a column in the schema's text,
// or make a letter of its name a comma and split it in two, and SQLite still gives every row. Only where each column
// stands and which is the table's key are read from the file, and each column is given a name of the read's own. A
// row holds its key first and then its value, and SQLite gives the key's column wherever the schema puts it, so the
// value is the first column besides the key. The table is its key's b-tree, so SQLite walks it from the other end
// without a sort, and reaches the rows past damage that stops the read from the first key.
std::string ReadingOf(Database& source, bool in_key_order) {
  const std::vector<Database::Row> columns = source.Run("SELECT pk FROM pragma_table_info('store') ORDER BY cid");
  std::vector<std::string> names;
  size_t key = 0;
  for (size_t column = 0; column < std::max<size_t>(columns.size(), 2); ++column) {
    names.push_back(fmt::format("c{}", column));
    if (column < columns.size() && columns[column].Int(0) == 1) key = column;
  }
  const std::string& key_name = names[key];
  const std::string& value_name = names[key == 0 ? 1 : 0];
  std::string reading =
      fmt::format("WITH t({0}) AS (SELECT * FROM store) SELECT typeof({1}), CAST({1} AS TEXT), {2} FROM t",
                  fmt::join(names, ", "), key_name, value_name);
  if (!in_key_order) reading += fmt::format(" ORDER BY {} DESC", key_name);
  return reading;
}

// A file that holds nothing yet is one that the game begins: a new one, or the page that a first start wrote before
// it stopped short of making the table. The table takes a page of its own, so a file of more pages without it has
// lost it to damage, and stays as it is, to be set aside with every byte that it held. The count of pages that the
// header gives may itself be damaged, so the file's own size must agree. Until the log is first moved into the file,
// the table and every save lie in the log, whose frames SQLite passes over from the first that damage breaks: a first
// start writes no more there than the table's two pages, so a longer log holds saves that damage hides.
bool HoldsNothingYet(const Path& file, Database& store) {
  constexpr uintmax_t kLogHeader = 32;
  constexpr uintmax_t kFrameHeader = 24;
  constexpr uintmax_t kTablePages = 2;
  const auto page_size = static_cast<uintmax_t>(store.Run("PRAGMA page_size").at(0).Int(0));
  std::error_code unknown;
  const uintmax_t size = fs::file_size(file, unknown);
  if (unknown || size > page_size) return false;
  std::error_code no_log;
  const uintmax_t log_size = fs::file_size(file.string() + "-wal", no_log);
  if (!no_log && log_size > kLogHeader + kTablePages * (kFrameHeader + page_size)) return false;
  return store.Run("PRAGMA page_count").at(0).Int(0) <= 1 &&
         store.Run("SELECT count(*) FROM sqlite_schema").at(0).Int(0) == 0;
}

// A row as a read gave it, with what decides between two rows of one key.
struct Found {
  StoredValue value;
  bool text_key;
  bool in_key_order;  // given by the read from the first key, not the one from the last
};

// Of two rows of one key, the later in key order wins, whichever read gives them: the read from the last key meets
// that row first. The exception is a key that is not text, which no save binds: the text row that saves wrote wins.
bool Replaces(const Found& newer, const Found& older) {
  if (newer.text_key != older.text_key) return newer.text_key;
  return older.in_key_order;
}

// Reads the rows from one end of the store into `found`, and notes in `damage` the first that it finds. Damage that
// stops the read keeps the rows given before it, and gives true.
bool ReadRows(Database& source, const Path& file, bool in_key_order, std::map<std::string, Found, std::less<>>& found,
              std::optional<std::string>& damage) {
  const auto note = [&](std::string what) {
    if (!damage) damage = std::move(what);
  };
  const std::optional<std::string> stop = DamageIn([&] {
    source.Each(ReadingOf(source, in_key_order).c_str(), {}, [&](Database::Row row) {
      const std::string& type = row.Text(0);
      if (type == "null") return note(fmt::format("{}: a key is missing", file.string()));
      if (type != "text") note(fmt::format("{}: a key is not text", file.string()));
      Found newer{.value = row.IsInt(2) ? StoredValue(Saturate(row.Int(2))) : StoredValue(row.Text(2)),
                  .text_key = type == "text",
                  .in_key_order = in_key_order};
      const auto [older, first] = found.try_emplace(row.Text(1), newer);
      if (!first && Replaces(newer, older->second)) older->second = std::move(newer);
    });
  });
  if (stop) note(*stop);
  return stop.has_value();
}

}  // namespace

void BeginStore(Database& store) { store.RunScript(kSchema); }

std::optional<std::string> ReadStore(const Path& file, std::optional<Database>& database, StoredValues& values) {
  values.clear();
  // Found before SQLite opens the file: its first write would go over the frames that it passes over. Until the store
  // is found whole, no connection's close moves the log into the file, which is to be set aside as it is.
  const bool log_damaged = HoldsCommitsPastDamage(file.string() + "-wal");
  std::optional<std::string> damage = DamageIn([&] {
    database.emplace(file, Database::Use::kReadAndWrite, Database::Closing::kLeavesTheLog);
    if (!log_damaged && HoldsNothingYet(file, *database)) BeginStore(*database);
  });
  std::map<std::string, Found, std::less<>> found;
  const auto read = [&](Database& source) {
    if (ReadRows(source, file, true, found, damage)) ReadRows(source, file, false, found, damage);
  };
  if (!damage) {
    read(*database);
  } else {
    // SQLite would not make the file ready to write, as when its header forbids writing in rollback form. A
    // connection that only reads asks for no change, and may still read it. Beside a file in WAL form, though, it
    // makes a log and an index that it cannot remove as it closes: a mend would take them for another program's, and
    // a store begun in the file's place would take them over. Those that were not there before go with it.
    database.reset();
    std::vector<Path> made;
    for (const char* beside : {"-wal", "-shm"}) {
      if (!fs::exists(file.string() + beside)) made.emplace_back(file.string() + beside);
    }
    {
      std::optional<Database> reader;
      if (!DamageIn([&] { reader.emplace(file, Database::Use::kReadOnly, Database::Closing::kLeavesTheLog); })) {
        read(*reader);
      }
    }
    std::error_code ignored;
    for (const Path& beside : made) fs::remove(beside, ignored);
  }
  for (auto& [key, row] : found) values.emplace(key, std::move(row.value));
  // Damage that the read finds names itself first.
  if (!damage && log_damaged) damage = fmt::format("{}: its log holds saves past damage", file.string());
  return damage;
}

}  // namespace engine

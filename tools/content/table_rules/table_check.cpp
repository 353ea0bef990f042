/*
 * Loads the JSON tables into the game's own table classes and collects a line of text for each
 * broken rule. Run loads each table first, then reports files that no table claimed, and only then
 * calls the rules, since a rule may look up rows of other tables. Load also remembers which file
 * each key came from, and RowOf uses that to name the file in later problems. A problem does not
 * stop the run: it is noted, and the checks go on with what could be read.
 */
#include "content/table_rules/table_check.h"

#include "engine/core/strings.h"
#include "game/data/json_core.h"
#include "game/data/tables/all_tables.h"

namespace content {

// Returns the outcome so that a caller can skip steps that rely on the rule, such as indexing a
// list whose length was wrong.
bool RowCheck::Expect(std::string_view field, bool holds, std::string_view rule) const {
  if (!holds) check_.Note(fmt::format("{}: {} {}", place_, field, rule));
  return holds;
}

// The floor itself fails, unlike the limits of Within, which both pass.
void RowCheck::Above(std::string_view field, double value, double floor) const {
  Expect(field, value > floor, fmt::format("must be above {}", floor));
}

void RowCheck::Within(std::string_view field, double value, double lowest, double highest) const {
  Expect(field, value >= lowest && value <= highest, fmt::format("must be from {} to {}", lowest, highest));
}

void RowCheck::Is(std::string_view field, int value, int wanted) const {
  Expect(field, value == wanted, fmt::format("must be {}", wanted));
}

void RowCheck::Asset(std::string_view field, std::string_view kind, const std::string& key) const {
  Expect(field, check_.HasAsset(kind, key), fmt::format("names \"{}\", which is not among the {}", key, kind));
}

void RowCheck::Template(std::string_view field, const std::string& key) const {
  if (!key.empty()) Asset(field, "templates", key);
}

// Splitting gives one piece more than there are marks: "a$b$c" gives three pieces, so two marks.
int Occurrences(std::string_view text, std::string_view mark) { return Count(Split(text, mark)) - 1; }

std::string TableCheck::FileOf(std::string_view table) { return fmt::format("tables/{}.json", table); }

// Load must have recorded the key before, as the lookup would otherwise add an empty file name.
RowCheck TableCheck::RowOf(std::string_view table, int key) {
  return {*this, fmt::format("{}: row {}", file_of_row_[{table, key}], key)};
}

// Unlike the game, this refuses a misspelt column or a value of the wrong kind, which would silently read as 0.
template <class OneTable>
void TableCheck::Load(const Files& files) {
  using Record = typename OneTable::Row;
  const std::string folder = fmt::format("tables/{}/", Record::kTable);
  std::vector<Record> rows;
  bool found = false;
  for (const auto& [name, text] : files) {
    // A table is one file or a folder of files. The slash at the end of the folder keeps out
    // tables whose names merely start with this one's.
    if (name != FileOf(Record::kTable) && !name.starts_with(folder)) continue;
    found = true;
    loaded_files_.insert(name);
    const auto json = Json::TryParse(text);
    if (!json || !json->IsArray()) {
      Note(fmt::format("{}: must be a JSON array of rows", name));
      continue;
    }
    for (const Json& item : json->Items()) {
      Record row;
      // The lenient read comes first so that the key is known when the exact read fails and its
      // message has to name the row.
      JsonCore::Read(item, row, JsonCore::Rule::kLenient);
      const int key = row.*OneTable::kKey;
      try {
        JsonCore::Read(item, row, JsonCore::Rule::kExact);
      } catch (const Fault& fault) {
        Note(fmt::format("{}: row {}: {}", name, key, fault.what()));
      }
      // The first row with a key wins. A later one is reported with the file that holds the first,
      // and is dropped.
      const auto [first, fresh] = file_of_row_.emplace(std::pair(Record::kTable, key), name);
      if (fresh) {
        rows.push_back(std::move(row));
      } else {
        Note(fmt::format("{}: row {}: key is already used in {}", name, key, first->second));
      }
    }
  }
  Expect<OneTable>(found, "is missing");
  // The build joins a folder's files in key order.
  if (!files.contains(FileOf(Record::kTable))) {
    // The map sorts the rows by key. A single file keeps its own order instead, so that Dense can
    // notice rows out of place.
    std::map<int, Record> by_key;
    for (const Record& row : rows) by_key.emplace(row.*OneTable::kKey, row);
    rows.clear();
    for (const auto& [key, row] : by_key) rows.push_back(row);
  }
  OneTable::Fill(std::move(rows));
}

TableCheck::Files TableCheck::ReadFiles(const Path& content) {
  Files files;
  // Names are made relative to the content folder and use forward slashes on each platform, which
  // is the form that Load compares with.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(content / "tables")) {
    if (entry.is_regular_file())
      files[entry.path().lexically_relative(content).generic_string()] = ReadFile(entry.path());
  }
  return files;
}

std::vector<std::string> TableCheck::Run(const Files& files, AssetTest has_asset) {
  TableCheck check(std::move(has_asset));
  // The lambda gets a value of each table class just to learn its type.
  AllTables::ForEach([&](auto table) { check.Load<decltype(table)>(files); });
  for (const auto& [name, text] : files) {
    if (!check.loaded_files_.contains(name)) check.Note(fmt::format("{}: belongs to no table", name));
  }
  for (const auto rules : {CheckWeapons, CheckEnemies, CheckLevels, CheckCards, CheckBurns, CheckEffects, CheckLoot,
                           CheckProgression, CheckShop, CheckTexts}) {
    rules(check);
  }
  // A member is not moved out by a plain return, so the move here saves a copy of the list.
  return std::move(check.problems_);
}

}  // namespace content

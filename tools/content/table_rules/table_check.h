// Tests the tables against what their readers take for granted, naming the file, row and field of each problem.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/files.h"
#include "game/common.h"

namespace content {

using namespace game;

class TableCheck;

// The rules of one row. Each call notes a problem when its rule is broken.
class RowCheck {
 public:
  RowCheck(TableCheck& check, std::string place) : check_(check), place_(std::move(place)) {}

  // `rule` finishes a sentence that starts with the field's name. Returns `holds`.
  bool Expect(std::string_view field, bool holds, std::string_view rule) const;
  void Above(std::string_view field, double value, double floor) const;
  void Within(std::string_view field, double value, double lowest, double highest) const;
  void Is(std::string_view field, int value, int wanted) const;
  template <class List>
  bool Length(std::string_view field, const List& list, int wanted) const {
    return Expect(field, Count(list) == wanted, fmt::format("needs {} entries, not {}", wanted, Count(list)));
  }

  template <class OtherTable>
  void Names(std::string_view field, int key) const {
    Expect(field, OtherTable::Find(key) != nullptr,
           fmt::format("names {} row {}, which does not exist", OtherTable::Row::kTable, key));
  }
  template <class OtherTable>
  void Names(std::string_view field, const std::vector<int>& keys) const {
    for (const int key : keys) Names<OtherTable>(field, key);
  }
  void Asset(std::string_view field, std::string_view kind, const std::string& key) const;
  void Sprite(std::string_view field, const std::string& key) const { Asset(field, "sprites", key); }
  // An empty key is no template, and fine.
  void Template(std::string_view field, const std::string& key) const;

 private:
  TableCheck& check_;
  std::string place_;
};

class TableCheck {
 public:
  using AssetTest = std::function<bool(std::string_view kind, const std::string& key)>;
  // Each file's text by its name from the content folder: "tables/Weapon.json", "tables/Language/shop.json".
  using Files = std::map<std::string, std::string>;

  static Files ReadFiles(const Path& content);
  // Fills the game's tables from the files, and returns a line for each problem.
  static std::vector<std::string> Run(const Files& files, AssetTest has_asset);

  // The rest is for the rules.
  template <class OneTable>
  RowCheck Row(const typename OneTable::Row& row) {
    return RowOf(OneTable::Row::kTable, row.*OneTable::kKey);
  }
  // Calls `rules(row, RowCheck)` for every row.
  template <class OneTable, class Rules>
  void EachRow(const Rules& rules) {
    for (const auto& row : OneTable::list) rules(row, Row<OneTable>(row));
  }
  // The same for the row with this key, which must exist.
  template <class OneTable, class Rules>
  void OneRow(int key, const Rules& rules) {
    const auto* row = OneTable::Find(key);
    if (Expect<OneTable>(row != nullptr, fmt::format("needs a row {}", key))) rules(*row, Row<OneTable>(*row));
  }
  template <class OneTable>
  bool Expect(bool holds, std::string_view rule) {
    if (!holds) Note(fmt::format("{}: {}", FileOf(OneTable::Row::kTable), rule));
    return holds;
  }
  // Keys that run from 1 in file order, for readers that take a row by position.
  template <class OneTable>
  void Dense(int fewest, int most = std::numeric_limits<int>::max()) {
    const int rows = Count(OneTable::list);
    Expect<OneTable>(rows >= fewest, fmt::format("needs {} rows, not {}", fewest, rows));
    Expect<OneTable>(rows <= most, fmt::format("may have {} rows, not {}", most, rows));
    for (int i = 0; i < rows; ++i) {
      const auto& row = At(OneTable::list, i);
      if (!Row<OneTable>(row).Expect("key", row.*OneTable::kKey == i + 1, fmt::format("must be {}", i + 1))) return;
    }
  }

  void Note(std::string problem) { problems_.push_back(std::move(problem)); }
  bool HasAsset(std::string_view kind, const std::string& key) const { return has_asset_(kind, key); }

 private:
  explicit TableCheck(AssetTest has_asset) : has_asset_(std::move(has_asset)) {}

  template <class OneTable>
  void Load(const Files& files);
  RowCheck RowOf(std::string_view table, int key);
  static std::string FileOf(std::string_view table);

  AssetTest has_asset_;
  std::map<std::pair<std::string_view, int>, std::string> file_of_row_;
  std::set<std::string> loaded_files_;
  std::vector<std::string> problems_;
};

template <class List, class Value>
bool Has(const List& list, const Value& value) {
  return std::find(std::begin(list), std::end(list), value) != std::end(list);
}

template <class List, class Test>
int CountIf(const List& list, const Test& test) {
  return static_cast<int>(std::count_if(list.begin(), list.end(), test));
}

int Occurrences(std::string_view text, std::string_view mark);

// The rules, by topic.
void CheckWeapons(TableCheck& check);
void CheckEnemies(TableCheck& check);
void CheckLevels(TableCheck& check);
void CheckCards(TableCheck& check);
void CheckBurns(TableCheck& check);
void CheckEffects(TableCheck& check);
void CheckLoot(TableCheck& check);
void CheckProgression(TableCheck& check);
void CheckShop(TableCheck& check);
void CheckTexts(TableCheck& check);

}  // namespace content

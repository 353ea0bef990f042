// The one shape of all configuration tables: rows in file order, found by an integer key.
#pragma once

#include <unordered_map>

#include "game/common.h"
#include "game/data/fields.h"

namespace game {

// Rows never move or change once loaded, so a pointer to one is good for the whole run.
template <class Record, auto Key = &Record::Id>
class TableOf {
 public:
  using Row = Record;
  static constexpr auto kKey = Key;

  static inline std::vector<Record> list;

  static const Record* Find(int id) {
    const auto found = dic.find(id);
    return found == dic.end() ? nullptr : found->second;
  }

  static const Record& Get(int id) {
    const Record* row = Find(id);
    if (row == nullptr) Fail("the {} table has no row {}", Record::kTable, id);
    return *row;
  }

  // Replaces the rows. A key that comes twice is a fault, and only the rows before it can be found.
  static void Fill(std::vector<Record> rows) {
    Clear();
    list = std::move(rows);
    for (const Record& row : list) {
      if (!dic.emplace(row.*Key, &row).second) Fail("two rows have the key {}", row.*Key);
    }
  }

  static void Clear() {
    dic.clear();
    list.clear();
  }

 private:
  static inline std::unordered_map<int, const Record*> dic;
};

}  // namespace game

// The one shape of all configuration tables: rows in file order, found by an integer key.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "game/common.h"
#include "game/data/fields.h"

namespace game {

[[noreturn]] void ThrowMissingRow(std::string_view table, int key);

// Rows never move or change once loaded, so a pointer to one is good for the whole run.
template <typename Record, auto Key = &Record::Id>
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
    if (row == nullptr) ThrowMissingRow(Record::kTable, id);
    return *row;
  }

  // Loads the table's text asset; throws when it is missing or unusable.
  static void Init();
  // The same from the text itself, {"ls": [row, ...]}.
  static void Load(std::string_view json);

  static void Clear() {
    dic.clear();
    list.clear();
  }

 private:
  static inline std::unordered_map<int, const Record*> dic;
};

}  // namespace game

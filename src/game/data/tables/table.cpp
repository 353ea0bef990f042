/*
 * Loads each table from its JSON text: the rows come from the "ls" array, are converted one by one
 * and go to `Fill` together.
 */
#include "game/data/tables/table.h"

#include "game/data/json_core.h"
#include "game/data/tables/all_tables.h"
#include "game/framework/asset_manager.h"

namespace game {
namespace {

std::vector<Json> ReadRows(std::string_view table) {
  std::vector<Json> rows = Json::Parse(Txt::Get(fmt::format("config/Table_{}", table)))["ls"].Items();
  for (const Json& row : rows) {
    if (!row.IsObject()) Fail("a row is not an object");
  }
  return rows;
}

template <class OneTable>
void Load(OneTable /*table*/) {
  using Row = typename OneTable::Row;
  try {
    std::vector<Row> rows;
    // Conversion ends before `Fill` starts, so a bad row leaves the table as it was.
    for (const Json& row : ReadRows(Row::kTable)) JsonCore::Read(row, rows.emplace_back(), JsonCore::Rule::kLenient);
    OneTable::Fill(std::move(rows));
  } catch (const Fault& fault) {
    // Adds the table's name, which the inner faults about rows and keys lack.
    Fail("the {} table cannot be loaded: {}", Row::kTable, fault.what());
  }
}

}  // namespace

void Table::Init() {
  AllTables::ForEach([](auto table) { Load(table); });
}

void Table::Clear() {
  AllTables::ForEach([](auto table) { table.Clear(); });
}

}  // namespace game

/*
 * Builds the server's tables from JSON texts fetched by key, and tells the quality of an item type
 * from them. Read goes through the rows under "ls" of each table and keeps only the cells the
 * server needs, with item ids turned from hexadecimal text into integers.
 */
#include "sandbox/server/tables.h"

#include "engine/core/fault.h"
#include "engine/core/json.h"
#include "engine/core/numbers.h"
#include "engine/core/strings.h"

namespace sandbox {
namespace {

using engine::Json;

// A table may leave out a cell that is 0.
int Cell(const Json& row, std::string_view name) { return row.Has(name) ? row[name].Int() : 0; }

// The ids and the amounts are parallel lists, so the position advances past an id of "0" too. Ids
// "10001,0,20001" with amounts [100, 0, 5] give 100 of 0x10001 and 5 of 0x20001.
std::vector<Gift> GoodsOf(const Json& store_row) {
  std::vector<Gift> goods;
  int position = 0;
  for (const std::string& id : engine::Split(store_row["GetItemID"].String(), ",")) {
    if (id != "0") goods.push_back({engine::ParseHex(id), store_row["GetNum"][position].Int()});
    ++position;
  }
  return goods;
}

}  // namespace

Tables Tables::Read(const std::function<std::string(const std::string& key)>& text_of) {
  const auto for_each_row = [&](const std::string& key, const std::function<void(const Json&)>& read) {
    try {
      for (const Json& row : Json::Parse(text_of(key))["ls"].Items()) read(row);
    } catch (const engine::Fault& fault) {
      // Raised again with the table's key in front, as the inner message need not say which table
      // failed.
      engine::Fail("{}: {}", key, fault.what());
    }
  };

  Tables tables;
  for_each_row("Table_Weapon", [&](const Json& row) {
    const int type = engine::ParseHex(row["WeaponUID"].String());
    tables.weapon_quality[type] = Cell(row, "Quality");
    if (Cell(row, "Id") == 1) tables.starter_weapon = type;
  });
  for_each_row("Table_Materials", [&](const Json& row) {
    tables.material_quality[engine::ParseHex(row["UID"].String())] = Cell(row, "Quality");
  });
  // Keyed by row id; LevelUp looks up the price of a new gene slot here.
  for_each_row("Table_Store", [&](const Json& row) { tables.diamond_price[Cell(row, "Id")] = Cell(row, "Gcoins"); });
  for_each_row("Table_Store2", [&](const Json& row) {
    if (Cell(row, "Id") == kFreeDailyGiftRow) tables.free_daily_gift = GoodsOf(row);
  });
  for_each_row("Table_vigour", [&](const Json& row) {
    if (Cell(row, "Id") == 1) tables.full_energy = Cell(row, "MaxVigour");
  });
  return tables;
}

int Tables::QualityOf(int type) const {
  if (IsMaterial(type)) return material_quality.at(type);
  // A type that is neither material nor weapon, such as a currency, has quality 0.
  return IsWeapon(type) ? weapon_quality.at(type) : 0;
}

}  // namespace sandbox

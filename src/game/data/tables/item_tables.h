// The tables of the currencies, the materials and what can be made of them.
#pragma once

#include "game/data/tables/table_of.h"

namespace game {

// A currency as an item: gold, diamonds, energy.
struct Money {
  static constexpr std::string_view kTable = "Money";

  int Id = 0;
  std::string Name;
  std::string UID;

  JSON_FIELDS(Id, Name, UID)
};
using MoneyTable = TableOf<Money>;

// An upgrade material, lowest first.
struct Materials {
  static constexpr std::string_view kTable = "Materials";

  int Id = 0;
  std::string Name;
  int Quality = 0;
  std::string UID;
  std::string ItemID;   // icon sprite
  int LanguageID1 = 0;  // name
  int LanguageID2 = 0;  // description
  int LanguageID3 = 0;  // label in the detail popup

  JSON_FIELDS(Id, Name, Quality, UID, ItemID, LanguageID1, LanguageID2, LanguageID3)
};
using MaterialsTable = TableOf<Materials>;

// One synthesis recipe.
struct Complex {
  static constexpr std::string_view kTable = "Complex";

  int Id = 0;
  std::string Name;
  std::string ItemID;               // identifier of what it raises
  int ItemQuanlity = 0;             // the grade a weapon starts from
  std::string ComplexItemID;        // comma list of the two materials it costs
  std::vector<int> ComplexItemNum;  // their counts
  std::string ResultItemID;         // unused
  int ComplexQuanlity = 0;          // unused

  JSON_FIELDS(Id, Name, ItemID, ItemQuanlity, ComplexItemID, ComplexItemNum, ResultItemID, ComplexQuanlity)
};
using ComplexTable = TableOf<Complex>;

}  // namespace game

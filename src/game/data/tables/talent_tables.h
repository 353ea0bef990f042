// The tables of the talents and their prices.
#pragma once

#include "game/data/tables/table_of.h"

namespace game {

// One talent at one quality. The next row is its evolved form; lists go by level.
struct Talent {
  static constexpr std::string_view kTable = "Talent";

  int Id = 0;
  std::string Name;
  int FrontID = 0;  // unused
  int NameID = 0;
  int Quality = 0;                   // 1 to 4
  int Type = 0;                      // the stat it raises
  double Probability = 0;            // weight in a full re-roll
  std::string Describe;              // unused
  int DescribeID = 0;                // each "%" in this text takes the value
  std::vector<double> IncreaseProb;  // running bounds of the value re-roll
  std::vector<double> Increase;      // factors of the two kinds that only the summary shows
  std::vector<double> GIncrease;     // factors: 1.05 is +5%

  JSON_FIELDS(Id, Name, FrontID, NameID, Quality, Type, Probability, Describe, DescribeID, IncreaseProb, Increase,
              GIncrease)
};
using TalentTable = TableOf<Talent>;

// The talent that a slot holds when it opens, by position.
struct Talent1 {
  static constexpr std::string_view kTable = "Talent1";

  int Id = 0;
  std::string Name;
  int StarID = 0;  // Talent id

  JSON_FIELDS(Id, Name, StarID)
};
using Talent1Table = TableOf<Talent1>;

// Price of a talent action: ids 1 to 8 open a slot, 9 re-rolls a value, 10 + locks re-rolls all, and
// quality * 5 + level + 19 raises a talent.
struct Store {
  static constexpr std::string_view kTable = "Store";

  int Id = 0;
  std::string Name;
  int Scoins = 0;  // gold
  int Gcoins = 0;  // diamonds

  JSON_FIELDS(Id, Name, Scoins, Gcoins)
};
using StoreTable = TableOf<Store>;

}  // namespace game

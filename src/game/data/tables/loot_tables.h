// The tables of the active skills, the pickups and the boss chests.
#pragma once

#include "game/data/tables/table_of.h"

namespace game {

// One of the four active skills.
struct Skill {
  static constexpr std::string_view kTable = "Skill";

  int Id = 0;
  std::string Name;
  int Type = 0;               // unused
  int Range = 0;              // unused
  int BasOn = 0;              // unused
  double Atk = 0;             // damage a hit, times player level + 1
  double LoopTime = 0;        // seconds it acts
  double InterTime = 0;       // seconds between hits
  int status = 0;             // 0 none, 2 stuns
  double Stun = 0;            // seconds of the status
  int Shape = 0;              // unused
  std::vector<double> Limit;  // [0]: radius
  int Pneed = 0;              // charge a use
  int Cd = 0;                 // its own cool-down
  int BCd = 0;                // cool-down put on the others

  JSON_FIELDS(Id, Name, Type, Range, BasOn, Atk, LoopTime, InterTime, status, Stun, Shape, Limit, Pneed, Cd, BCd)
};
using SkillTable = TableOf<Skill>;

// A pickup: 1 medkit, 2 blue box, 3 red box, 4 chest.
struct Item {
  static constexpr std::string_view kTable = "Item";

  int Id = 0;
  std::string Name;
  int ExExp = 0;  // experience of a blue box
  int Data = 0;   // life of a medkit

  JSON_FIELDS(Id, Name, ExExp, Data)
};
using ItemTable = TableOf<Item>;

// A kind of boss chest.
struct Award1 {
  static constexpr std::string_view kTable = "Award1";

  int Id = 0;
  std::string Des;
  double Probability = 0;  // weight
  int ItemNum = 0;         // draws from Award2

  JSON_FIELDS(Id, Des, Probability, ItemNum)
};
using Award1Table = TableOf<Award1>;

// Something a boss chest may hold.
struct Award2 {
  static constexpr std::string_view kTable = "Award2";

  int Id = 0;
  std::string Des;
  double Probability = 0;  // weight
  int Type = 0;            // 1 gold, 2 diamonds, 3 to 5 materials
  int Quantity = 0;

  JSON_FIELDS(Id, Des, Probability, Type, Quantity)
};
using Award2Table = TableOf<Award2>;

}  // namespace game

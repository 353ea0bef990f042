// The table of the roguelike cards.
#pragma once

#include "game/data/tables/table_of.h"

namespace game {

// One card. Its effect slots are parallel lists, one entry for each of `Taype`.
struct RougueLike {
  static constexpr std::string_view kTable = "RougueLike";

  int Id = 0;
  std::string Name;
  int CardType = 0;                  // 1 base, 2 upgrade
  std::vector<int> UseType;          // trigger of each slot
  int RogueStack = 0;                // applications before a removal; 0 is unlimited
  int RogueStackTime = 0;            // period, or attack or kill divisor
  std::vector<int> RogueRemoveType;  // what undoes each slot
  double Weights = 0;                // 0 keeps it out of the deck
  std::vector<double> WeaponTaype;   // weapons it is offered for
  std::vector<int> Preconditions;    // cards; [0] is none
  int LevelLimit = 0;
  std::vector<int> Taype;            // effect code of each slot
  std::vector<double> propertyTime;  // durations
  double CardATK = 0;
  double CardUp = 0;    // unused
  double CardCool = 0;  // cool-down of its summon
  double BackpackSpeed = 0;
  double SkillRange = 0;
  double HurtTimes = 0;  // hits a second
  double HurtRange = 0;
  double FireFlySpeed = 0;
  double FireTime = 0;
  double Repel = 0;
  std::vector<int> QuantityTaype;  // 1 absolute, 2 percent of attack
  std::vector<int> valuetype;      // 1 adds, else subtracts
  std::vector<double> Quantity;
  std::vector<double> QuantityAddValuetype;  // the same for the step
  std::vector<double> QuantityAdd;           // step a level
  int LimitTime = 0;                         // highest level
  int LanguageID1 = 0;                       // name
  int LanguageID2 = 0;                       // description; each "$" takes a slot value
  int LanguageID3 = 0;                       // unused
  std::string IconID;
  std::vector<int> NextId;  // cards shown as its follow-ups

  JSON_FIELDS(Id, Name, CardType, UseType, RogueStack, RogueStackTime, RogueRemoveType, Weights, WeaponTaype,
              Preconditions, LevelLimit, Taype, propertyTime, CardATK, CardUp, CardCool, BackpackSpeed, SkillRange,
              HurtTimes, HurtRange, FireFlySpeed, FireTime, Repel, QuantityTaype, valuetype, Quantity,
              QuantityAddValuetype, QuantityAdd, LimitTime, LanguageID1, LanguageID2, LanguageID3, IconID, NextId)
};
using RougueLikeTable = TableOf<RougueLike>;

}  // namespace game

// The tables of the player's character and of battle-wide tuning.
#pragma once

#include "game/data/tables/table_of.h"

namespace game {

// The character's base stats. Only the first row counts.
struct Player {
  static constexpr std::string_view kTable = "Player";

  int Id = 0;
  std::string PlayerName;
  double MoveSpeed = 0;
  int BaseHp = 0;
  int AngryMax = 0;          // rage at which rage mode starts
  int BaseNeedExp = 0;       // experience for the first level-up
  double UpAddExpValue = 0;  // factor on that need at each level-up
  double AtkRange = 0;       // sight: enemies this near are targets

  JSON_FIELDS(Id, PlayerName, MoveSpeed, BaseHp, AngryMax, BaseNeedExp, UpAddExpValue, AtkRange)
};
using PlayerTable = TableOf<Player>;

// Rage mode. Only the first row counts.
struct Killmod {
  static constexpr std::string_view kTable = "Killmod";

  int Id = 0;
  std::string Name;
  double ModReduce = 0;     // rage change a second while it lasts
  double ModIncrease = 0;   // unused
  double BehitReduce = 0;   // unused
  double ZBehitReduce = 0;  // unused

  JSON_FIELDS(Id, Name, ModReduce, ModIncrease, BehitReduce, ZBehitReduce)
};
using KillmodTable = TableOf<Killmod>;

// Battle-wide tuning, in one row.
struct Something {
  static constexpr std::string_view kTable = "Something";

  int id = 0;
  int WhichLevel = 0;  // from here to RepeatLevel: how enemies grow with the scene level
  double EHpIncre = 0;
  double EAtkIncre = 0;
  double ESpeedIncre = 0;
  int ESpeedMax = 0;
  int WhichLevel2 = 0;
  double EHpIncre2 = 0;
  double EAtkIncre2 = 0;
  double ESpeedIncre2 = 0;
  int ESpeedMax2 = 0;
  int WhichLevel3 = 0;
  double EHpIncre3 = 0;
  double EAtkIncre3 = 0;
  double ESpeedIncre3 = 0;
  int ESpeedMax3 = 0;
  int RepeatLevel = 0;
  double StoreTime = 0;  // unused
  int SuccessLevel = 0;  // unused
  int SuccessGold = 0;   // unused
  int EndBossLevel = 0;  // unused
  int EndBOSSgold = 0;   // reward for the endless mode's boss
  int EndBOSSdia = 0;
  double BossDeadCard = 0;  // percent of an instant kill that the player-like boss takes
  double BossKillCard = 0;  // factor on percent-of-life damage to that boss
  double PickRange = 0;
  int RandomTimes = 0;       // card re-rolls a video gives
  double ShakeCold = 0;      // seconds between camera shakes
  int VIPRandomTimes = 0;    // free re-rolls of a VIP
  int StoreRandomTimes = 0;  // unused

  JSON_FIELDS(id, WhichLevel, EHpIncre, EAtkIncre, ESpeedIncre, ESpeedMax, WhichLevel2, EHpIncre2, EAtkIncre2,
              ESpeedIncre2, ESpeedMax2, WhichLevel3, EHpIncre3, EAtkIncre3, ESpeedIncre3, ESpeedMax3, RepeatLevel,
              StoreTime, SuccessLevel, SuccessGold, EndBossLevel, EndBOSSgold, EndBOSSdia, BossDeadCard, BossKillCard,
              PickRange, RandomTimes, ShakeCold, VIPRandomTimes, StoreRandomTimes)
};
using SomethingTable = TableOf<Something, &Something::id>;

}  // namespace game

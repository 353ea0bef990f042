// The tables of the achievements, the sign-in, the offline income and the operation tutorial.
#pragma once

#include "game/data/tables/table_of.h"

namespace game {

// One achievement.
struct Achievement {
  static constexpr std::string_view kTable = "Achievement";

  int Id = 0;
  std::string Name;
  std::string IconName;
  int AchLevel = 0;  // tier, 1 to 3
  int Type = 0;      // 1 kills, 4 pass a level, 5 pass a mode's level, 6 survive
  int LevelId = 0;
  int MonsterType = 0;   // Enemy id; 0 any
  int MonsterSort = 0;   // 0 all, 1 ordinary, 2 bosses
  int quantity = 0;      // kills or seconds
  int LangugageID1 = 0;  // title
  int LanguageID2 = 0;   // description

  JSON_FIELDS(Id, Name, IconName, AchLevel, Type, LevelId, MonsterType, MonsterSort, quantity, LangugageID1,
              LanguageID2)
};
using AchievementTable = TableOf<Achievement>;

// The reward of one sign-in day.
struct Daily {
  static constexpr std::string_view kTable = "Daily";

  int Id = 0;
  std::string Name;
  int Taype = 0;  // 1 gold, 2 diamonds, 3 talent slot, 4 weapon 7, 5 an SSR weapon
  int Quantity = 0;
  int Taype2 = 0;  // the extra for watching a video
  int Quantity2 = 0;
  int LanguageID1 = 0;  // caption of kinds 4 and 5

  JSON_FIELDS(Id, Name, Taype, Quantity, Taype2, Quantity2, LanguageID1)
};
using DailyTable = TableOf<Daily>;

// Offline income in gold a minute, in row 1.
struct Offline {
  static constexpr std::string_view kTable = "Offline";

  int Id = 0;
  int BaseProSpe = 0;
  int AddProSpe1 = 0;    // for each normal level passed
  int AddProSpe2 = 0;    // for each difficult one
  int AddProSpe3 = 0;    // for each stage
  int BonusProTime = 0;  // minutes that a video speeds up
  int BonusProMul = 0;   // factor in those minutes

  JSON_FIELDS(Id, BaseProSpe, AddProSpe1, AddProSpe2, AddProSpe3, BonusProTime, BonusProMul)
};
using OfflineTable = TableOf<Offline>;

// One step of the operation tutorial.
struct OperationGuide {
  static constexpr std::string_view kTable = "OperationGuide";

  int id = 0;
  int nextStep = 0;  // -1 ends it
  int desId = 0;     // dialogue text; -1 keeps the last
  int tipId = 0;
  bool isPause = false;
  bool hasRole = false;  // shows the guide character
  int maskType = 0;      // 0 plain, 1 round hole, 2 square hole
  std::string highLightNodeName;
  double waitTime = 0;
  bool maskClickForward = false;  // a tap anywhere goes on
  std::string beforeEvent;        // bus keys split at ";", like the next
  std::string afterEvent;

  JSON_FIELDS(id, nextStep, desId, tipId, isPause, hasRole, maskType, highLightNodeName, waitTime, maskClickForward,
              beforeEvent, afterEvent)
};
using OperationGuideTable = TableOf<OperationGuide, &OperationGuide::id>;

}  // namespace game

// The tables of the levels and the modes.
#pragma once

#include "game/data/tables/table_of.h"

namespace game {

// One level of the normal or the difficult mode.
struct GameLevelData {
  static constexpr std::string_view kTable = "GameLevelData";

  int Id = 0;
  std::string Name;
  double IniData = 0;  // length in seconds
  int Type = 0;        // 0 normal, 1 difficult
  int mapName = 0;     // index into UserData::m_SceneNameList
  std::string iconName;
  std::string mapDescribe;     // shown as it stands
  std::string mapDescribe2;    // unused
  std::string mapDescribe3;    // unused
  std::vector<double> UnLock;  // a level, and the minutes to survive in it
  std::string initpanelName;   // picture in the main menu
  int LanguageID1 = 0;         // name; then three lines of description
  int LanguageID2 = 0;
  int LanguageID3 = 0;
  int LanguageID4 = 0;

  JSON_FIELDS(Id, Name, IniData, Type, mapName, iconName, mapDescribe, mapDescribe2, mapDescribe3, UnLock,
              initpanelName, LanguageID1, LanguageID2, LanguageID3, LanguageID4)
};
using GameLevelDataTable = TableOf<GameLevelData>;

// A mode's picture: 1 normal, 2 difficult, 3 endless.
struct LevelScenes {
  static constexpr std::string_view kTable = "LevelScenes";

  int Id = 0;
  std::string Name;
  std::string PictureName;

  JSON_FIELDS(Id, Name, PictureName)
};
using LevelScenesTable = TableOf<LevelScenes>;

// A level of the older scheme, for the developer panel's jump.
struct LevelMG {
  static constexpr std::string_view kTable = "LevelMG";

  int LevelNum = 0;
  std::vector<int> LevelRandom;
  std::string Transition;
  int Map = 0;  // scene number, from 1
  int MapPoint = 0;

  JSON_FIELDS(LevelNum, LevelRandom, Transition, Map, MapPoint)
};
using LevelMGTable = TableOf<LevelMG, &LevelMG::LevelNum>;

// A wave of the older scheme, for the developer panel's jump.
struct Basic {
  static constexpr std::string_view kTable = "Basic";

  int Id = 0;
  int Level = 0;
  std::vector<int> Enemy;
  std::vector<double> EnemyScale;
  double EnemyTime = 0;
  int EnemyCount = 0;
  int Boss = 0;
  int BossCount = 0;
  double Multi = 0;
  double Size = 0;
  std::vector<int> BossEnemy;
  std::vector<double> BossEnemyScale;
  double BossEnemyTime = 0;
  int BossEnemyCount = 0;
  bool AtkRange = false;
  int Map = 0;
  int CountEnemy = 0;
  int RCoinsBasic = 0;  // diamonds for passing it
  int RCoinsHigh = 0;

  JSON_FIELDS(Id, Level, Enemy, EnemyScale, EnemyTime, EnemyCount, Boss, BossCount, Multi, Size, BossEnemy,
              BossEnemyScale, BossEnemyTime, BossEnemyCount, AtkRange, Map, CountEnemy, RCoinsBasic, RCoinsHigh)
};
using BasicTable = TableOf<Basic>;

}  // namespace game

// The rules of the enemies, the levels and their waves.
#include "content/table_rules/table_check.h"
#include "game/data/profile/user_data.h"
#include "game/data/tables/all_tables.h"

namespace content {
namespace {

// This enemy may appear only as a wave's Boss, and then alone: CheckWave refuses it among the
// ordinary enemies. CheckEnemies also uses the number as the size of the enemy table, so a new
// enemy row means changing both uses.
constexpr int kPlayerLikeBoss = 22;
constexpr int kRangedAttack = 2;
constexpr double kSpeedSpread = 0.3;
constexpr double kFastestShot = 40;
constexpr int kBossEffects = 4;
constexpr int kLevelsPerMode = 10;
constexpr double kFinalBattleSeconds = 60;
constexpr double kMinute = 60;
constexpr int kTutorialKills = 5;
constexpr int kBlueBox = 2;

void CheckEnemy(const Enemy& enemy, const RowCheck& row) {
  row.Above("Hp", enemy.Hp, 0);
  row.Above("AtkSpeed", enemy.AtkSpeed, 0);
  row.Above("MSpeed", enemy.MSpeed, kSpeedSpread);
  row.Expect("AtkRange", enemy.AtkRange >= 1, "must be at least 1");
  row.Within("BossRim", enemy.BossRim, 0, kBossEffects);
  row.Names<SkillTable>("Skill", enemy.Skill);
  // SPower runs parallel to Skill, with one entry for each skill.
  row.Length("SPower", enemy.SPower, Count(enemy.Skill));
  row.Length("ExpChance", enemy.ExpChance, 1);
  if (enemy.AtkTaype == kRangedAttack) row.Within("AtkTrackSpeed", enemy.AtkTrackSpeed, 1, kFastestShot);
  // 0 stands for no skill here and in IDBossSkill, so it is not looked up.
  if (enemy.IDSkill != 0) row.Names<EffectCfgTable>("IDSkill", enemy.IDSkill);
  if (enemy.IDBossSkill != 0) row.Names<EffectCfgTable>("IDBossSkill", enemy.IDBossSkill);
  row.Template("Id", fmt::format("e{}", enemy.Id - 1));
}

void CheckBoss(const BOSSAI& boss, const RowCheck& row) {
  row.Is("weaponID2", boss.weaponID2, 2);
  row.Is("weaponID3", boss.weaponID3, 3);
  row.Expect("weaponID4", boss.weaponID4 == 1 || boss.weaponID4 == 7, "must be 1 or 7");
  // Together with the line above this allows three pairs of weaponID4 and weaponID5: 1 and 7, 7
  // and 7, 7 and 1. Both being 1 is refused.
  row.Expect("weaponID5", boss.weaponID5 == 7 || (boss.weaponID5 == 1 && boss.weaponID4 == 7),
             "must be 7, or 1 when weaponID4 is 7");
  row.Is("weaponID6", boss.weaponID6, 6);
  // Pairs each field's name with its value so that one loop can report them all. The names are
  // spelt as in the table, "hp5" included, and a new field that must be positive only needs an
  // entry here.
  const std::map<std::string_view, double> positive = {{"Hp1", boss.Hp1},
                                                       {"Hp2", boss.Hp2},
                                                       {"Hp3", boss.Hp3},
                                                       {"Hp4", boss.Hp4},
                                                       {"hp5", boss.hp5},
                                                       {"speed1", boss.speed1},
                                                       {"speed2", boss.speed2},
                                                       {"speed3", boss.speed3},
                                                       {"speed4", boss.speed4},
                                                       {"speed5", boss.speed5},
                                                       {"speed6", boss.speed6},
                                                       {"ammSpeed1", boss.ammSpeed1},
                                                       {"ammSpeed2", boss.ammSpeed2},
                                                       {"ammSpeed4", boss.ammSpeed4},
                                                       {"ammSpeed5", boss.ammSpeed5},
                                                       {"firespeed", boss.firespeed},
                                                       {"Langelspeed", boss.Langelspeed},
                                                       {"Rangelspeed", boss.Rangelspeed}};
  for (const auto& [field, value] : positive) row.Above(field, value, 0);
  // The two angles are limited by their sum: 90 and 80 pass with 170, while 90 and 90 fail.
  row.Expect("Rangel", boss.Rangel + boss.Langel < 180, "and Langel must add up to less than 180");
  row.Above("firetime2", boss.firetime2, boss.alerttime2);
  row.Expect("firetime1", boss.firetime1 < 9, "must be below 9");
}

void CheckLevel(const GameLevelData& level, const RowCheck& row) {
  // Levels 1 to 10 are of Type 0, and those from 11 on are the difficult ones, of Type 1.
  const bool difficult = level.Id > kLevelsPerMode;
  row.Is("Type", level.Type, difficult ? 1 : 0);
  row.Above("IniData", level.IniData, kFinalBattleSeconds);
  // The scene's name is looked up only once the index is known to lie inside the list.
  if (row.Expect("mapName", level.mapName >= 0 && level.mapName < Count(UserData::m_SceneNameList), "names no scene")) {
    row.Asset("mapName", "scenes", At(UserData::m_SceneNameList, level.mapName));
  }
  row.Sprite("iconName", level.iconName);
  row.Sprite("initpanelName", level.initpanelName);
  row.Names<LanguageTable>("LanguageID1", level.LanguageID1);
  row.Names<LanguageTable>("LanguageID2", level.LanguageID2);
  row.Names<LanguageTable>("LanguageID3", level.LanguageID3);
  row.Names<LanguageTable>("LanguageID4", level.LanguageID4);
  row.Expect("Id", CountIf(Basic1Table::list, [&](const Basic1& wave) { return wave.Level == level.Id; }) > 0,
             "has no waves in Basic1");

  // UnLock[0] and UnLock[1] are read below, so a list of another length ends the check here.
  if (!row.Length("UnLock", level.UnLock, 2)) return;
  // A difficult level is unlocked by its ordinary counterpart, 13 by 3, and an ordinary level by
  // the one before it, 3 by 2. Level 1 gets 0; as long as no level has that Id, its UnLock must be
  // {0, 1}.
  const int earlier = difficult ? level.Id - kLevelsPerMode : level.Id - 1;
  const GameLevelData* before = GameLevelDataTable::Find(earlier);
  const double minutes = level.UnLock[1];
  row.Expect("UnLock", level.UnLock[0] == earlier, fmt::format("must start with {}", earlier));
  // UnLock counts in minutes and IniData in seconds. Asking for 5 minutes needs an earlier level
  // of at least 300 seconds, or the condition could never be met.
  row.Expect("UnLock", before != nullptr ? minutes > 0 && minutes * kMinute <= before->IniData : minutes == 1,
             "must end with minutes that can be survived in that level");
}

// `next` is the wave that follows it in the same battle.
void CheckWave(const Basic1& wave, const Basic1* next, double battle_length, const RowCheck& row) {
  row.Expect("Enemy", !wave.Enemy.empty() && !Has(wave.Enemy, kPlayerLikeBoss), "must list ordinary enemies");
  row.Names<EnemyTable>("Enemy", wave.Enemy);
  row.Length("EnemyScale", wave.EnemyScale, Count(wave.Enemy));
  row.Above("EnemyTime", wave.EnemyTime, 0);
  row.Above("HpUp", wave.HpUp, 0);
  row.Above("SpeedUp", wave.SpeedUp, 0);
  // The rules below concern only waves with a boss, and they read TimePeriod[1], so both entries
  // must exist.
  if (!row.Length("TimePeriod", wave.TimePeriod, 2) || !wave.HaveBoss) return;
  row.Names<EnemyTable>("Boss", wave.Boss);
  row.Above("BossCount", wave.BossCount, 0);
  if (wave.Boss == kPlayerLikeBoss) row.Is("BossCount", wave.BossCount, 1);
  // A boss cannot come in the last wave of a battle, and its wave must end before the battle does.
  row.Expect("HaveBoss", next != nullptr && wave.TimePeriod[1] < battle_length,
             "needs a wave after it, and an end before the level's");
}

// Finds the next row by address, so `wave` must be a reference into WaveTable::list and not a
// copy. What counts is the order of the rows in the table, not their TimePeriod.
template <class WaveTable>
const Basic1* WaveAfter(const typename WaveTable::Row& wave, bool same_level) {
  for (const auto& other : WaveTable::list) {
    if (&other > &wave && (!same_level || other.Level == wave.Level)) return &other;
  }
  return nullptr;
}

// The tutorial waits for its box to bring the first level-up.
void CheckTutorialWave(const Basic1& wave, const RowCheck& row) {
  const Player* player = PlayerTable::Find(1);
  const Item* box = ItemTable::Find(kBlueBox);
  if (player == nullptr || box == nullptr) return;
  // The rule must hold for every enemy the wave lists, each taken as if all five kills were of
  // that kind.
  for (const int id : wave.Enemy) {
    const Enemy* enemy = EnemyTable::Find(id);
    if (enemy == nullptr) continue;
    // With a BaseNeedExp of 10 and an AsNormal of 1, five kills bring 5, which is too little
    // alone. A box with an ExExp of 5 adds 5 at an ExpUp of 1 and just reaches 10; at an ExpUp of
    // 0.5 it adds floor(2.5) = 2, and the row fails.
    const int from_kills = kTutorialKills * enemy->AsNormal;
    row.Expect(
        "Enemy",
        from_kills < player->BaseNeedExp && from_kills + FloorToInt(box->ExExp * wave.ExpUp) >= player->BaseNeedExp,
        "must bring the first level-up with five kills and a blue box, and not without the box");
  }
}

}  // namespace

void CheckEnemies(TableCheck& check) {
  check.Dense<EnemyTable>(kPlayerLikeBoss, kPlayerLikeBoss);
  check.EachRow<EnemyTable>(CheckEnemy);
  check.Dense<BOSSAITable>(1);
  check.EachRow<BOSSAITable>(CheckBoss);
}

void CheckLevels(TableCheck& check) {
  check.Dense<GameLevelDataTable>(2 * kLevelsPerMode, 2 * kLevelsPerMode);
  check.EachRow<GameLevelDataTable>(CheckLevel);
  check.Dense<BasicTable>(3);
  check.Dense<LevelMGTable>(4);
  check.EachRow<LevelMGTable>([](const LevelMG& level, const RowCheck& row) {
    // Map counts the scenes from 1, unlike mapName in CheckLevel, which counts from 0.
    row.Within("Map", level.Map, 1, Count(UserData::m_SceneNameList));
  });
  check.Dense<LevelScenesTable>(3, 3);
  check.EachRow<LevelScenesTable>(
      [](const LevelScenes& mode, const RowCheck& row) { row.Sprite("PictureName", mode.PictureName); });

  check.EachRow<Basic1Table>([](const Basic1& wave, const RowCheck& row) {
    row.Names<GameLevelDataTable>("Level", wave.Level);
    const GameLevelData* level = GameLevelDataTable::Find(wave.Level);
    // The battle's length comes from the level, so a wave whose Level names no row gets no further
    // checks.
    if (level != nullptr) CheckWave(wave, WaveAfter<Basic1Table>(wave, true), level->IniData, row);
  });
  check.Dense<Basic2Table>(1);
  check.EachRow<Basic2Table>([](const Basic2& wave, const RowCheck& row) {
    // All rows of this table form one battle, whatever their Level. It has no set length, so with
    // infinity any finite end of a boss wave passes, but the last row still cannot have a boss.
    CheckWave(wave, WaveAfter<Basic2Table>(wave, false), std::numeric_limits<double>::infinity(), row);
  });

  // The tutorial rule applies to the first row of level 1 in table order, so moving rows can
  // change which wave is checked.
  const auto first = std::find_if(Basic1Table::list.begin(), Basic1Table::list.end(),
                                  [](const Basic1& wave) { return wave.Level == 1; });
  if (first != Basic1Table::list.end()) CheckTutorialWave(*first, check.Row<Basic1Table>(*first));
}

}  // namespace content

/*
 * Keeps a 0 or 1 flag for each goal and turns it when a check finds the goal met. Init reads the
 * table into the flags and into two lists of goals, one for kills and one for survival. The checks
 * walk those lists or take a key directly, and they ask IsOpen before Unlock, so they do nothing
 * until Init has run. Unlock changes the flag in memory and announces the goal; SaveData later
 * writes the flags to the local store.
 */
#include "game/lobby/services/achievement_manager.h"

#include "engine/core/local_store.h"
#include "game/battle/enemies/enemy_death_data.h"
#include "game/data/profile/store_keys.h"
#include "game/data/tables/service_tables.h"
#include "game/framework/sound_core.h"
#include "game/framework/sound_enum.h"
#include "game/framework/ui/hud_core.h"
#include "game/framework/ui/hud_view.h"
#include "game/lobby/services/osd_core.h"

namespace game {
namespace {

constexpr char kNoKey[] = "0";

std::string KillCounter(const Achievement& row) { return store_key::Kills(row.MonsterType, row.MonsterSort); }

}  // namespace

void AcheivementManager::Init() {
  if (hasInit) return;
  hasInit = true;
  for (int id = 1; id <= Count(AchievementTable::list); ++id) {
    const Achievement* row = AchievementTable::Find(id);
    if (!row) continue;
    const std::string key = GetAcheKey(*row);
    // emplace refuses a key that is already taken, so of several rows with one key the first is
    // kept. The rows of kPassDifficultLevel all share a key in this way.
    if (key == kNoKey || !achievements.emplace(key, row).second) continue;
    if (!LocalStore::Has(key)) LocalStore::SetInt(key, 0);
    acheFullfillInfo[key] = LocalStore::GetInt(key);
    if (row->Type == achievement_kind::kKills) kill_goals_.push_back({key, KillCounter(*row), row->quantity});
    if (row->Type == achievement_kind::kSurvive) survival_goals_.push_back({key, "", row->quantity});
  }
}

void AcheivementManager::SaveData() {
  for (const auto& [key, flag] : acheFullfillInfo) LocalStore::SetInt(key, flag);
}

std::string AcheivementManager::GetAcheKey(const Achievement& row) {
  switch (row.Type) {
    case achievement_kind::kKills:
      return store_key::KillAchievement(row.MonsterType, row.MonsterSort, row.quantity);
    case achievement_kind::kPassLevel:
      return store_key::LevelAchievement(row.LevelId);
    case achievement_kind::kPassDifficultLevel:
      return store_key::kDifficultAchievement;
    case achievement_kind::kSurvive:
      return store_key::SurvivalAchievement(row.quantity);
    default:
      return kNoKey;
  }
}

bool AcheivementManager::IsFulfilled(const std::string& key) {
  const auto found = acheFullfillInfo.find(key);
  return found != acheFullfillInfo.end() && found->second == 1;
}

// An unknown key is neither open nor fulfilled, so a check on it has no effect.
bool AcheivementManager::IsOpen(const std::string& key) {
  const auto found = acheFullfillInfo.find(key);
  return found != acheFullfillInfo.end() && found->second == 0;
}

// The count belongs to the monster type and sort, so goals that differ only in quantity read the
// same counter. A key that is no kill goal gives 0.
int AcheivementManager::GetAcheKilledNum(const std::string& key) {
  const auto goal = std::ranges::find(kill_goals_, key, &Goal::key);
  return goal == kill_goals_.end() ? 0 : EnemyDeathData::GetEnemyDieTimes(goal->counter);
}

void AcheivementManager::CheckKillAche() {
  for (const Goal& goal : kill_goals_) {
    if (IsOpen(goal.key) && EnemyDeathData::GetEnemyDieTimes(goal.counter) >= goal.quantity) Unlock(goal.key);
  }
}

void AcheivementManager::CheckPassLevelAche(const std::string& key) {
  if (!IsOpen(key)) return;
  // The offline counter is saved now. If the flag waited for the settlement, quitting would count the level twice.
  LocalStore::SetInt(key, 1);
  OSDCore::SetPassSurviveModeLevel(key);
  Unlock(key);
}

void AcheivementManager::CheckPassOneTypeLevelAche(const std::string& key) {
  if (IsOpen(key)) Unlock(key);
}

void AcheivementManager::CheckSurvivalInRankAche(int seconds) {
  for (const Goal& goal : survival_goals_) {
    // One time can meet several goals: with quantities of 60 and 120, a call with 130 unlocks
    // both.
    if (IsOpen(goal.key) && seconds >= goal.quantity) Unlock(goal.key);
  }
}

void AcheivementManager::Unlock(const std::string& key) {
  acheFullfillInfo[key] = 1;
  SoundCore::PlayLock(SoundEnum::system_AchOut);
  HudCore::Show(HudTag::TaskPanelShow);
  // at() finds the row because IsOpen let through a key of the flag map, and Init enters each of
  // its keys in achievements first.
  MToHBridge::TaskShow(achievements.at(key)->Id);
}

}  // namespace game

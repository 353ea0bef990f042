/*
 * Keeps the offline income record in memory and in its file. GetData loads or creates it and,
 * while both level counts are zero, rebuilds them from the achievements; SetPassSurviveModeLevel
 * raises them afterwards. SetData writes the whole record, so callers change saveData first and
 * then save.
 */
#include "game/lobby/services/osd_core.h"

#include "engine/core/local_store.h"
#include "game/data/profile/io_helper.h"
#include "game/framework/msger.h"
#include "game/lobby/services/achievement_manager.h"

namespace game {
namespace {

using LevelKeys = std::array<const char*, 5>;
constexpr LevelKeys norLevelKeys = {"ache_4_1", "ache_4_2", "ache_4_3", "ache_4_4", "ache_4_9"};
constexpr LevelKeys difLevelKeys = {"ache_4_5", "ache_4_6", "ache_4_7", "ache_4_8", "ache_4_10"};

bool Lists(const LevelKeys& keys, const std::string& key) {
  return std::find(keys.begin(), keys.end(), key) != keys.end();
}

int CountPassed(const LevelKeys& keys) {
  return static_cast<int>(std::ranges::count_if(keys, AcheivementManager::IsFulfilled));
}

}  // namespace

Path OSDCore::FileName() { return LocalStore::Folder() / "Save" / "OfflineSaveData.sav"; }

void OSDCore::GetData() {
  if (IOHelper::IsFileExists(FileName())) {
    saveData = IOHelper::GetData<OfflineSaveData>(FileName());
  } else {
    IOHelper::CreateDirectory(FileName().parent_path());
    saveData = OfflineSaveData();
    SetData();
  }
  SetPassLevelInfo();
}

void OSDCore::SetData() { IOHelper::SetData(FileName(), saveData); }

// Deletes the file alone; saveData stays in memory, and the next SetData writes it out again.
void OSDCore::ClearData() { IOHelper::DeleteFile(FileName()); }

void OSDCore::SetPassLevelInfo() {
  if (saveData.PassNorLevel != 0 || saveData.PassDifLevel != 0) return;
  saveData.PassNorLevel = CountPassed(norLevelKeys);
  saveData.PassDifLevel = CountPassed(difLevelKeys);
  SetData();
}

void OSDCore::SetPassSurviveModeLevel(const std::string& key) {
  // Call this once for a key, since every call counts. "ache_4_9" raises PassNorLevel, "ache_4_5"
  // raises PassDifLevel, and an unlisted key raises neither.
  if (Lists(norLevelKeys, key)) ++saveData.PassNorLevel;
  if (Lists(difLevelKeys, key)) ++saveData.PassDifLevel;
  SetData();
  Msger::Broadcast(msg::kChangeOfflineProSpe);
}

}  // namespace game

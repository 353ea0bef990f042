// The offline income's record, which belongs to the device, and the counts of passed levels that raise its rate.
#pragma once

#include "engine/core/files.h"
#include "game/common.h"
#include "game/data/profile/offline_save_data.h"

namespace game {

class OSDCore {
 public:
  static inline OfflineSaveData saveData;

  static Path FileName();
  // Reads the file, or begins one.
  static void GetData();
  static void SetData();
  static void ClearData();

  // A level was passed for the first time; the key is its achievement's.
  static void SetPassSurviveModeLevel(const std::string& key);

 private:
  static void SetPassLevelInfo();
};

}  // namespace game

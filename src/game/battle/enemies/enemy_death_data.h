// How many enemies the player has ever killed, by kind. The achievements read these counts.
#pragma once

#include <map>

#include "game/common.h"

namespace game {

class EnemyDeathData {
 public:
  // The last digit of a key.
  enum class Kill { kAny, kNormal, kBoss };
  static constexpr int kEveryEnemy = 0;

  // "enemy_3_2" counts the bosses of Enemy row 3.
  static std::string Key(int enemy_id, Kill kind);

  // Loads the stored counts; those already in memory stay.
  static void Init();
  static void SetEnemyDie(int enemy_id, Kill kind);
  // 0 for an unknown key.
  static int GetEnemyDieTimes(std::string_view key);
  static void SaveData();

 private:
  static inline std::map<std::string, int, std::less<>> enemyDeathData;
};

}  // namespace game

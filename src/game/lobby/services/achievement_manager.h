// One-time goals: kills, levels passed and time survived. Each has a key, under which the local store keeps its flag.
#pragma once

#include <map>

#include "game/common.h"

namespace game {

struct Achievement;

namespace achievement_kind {
inline constexpr int kKills = 1;
inline constexpr int kPassLevel = 4;
inline constexpr int kPassDifficultLevel = 5;
inline constexpr int kSurvive = 6;
}  // namespace achievement_kind

class AcheivementManager {
 public:
  // 1 for a key that is fulfilled, else 0.
  static inline std::map<std::string, int> acheFullfillInfo;
  static inline std::map<std::string, const Achievement*> achievements;

  // Only the first call of a run does anything.
  static void Init();
  // A flag set in a battle is not kept until this runs, at the settlement. A passed level's is kept at once.
  static void SaveData();

  // "0" for a row of no known kind.
  static std::string GetAcheKey(const Achievement& row);
  static bool IsFulfilled(const std::string& key);
  static int GetAcheKilledNum(const std::string& key);

  static void CheckKillAche();
  static void CheckPassLevelAche(const std::string& key);
  static void CheckPassOneTypeLevelAche(const std::string& key);
  static void CheckSurvivalInRankAche(int seconds);

 private:
  // The keys are made once, since the kill goals are checked at every death.
  struct Goal {
    std::string key;
    std::string counter;
    int quantity;
  };

  static bool IsOpen(const std::string& key);
  static void Unlock(const std::string& key);

  static inline std::vector<Goal> kill_goals_;
  static inline std::vector<Goal> survival_goals_;
  static inline bool hasInit = false;
};

}  // namespace game

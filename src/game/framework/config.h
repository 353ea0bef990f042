// The run state that the lobby and the battle share. Nothing here is saved.
#pragma once

namespace game {

// Values of Config::curGameDiffiLevel.
namespace mode {
inline constexpr int kNormal = 0;
inline constexpr int kDifficult = 1;
inline constexpr int kEndless = 2;
}  // namespace mode

// Values of Config::topUIType: the lobby's pages from left to right.
namespace page {
inline constexpr int kShop = 0;
inline constexpr int kTalents = 1;
inline constexpr int kMainMenu = 2;
inline constexpr int kWeapons = 3;
inline constexpr int kOffline = 4;
}  // namespace page

class Config {
 public:
  static inline int topUIType = page::kShop;
  static inline int curGameDiffiLevel = mode::kNormal;
  static inline int mapIndex = 0;  // Position in the list of level scenes.
  static inline int curRevivalTimes = 1;
  static constexpr int defaultRevivalTimes = 1;

  static inline bool canEnemyMove = true;
  static inline bool canSpawnEnemy = true;
  static inline bool canShowSignInPanel = true;
  static inline bool canShowFinalBattleEffectPanel = true;

  // Developer switches.
  static inline bool isShowGM = false;
  static inline bool isGod = false;
  static inline bool isUnBlocked = false;
  static inline int levelIndex = 0;
  static inline int attackAdd = 0;

  static bool IsEndless() { return curGameDiffiLevel == mode::kEndless; }

  // Listens to the keys with which tutorial steps pause the battle and hold the enemies.
  static void BindEvent();

 private:
  static void PauseGame();
  static void ResumeGame();
  static void EnemyShallMove() { canEnemyMove = true; }
  static void EnemyShallNotMove() { canEnemyMove = false; }
  static void SpawnEnemy() { canSpawnEnemy = true; }
  static void DontSpawnEnemy() { canSpawnEnemy = false; }
};

}  // namespace game

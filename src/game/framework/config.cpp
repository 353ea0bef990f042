/*
 * Ties message keys to the shared run state, so that a sender can pause play or hold enemies
 * without calling `Config`.
 */
#include "game/framework/config.h"

#include "game/battle/roguelike/level_state.h"
#include "game/framework/msger.h"

namespace game {

void Config::BindEvent() {
  Msger::AddListener(msg::kPauseGame, &PauseGame);
  Msger::AddListener(msg::kResumeGame, &ResumeGame);
  Msger::AddListener(msg::kEnemyShallMove, &EnemyShallMove);
  Msger::AddListener(msg::kEnemyShallNotMove, &EnemyShallNotMove);
  Msger::AddListener(msg::kSpawnEnemy, &SpawnEnemy);
  Msger::AddListener(msg::kDontSpawnEnemy, &DontSpawnEnemy);
  isShowGM = false;
}

// Pausing is passed on to `LevelSmoething`; the enemy handlers only set flags in `Config`.
void Config::PauseGame() { LevelSmoething::SetGamePlay(false); }

void Config::ResumeGame() { LevelSmoething::SetGamePlay(true); }

}  // namespace game

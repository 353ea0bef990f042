/*
 * Takes the player into a battle in a fixed order: pay the energy, reset what the last battle
 * left, record the choice, start the game. Paying comes first, so that a refusal returns before
 * anything has been reset.
 */
#include "game/lobby/progression/battle_start.h"

#include "game/battle/player/player_ctrl.h"
#include "game/battle/roguelike/cards/rogue_manager.h"
#include "game/data/profile/local_data.h"
#include "game/data/profile/user_data.h"
#include "game/framework/config.h"
#include "game/framework/game_enter.h"
#include "game/framework/game_sound.h"
#include "game/framework/pool_manager.h"
#include "game/lobby/shop/vitality_manager.h"
#include "game/online/report_core.h"

namespace game {
namespace {

void ResetBattleState() {
  PoolManager::BattleSceneInit();
  LocalData::loadDataIndex = -1;
  RogueManager::ClearRogue();
  PlayerCtrl::ReSetPlayer();
  LocalData::readinfo.reset();
  GameData::ResetGameLevelData();
  ReportCore::Instance().SendGameLevelStartEvent();
}

// The map and the key for the played time are set before StartGame is called. Endless passes map 0
// and a key of its own, a level the key made from its id.
void LoadBattle(int map_index, std::string time_key) {
  Config::mapIndex = map_index;
  UserData::instance().m_LevelTimeKey = std::move(time_key);
  GameEnter::StartGame();
  Config::curRevivalTimes = Config::defaultRevivalTimes;
}

}  // namespace

void BattleStart::Endless() {
  if (!VitalityManager::CostVitality()) return;
  ResetBattleState();
  LoadBattle(0, store_key::kEndlessTime);
}

bool BattleStart::Level(const GameLevelData& level) {
  if (!VitalityManager::CostVitality()) return false;
  GameSound::SystemButton();
  ResetBattleState();
  // Only the address is kept, so `level` must outlive its use there: pass a table entry, not a
  // local copy.
  UserData::instance().m_CurrentLevelData = &level;
  UserData::SetLevelTypeAndID(Config::curGameDiffiLevel, level.Id);
  LoadBattle(level.mapName, store_key::LevelTime(level.Id));
  return true;
}

std::string BattleStart::PriceText() { return fmt::format("-{}", VitalityManager::GetCostValue()); }

}  // namespace game

/*
 * Keeps the latest reported values in the static fields of GameData, where each report overwrites
 * the one before. Init loads the first start time and the battle count from LocalStore, and
 * ResetGameLevelData clears the figures of the last battle and saves the new count.
 */
#include "game/online/report_core.h"

#include "game/data/profile/user_data.h"
#include "game/framework/time_util.h"

namespace game {

void GameData::Init() {
  // Written on the first start only; later starts find a text and keep it.
  if (LocalStore::GetText(store_key::kFirstStartTime).empty()) {
    LocalStore::SetText(store_key::kFirstStartTime, TimeUtil::GetTime());
  }
  userRegister = LocalStore::GetText(store_key::kFirstStartTime);
  levelTimes = LocalStore::GetInt(store_key::kBattlesStarted);
}

void GameData::ResetGameLevelData() {
  result = killNum = transTimes = rogueRefreshTimes = 0;
  lastAtkEnemy = nullptr;
  // Init must have loaded the count before this, or it would start from 0 and overwrite the stored
  // one. A stored 4 becomes 5.
  LocalStore::SetInt(store_key::kBattlesStarted, ++levelTimes);
}

void ReportCore::OnCreate() {
  instance_ = this;
  node().KeepAcrossLoads();
}

void ReportCore::SendAdButtonShowEvent(std::string_view ad_type, std::string_view ad_pos) {
  GameData::adType = ad_type;
  GameData::adPos = ad_pos;
}

void ReportCore::SendAdButtonClickEvent(std::string_view ad_type, std::string_view ad_pos) {
  SendAdButtonShowEvent(ad_type, ad_pos);
}

// Uses the same field as SendGetWeaponEvent, so it replaces the weapon last gained.
void ReportCore::SendGameLevelEndEvent() { GameData::weaponId = UserData::instance().PlayerWeapon.EquippedId(); }

void ReportCore::SendGetWeaponEvent(int weapon_id, std::string_view source) {
  GameData::weaponId = weapon_id;
  GameData::getWeaponMethod = source;
}

void ReportCore::SendGetGeneEvent(int gene_id, std::string_view method) {
  GameData::geneId = gene_id;
  GameData::getGeneMethod = method;
}

void ReportCore::SendLobbyFunButtonEvent(std::string_view button_name) { GameData::lobbyBtnName = button_name; }

void ReportCore::SendGetResEvent(int type, int amount, std::string_view reason) {
  GameData::resType = type;
  GameData::resNum = amount;
  GameData::getResMethod = reason;
}

void ReportCore::SendCostResEvent(int type, int amount, std::string_view reason, int item_id) {
  GameData::resType = type;
  GameData::resNum = amount;
  GameData::costResMethod = reason;
  GameData::itemId = item_id;
}

}  // namespace game

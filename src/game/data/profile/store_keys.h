// Every key of the local key-value store. The names are the save format, misspellings included.
#pragma once

#include <fmt/format.h>

#include <string>

namespace game::store_key {

// JSON records.
inline constexpr char kUserData[] = "userdata";
// One record holds all slots, so saving a single slot rewrites the others with it.
inline constexpr char kSaveSlots[] = "LocalDataInfo";
inline constexpr char kSettings[] = "settingdata";

// Numbers kept as text, through UserData::GetData and SetData, or GetNumber and SetNumber.
inline constexpr char kAdCount[] = "adcount";
inline constexpr char kDayAdCount[] = "dayadcount";
// The day of the last daily reset. UserData::ResetDailyAwards does nothing while it equals today,
// and writes it after the counts are cleared.
inline constexpr char kAdDay[] = "ADDays";
// UserData::RefreshAd only reads this day. While it differs from today, each start sets the two
// counts below to 0.
inline constexpr char kFreeRerollDay[] = "免费重随日期";
inline constexpr char kFreeValueRerolls[] = "免费重随数值";
inline constexpr char kFreeFullRerolls[] = "免费重随能力";
// Written together with the level by UserData::SetLevelTypeAndID and read back by
// RefreshLevelData.
inline constexpr char kLastMode[] = "m_GameLevelTpye";
inline constexpr char kLastLevel[] = "m_GameLevelId";
// Written only when a normal level is chosen, as the next key is for a difficult one, so each mode
// keeps its own last level.
inline constexpr char kLastNormalLevel[] = "m_InitPanelIconName1";
inline constexpr char kLastDifficultLevel[] = "m_InitPanelIconName2";
// UserData::RefreshUseWeaponId puts this weapon in use if the player owns it, else the first one
// owned.
inline constexpr char kChosenWeapon[] = "ishaveanduseid";
inline constexpr char kEndlessTime[] = "LevelTime_Endless";
inline constexpr char kWeaponPackBought[] = "Box1";
inline constexpr char kVipPackBought[] = "Box2";
inline constexpr char kShopFirst[] = "ShopFirst";
inline constexpr char kFireIceBoxCount[] = "openbox3count";
inline constexpr char kAClassBoxCount[] = "openbox4_1count";
inline constexpr char kSClassBoxCount[] = "openbox4_2count";
inline constexpr char kSClassVideoBoxTime[] = "shopdaybox1";
inline constexpr char kAClassVideoBoxTime[] = "shopdaybox2";
inline constexpr char kVideoGoldTime[] = "shopdaybox3";

// Slots run from 0 to 5. The daily reset clears the pick and the claim of each.
inline constexpr int kDailyAwardSlots = 6;

// The count of an offer is kept under its bare name and the day under this one. Renaming an offer
// in the table therefore starts both afresh.
inline std::string AdOfferDay(const std::string& offer_name) { return offer_name + "Days"; }
inline std::string LevelTime(int level) { return fmt::format("LevelTime{}", level); }
inline std::string FirstDiamondPack(int pack) { return fmt::format("FristBuyDia{}", pack); }
inline std::string DailyAwardPick(int slot) { return fmt::format("dayawardid{}", slot); }
// Built on the pick's key, so slot 2 gives dayawardid2_weapon, and a change to that key moves this
// one too.
inline std::string DailyAwardWeapon(int slot) { return DailyAwardPick(slot) + "_weapon"; }
// Slot 2 gives dayaward2 here and dayawardid2 for the pick. Only the "id" keeps the two apart.
inline std::string DailyAwardClaimed(int slot) { return fmt::format("dayaward{}", slot); }

// Integers, through LocalStore::GetInt and SetInt.
inline constexpr char kRageExplained[] = "playerpower";
inline constexpr char kTutorialDone[] = "isopened";
inline constexpr char kOfferedSrWeapon[] = "SRRandomWeapon";
inline constexpr char kOfferedSsrWeapon[] = "SSRRandomWeapon";
inline constexpr char kSrOfferBought[] = "SRRandomWeapon_Purchased";
inline constexpr char kSsrOfferBought[] = "SSRRandomWeapon_Purchased";
inline constexpr char kEnergyVideosLeft[] = "PurVitLeftTimesByAd";
inline constexpr char kEnergyPurchasesLeft[] = "PurVitLeftTimesByDia";
inline constexpr char kEnergyDay[] = "Date_Today";
inline constexpr char kBattlesStarted[] = "levelTimes";
inline constexpr char kDifficultAchievement[] = "ache_5";

// Enemy 0 is any enemy; `sort` is 0 for all kills, 1 for ordinary ones and 2 for bosses.
inline std::string Kills(int enemy, int sort) { return fmt::format("enemy_{}_{}", enemy, sort); }
// Enemy 3, sort 2 and 50 kills give ache_1_3_2_50. The underscores keep 1 and 12 distinct from 11
// and 2.
inline std::string KillAchievement(int enemy, int sort, int kills) {
  return fmt::format("ache_1_{}_{}_{}", enemy, sort, kills);
}
inline std::string LevelAchievement(int level) { return fmt::format("ache_4_{}", level); }
inline std::string SurvivalAchievement(int seconds) { return fmt::format("ache_6_{}", seconds); }
// Mode 1 and level 5 give levelType:1_level_5.
inline std::string Defeats(int mode, int level) { return fmt::format("levelType:{}_level_{}", mode, level); }
inline std::string DailyGiftDay(int product) { return fmt::format("dailyshop_{}", product); }

// Dates, through LocalStore::GetText and SetText.
inline constexpr char kEnergyRefillTime[] = "Vit_Rec_Time";
inline constexpr char kFirstStartTime[] = "userRegister";

}  // namespace game::store_key

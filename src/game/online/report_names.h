// The names that reports carry: ad placements, reasons for gains and costs, weapon sources and lobby buttons.
#pragma once

namespace game {

// The ad type that GameData starts with, until an ad report puts the caller's own in its place.
inline constexpr const char* kRewardedVideo = "rv";

namespace res_type {
// These are plain ints because SendGetResEvent and SendCostResEvent take the type as an int.
// GameData::resType starts at 0 as well, so a 0 there means either coins or that nothing has been
// reported yet.
inline constexpr int kCoin = 0;
inline constexpr int kGem = 1;
inline constexpr int kVitality = 2;
// The three material grades follow one another in rising order, from 3 to 5.
inline constexpr int kLowMaterial = 3;
inline constexpr int kMiddleMaterial = 4;
inline constexpr int kHighMaterial = 5;
}  // namespace res_type

// Placements for the ad_pos argument of the ad reports, which copy the text into GameData::adPos.
// Here and in the structs below, each text equals the name of its constant. The text is what a
// report carries, so renaming a constant alone leaves the reports unchanged.
struct AdPos {
  static constexpr const char* adAtkUp = "adAtkUp";
  static constexpr const char* adCritRateUp = "adCritRateUp";
  static constexpr const char* adHpUp = "adHpUp";
  static constexpr const char* adWeaponTrial = "adWeaponTrial";
  static constexpr const char* adSignInExtraReward = "adSignInExtraReward";
  static constexpr const char* adOfflineAcc = "adOfflineAcc";
  static constexpr const char* adOfflineDouble = "adOfflineDouble";
  static constexpr const char* adRefreshRogueCard = "adRefreshRogueCard";
  static constexpr const char* adExtraRogueCard = "adExtraRogueCard";
  static constexpr const char* adRevive = "adRevive";
  static constexpr const char* adVitality = "adVitality";
  // This text and the next stand in GetResMethod and WeaponSource too, so one name can serve as
  // placement, reason for a gain and weapon source.
  static constexpr const char* adS_ClassSuply = "adS_ClassSuply";
  static constexpr const char* adA_ClassSuply = "adA_ClassSuply";
  // The number is only part of the name and sets no amount. The same holds for the adGeneUp names
  // below.
  static constexpr const char* adShop2000Coin = "adShop2000Coin";
  static constexpr const char* adGeneUp6666coin = "adGeneUp6666coin";
  static constexpr const char* adGeneUp3000coin = "adGeneUp3000coin";
  static constexpr const char* adGeneUp1000coin = "adGeneUp1000coin";
  static constexpr const char* adOneTimeAtkUp = "adOneTimeAtkUp";
  static constexpr const char* adOneTimeCritRateUp = "adOneTimeCritRateUp";
  static constexpr const char* adOneTimeHpUp = "adOneTimeHpUp";
  static constexpr const char* adOneTimeAllBuffUp = "adOneTimeAllBuffUp";
  static constexpr const char* adUpgradePlayerLvAgain = "adUpgradePlayerLvAgain";
  static constexpr const char* adEffectRecoverHp = "adEffectRecoverHp";
  static constexpr const char* adEffectFire = "adEffectFire";
  static constexpr const char* adEffectIce = "adEffectIce";
};

// Reasons for a gain, as SendGetResEvent stores them in GameData::getResMethod.
struct GetResMethod {
  static constexpr const char* signInAdReward = "signInAdReward";
  static constexpr const char* passLevelBossAward = "passLevelBossAward";
  static constexpr const char* offlineReward = "offlineReward";
  static constexpr const char* shopAd = "shopAd";
  static constexpr const char* geneUpAd = "geneUpAd";
  static constexpr const char* gameLevelEnd = "gameLevelEnd";
  static constexpr const char* adS_ClassSuply = "adS_ClassSuply";
  static constexpr const char* adA_ClassSuply = "adA_ClassSuply";
  static constexpr const char* coinS_ClassSuply = "coinS_ClassSuply";
  static constexpr const char* gemA_ClassSuply = "gemA_ClassSuply";
  static constexpr const char* fireIceSuply = "fireIceSuply";
  static constexpr const char* flamethrowerPack = "flamethrowerPack";
  // An exchange has two sides, so this text is in CostResMethod as well: the gems can be reported
  // as a cost and the coins as a gain under one name.
  static constexpr const char* gemToCoin = "gemToCoin";
  static constexpr const char* purchase = "purchase";
  static constexpr const char* dailyMall = "dailyMall";
  static constexpr const char* combine = "combine";
  static constexpr const char* randomSRPack = "randomSRPack";
  static constexpr const char* randomSSRPack = "randomSSRPack";
  // Counted from 0, so the fourth pack is dailyPack3.
  static constexpr const char* dailyPack0 = "dailyPack0";
  static constexpr const char* dailyPack1 = "dailyPack1";
  static constexpr const char* dailyPack2 = "dailyPack2";
  static constexpr const char* dailyPack3 = "dailyPack3";
  static constexpr const char* bigDailyPack = "bigDailyPack";
};

// Reasons for a cost, as SendCostResEvent stores them in GameData::costResMethod. Six of the texts
// are also reasons for a gain; buyNewGene, upGene, evolutGene and buyVitality are found only here.
// The shared ones do not clash, because gains and costs keep their reasons in separate fields.
struct CostResMethod {
  static constexpr const char* buyNewGene = "buyNewGene";
  static constexpr const char* upGene = "upGene";
  static constexpr const char* evolutGene = "evolutGene";
  static constexpr const char* dailyMall = "dailyMall";
  static constexpr const char* coinS_ClassSuply = "coinS_ClassSuply";
  static constexpr const char* gemA_ClassSuply = "gemA_ClassSuply";
  static constexpr const char* fireIceSuply = "fireIceSuply";
  static constexpr const char* gemToCoin = "gemToCoin";
  static constexpr const char* buyVitality = "buyVitality";
  static constexpr const char* combine = "combine";
};

// Sources for SendGetWeaponEvent, which stores them in GameData::getWeaponMethod. Except for
// signIn, each text is also a reason in GetResMethod, so a weapon and the resources gained with it
// can be reported under the same name.
struct WeaponSource {
  static constexpr const char* adS_ClassSuply = "adS_ClassSuply";
  static constexpr const char* adA_ClassSuply = "adA_ClassSuply";
  static constexpr const char* coinS_ClassSuply = "coinS_ClassSuply";
  static constexpr const char* gemA_ClassSuply = "gemA_ClassSuply";
  static constexpr const char* fireIceSuply = "fireIceSuply";
  static constexpr const char* flamethrowerPack = "flamethrowerPack";
  static constexpr const char* dailyMall = "dailyMall";
  static constexpr const char* signIn = "signIn";
  static constexpr const char* randomSRPack = "randomSRPack";
  static constexpr const char* randomSSRPack = "randomSSRPack";
};

// Button names for SendLobbyFunButtonEvent. GameData::lobbyBtnName holds one name at a time, so
// only the last button reported can be read back.
struct FuncBtnName {
  static constexpr const char* btnAtkUp = "btnAtkUp";
  static constexpr const char* btnCritUp = "btnCritUp";
  static constexpr const char* btnHpUp = "btnHpUp";
  static constexpr const char* btnSetting = "btnSetting";
  static constexpr const char* btnSignIn = "btnSignIn";
  static constexpr const char* btnSignInDay = "btnSignInDay";
  static constexpr const char* btnAcheivment = "btnAcheivment";
};

}  // namespace game

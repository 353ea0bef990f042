// The player's profile: what the server holds for the account, what the device keeps, and the run's own values.
#pragma once

#include "engine/core/local_store.h"
#include "game/common.h"
#include "game/data/profile/inventory.h"
#include "game/data/profile/store_keys.h"
#include "game/data/tables/level_tables.h"
#include "game/data/tables/shop_tables.h"
#include "game/online/server_models.h"

namespace game {

// The kinds of row in the Ads table.
namespace ad_kind {
inline constexpr int kGold = 1;
inline constexpr int kDiamond = 2;
inline constexpr int kCheapFullReroll = 6;
inline constexpr int kCheapValueReroll = 7;
inline constexpr int kAttack = 9;
inline constexpr int kCrit = 10;
inline constexpr int kHealth = 11;
}  // namespace ad_kind

class UserData : public Component {
 public:
  // The weapon that every account begins with.
  static constexpr int kStarterWeapon = 1;

  static UserData& instance() { return Require(instance_, "the profile"); }
  static bool Exists() { return static_cast<bool>(instance_); }

  // The text keys of the local store. Reading a missing key creates it as "0".
  static std::string GetData(std::string_view key);
  static void SetData(std::string_view key, std::string_view value);
  static int GetNumber(std::string_view key);
  static void SetNumber(std::string_view key, int value);

  // The server's balances. Setting one sends the difference; it reads as before until the server has answered.
  static int Gold();
  static void SetGold(int gold);
  static int Diamond();
  static void SetDiamond(int diamond);

  static int AdCount() { return GetNumber(store_key::kAdCount); }
  static void SetAdCount(int count) { SetNumber(store_key::kAdCount, count); }
  static int DayAdCount() { return GetNumber(store_key::kDayAdCount); }
  static void SetDayAdCount(int count) { SetNumber(store_key::kDayAdCount, count); }
  // The last row of that ad_kind, or null.
  static const Ads* GetAds(int type);

  static void AddObj(const std::string& id, int count);
  static void SetLevelTypeAndID(int type, int id);

  // Writes what the device keeps.
  void SaveData() const;
  void RefreshLevelData();
  // Keeps the longer of the battle's time and the level's record, and resets the battle clock.
  void SetLevelTime();
  // Keeps the run that has just ended, if it is the longest yet.
  void SetBestResult(int time);

  void SetPlayerWeapon(WeaponData weapons);
  void LimitWeapon();
  // After a battle: back from a trial weapon to the one chosen in the library.
  void RefreshUseWeaponId();
  void AddWeaponKillEnemy(int count);

  // Filled by the server's replies.
  WeaponData PlayerWeapon;
  WeaponMaterialData PlayerWeaponMaterial;
  TalentData PlayerProperty;
  game::SignInData SignInData;
  GameLevelServerData m_GameLevelServerData;
  std::vector<ServerGetRankModel> m_RankList;
  ServerGetRankModel m_MyRankData;
  std::vector<MessageServerMail> m_MessageServerMailList;

  // Kept on the device.
  bool AgreePrivacy = false;
  std::vector<bool> m_ShowedGuide = std::vector<bool>(4, false);
  int m_GameDiffiLevel = 0;
  BestResult BestResultData;
  TaskData PlayerTask;
  int m_GameLevelTpye = 0;
  int m_GameLevelId = 0;

  // For this run only.
  int m_GameTime = 0;  // the battle clock, in seconds
  const GameLevelData* m_CurrentLevelData = nullptr;
  const GameLevelData& CurrentLevel() const { return Require(m_CurrentLevelData, "the level's row"); }
  std::string m_LevelTimeKey;
  float PlayerBossHpValue = 0;
  std::vector<Ref<Node>> m_PanelPosList;  // the lobby's pages
  float m_UIWith = 0;                     // the width of one
  std::string m_LocVipBool = "False";
  int m_Loc6Bool = 0;
  bool IsAdCallBack = false;  // a video has paid out; the next frame with a network announces it

  static constexpr std::array<const char*, 21> m_SceneNameList = {
      "main_0", "main_1", "main_2", "main_3", "main_4", "main_5", "main_7", "main_8", "main_9",  "main_10", "main_0",
      "main_1", "main_2", "main_3", "main_4", "main_5", "main_7", "main_8", "main_9", "main_10", "main_6"};

 private:
  void OnCreate() override;
  void OnFrame() override;
  void OnPause(bool paused) override;

  void InitServerData();
  void Restore();
  void SetTalentQuali();
  static void RefreshAd();
  static void ResetDailyAwards();
  void OnNetworkBack();

  static inline Ref<UserData> instance_;
  bool isNetwork = true;
};

}  // namespace game

// Reports of what the player does. None leaves the device: each only leaves its values in GameData.
#pragma once

#include "game/common.h"
#include "game/online/report_names.h"

namespace game {

// Declared only, since this header holds no more than a Ref to it.
class EnemyObj;

// All its fields are static, so there is one set of values, and each stays until something
// overwrites it. A new battle clears its own figures but leaves names, ids and reasons from
// earlier reports.
class GameData {
 public:
  static void Init();
  // At the start of each battle.
  static void ResetGameLevelData();

  static inline std::string adType = kRewardedVideo;
  static inline std::string adPos;
  static inline std::string userRegister;
  // Battles started over all runs of the game, not just this one.
  static inline int levelTimes = 0;
  static inline int result = 0;
  static inline int killNum = 0;
  static inline Ref<EnemyObj> lastAtkEnemy;
  static inline int goldNum = 0;
  static inline int diaNum = 0;
  static inline int transTimes = 0;
  static inline int rogueRefreshTimes = 0;
  // A weapon just gained or the one equipped when a battle ended, whichever was reported last.
  static inline int weaponId = 0;
  static inline int geneId = 0;
  static inline std::string geneUpType;
  static inline std::string getWeaponMethod;
  static inline std::string getGeneMethod;
  static inline std::string getResMethod;
  static inline std::string costResMethod;
  static inline std::string lobbyBtnName;
  // Shared by gains and costs. The reason goes to getResMethod or costResMethod, and the other of
  // the two keeps its older text.
  static inline int resType = 0;
  static inline int resNum = 0;
  static inline int itemId = 0;
};

class ReportCore : public Component {
 public:
  // Valid only once OnCreate has set instance_.
  static ReportCore& Instance() { return *instance_; }

  void Init() {}
  void SendAdButtonShowEvent(std::string_view ad_type, std::string_view ad_pos);
  void SendAdButtonClickEvent(std::string_view ad_type, std::string_view ad_pos);
  // Empty, as the start of a battle is recorded by GameData::ResetGameLevelData.
  void SendGameLevelStartEvent() {}
  void SendGameLevelEndEvent();
  void SendGetWeaponEvent(int weapon_id, std::string_view source);
  void SendGetGeneEvent(int gene_id, std::string_view method);
  void SendLobbyFunButtonEvent(std::string_view button_name);
  void SendGetResEvent(int type, int amount, std::string_view reason);
  void SendCostResEvent(int type, int amount, std::string_view reason, int item_id);

 private:
  void OnCreate() override;

  static inline Ref<ReportCore> instance_;
};

}  // namespace game

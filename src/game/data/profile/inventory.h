// The plain records of what the player owns and has achieved.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <unordered_map>
#include <vector>

#include "game/common.h"
#include "game/data/fields.h"
#include "game/data/tables/weapon_tables.h"

namespace game {

// The item identifiers that the game knows by heart; every other one names a weapon.
namespace item_id {
inline constexpr char kGold[] = "10001";
inline constexpr char kDiamond[] = "20001";
inline constexpr char kEnergy[] = "30001";
inline constexpr char kLowMaterial[] = "10002";
inline constexpr char kMiddleMaterial[] = "20002";
inline constexpr char kHighMaterial[] = "30002";
}  // namespace item_id

namespace grade {
inline constexpr int kR = 3;
inline constexpr int kSr = 4;
inline constexpr int kSsr = 5;
inline constexpr int kUr = 6;
}  // namespace grade

// The first place of each id in a list of ids, for a list that a reply may make long and that is asked of once for
// each of many items: the places are found in one pass, and a list that has grown at its end is read from where the
// pass stopped. A record's copy starts afresh, as does a list that is no longer the one that was read.
class FirstPlaces {
 public:
  FirstPlaces() = default;
  FirstPlaces(const FirstPlaces& /*other*/) {}
  FirstPlaces& operator=(const FirstPlaces& /*other*/) {
    Forget();
    return *this;
  }

  std::optional<int> Of(const std::vector<int>& ids, int id) const;

 private:
  void Forget() const;

  mutable const int* read_ = nullptr;  // The list's elements as they were read.
  mutable size_t count_ = 0;           // How many of them.
  mutable std::unordered_map<int, int> first_;
};

struct WeaponInfo {
  int Id = 0;
  int Level = 0;
  int Grade = 0;
  int KillEnemyCount = 0;  // banked towards the next level

  JSON_FIELDS(Id, Level, Grade, KillEnemyCount)
};

// Each list grows at its end, and is replaced only with its record.
struct WeaponData {
  std::vector<int> WeaponIdList;           // in the order received
  std::vector<int> UseWeaponList;          // [0] is the equipped weapon
  std::vector<WeaponInfo> WeaponInfoList;  // parallel to WeaponIdList

  // Gives a fresh WeaponInfo to every owned weapon that has none.
  void Init();
  // On this device only; LoadDataControl grants through the server.
  void AddWeapon(int id);

  bool Owns(int id) const;
  int EquippedId() const { return At(UseWeaponList, 0); }
  // Null when the weapon is not owned. Good until the next weapon is added.
  WeaponInfo* FindInfo(int id);
  // A weapon that is not owned is a fault.
  WeaponInfo& Info(int id);

  JSON_FIELDS(WeaponIdList, UseWeaponList, WeaponInfoList)

  FirstPlaces places;  // Of WeaponIdList.
};

// As WeaponData's lists.
struct WeaponMaterialData {
  std::vector<int> WeaponMaterialIdList;
  std::vector<int> WeaponMaterialCountList;  // parallel

  int CountOf(int id) const;
  // Lists the material first if need be. `count` may be negative.
  void Add(int id, int count);

  JSON_FIELDS(WeaponMaterialIdList, WeaponMaterialCountList)

  FirstPlaces places;  // Of WeaponMaterialIdList.
};

// One item as the server's backpack calls carry it.
struct BackPackData {
  int typeId = 0;
  int level = 0;
  int quality = 0;
  int count = 0;
  int exp = 0;

  JSON_FIELDS(typeId, level, quality, count, exp)
};

// One item attached to a mail or a gift.
struct TableEquipData {
  std::string Type;  // item identifier
  std::string Count;
};

struct TalentData {
  // These three come from the server.
  int OpenCount = 0;
  std::vector<int> TalentIdList;
  std::vector<int> TalentIndexList;  // levels
  // These three live on the device.
  std::vector<bool> IsChange;         // the slots' locks
  std::vector<bool> TalentQualiList;  // which slots may be opened
  int LockTalentCount = 0;

  JSON_FIELDS(OpenCount, TalentIdList, TalentIndexList, IsChange, TalentQualiList, LockTalentCount)
};

struct TaskData {
  uint32_t KillEnemyCount = 0;
  int PassLevelMax = 0;
  std::vector<int> LastShowTask;
  std::map<std::string, int> TaskDic;

  JSON_FIELDS(KillEnemyCount, PassLevelMax, LastShowTask, TaskDic)
};

struct SignInData {
  std::string SignInDate = "01/01/0001 00:00:00";  // never set; part of the save format
  int SignInDays = 0;
  std::optional<std::string> IsSignIn;  // "True" once today's reward is taken

  JSON_FIELDS(SignInDate, SignInDays, IsSignIn)
};

// The longest endless run on this device.
struct BestResult {
  std::optional<std::string> m_UserName;
  int m_BestTime = 0;
  std::optional<Weapon> m_BestUseWeapon;
  std::optional<WeaponInfo> m_BestUseWeaponinfo;
  std::vector<int> m_RogueIdList;
  std::vector<int> m_RogueLevelList;

  JSON_FIELDS(m_UserName, m_BestTime, m_BestUseWeapon, m_BestUseWeaponinfo, m_RogueIdList, m_RogueLevelList)
};

struct GameLevelServerData {
  int GameLevel1 = 0;  // progress in the normal mode
  int GameLevel2 = 0;  // in the difficult mode
};

}  // namespace game

// The hero's stats for one battle. The rest of the game reads the Current values and changes them through the setters.
#pragma once

#include "game/common.h"

namespace game {

class EnemyObj;
struct Player;
struct Weapon;

class PlayerData {
 public:
  // Below this share of life the low-health cards act.
  static constexpr float kLowHealth = 0.3f;

  // Builds every stat anew from the tables, the talents and the active video buffs.
  static void RefreshPlayerProperty();

  static inline const Player* PlayerSet = nullptr;
  static inline const Weapon* CurrentUseWeapon = nullptr;
  static inline bool RefeshProperty = true;  // The next player to start has yet to take its weapon's abilities.
  static inline bool IsTryWeapon = false;

  // The enemies within the look range. BattleUtil sorts them, nearest first, in every battle frame.
  static inline std::vector<Ref<EnemyObj>> EnemyTagetList;
  static inline float PlayerLookRange = 0;
  static void SetEnemyTagetList();

  static inline int PlayerLevel = 0;
  static inline int PlayerExp = 0;
  static inline int PlayerExpMax = 0;
  static inline float ExpValue = 0;
  // Adds; so do SetCurrentHp, SetCurrentAmmoCount, SetCurrentAngry and every SetAdd.
  static void SetCurrentExp(int gain);
  static void SetAddExp(float bonus) { ExpValue += bonus; }
  static void ChangeExpMax(int need) { PlayerExpMax = need; }

  static inline int BaseHp = 0;
  static inline float AddHp = 0;
  static inline int MaxHp = 0;
  static inline float CurrentHp = 0;
  static inline float PlayerHpValue = 1;
  static void SetCurrentHp(int change);
  static void SetHpAdd(float bonus);
  static void SetMaxHp();

  static inline int BaseAtk = 0;
  static inline float AddAtk = 0;
  static inline float HpAddAtkValue = 0;
  static inline int CurrentAtk = 0;
  static void SetAddAtkValue(float bonus);
  static void SetHpAddAtkValue(float bonus) { HpAddAtkValue = bonus; }
  static void SetCurrentAtk();

  // Seconds between attacks.
  static inline float BaseSpeedAtk = 0;
  static inline float AddSpeedAtk = 0;
  static inline float HpAddAtkSpeedValue = 0;
  static inline float CurrentSpeedAtk = 0;
  static void SetAddSpeedAtk(float bonus);
  static void SetHpAddSpeedAtkValue(float bonus) { HpAddAtkSpeedValue = bonus; }
  static void SetCurrentAtkSpeed();

  static inline float BaseAtkRange = 0;
  static inline float AddAtkRange = 0;
  static inline float AtkRangeValue = 1;
  static inline float CurrentAtkRange = 0;
  static void SetAtkRange(float bonus);

  static inline float BaseMoveSpeed = 0;
  static inline float AddMoveSpeed = 0;
  static inline float HpAddMoveSpeedValue = 0;
  static inline float CurrentMoveSpeed = 0;
  static void SetAddMoveSpeed(float bonus);
  static void SetHpAddMoveSpeed(float bonus) { HpAddMoveSpeedValue = bonus; }
  static void SetCurrentMoveSpeed();

  static inline float BaseCrit = 0;
  static inline float CurrentCrit = 0;
  static void SetCrit(float bonus) { CurrentCrit += bonus; }

  static inline float BaseCritAtk = 0;
  static inline float AddCritAtk = 0;
  static inline float HpAddCritAtk = 0;
  static inline float CurrentCritAtk = 0;
  static void SetAddCritAtk(float bonus);
  static void SetHpAddCritAtk(float bonus);

  static inline bool IsInfiniteAmmo = false;
  static inline int BaseAmmoCount = 0;
  static inline float m_AddAmmoRatio = 0;
  static inline int AddAmmoCount = 0;
  static inline int m_AddAmmoCountint = 0;
  static inline int AllAmmoCount = 0;
  static inline int CurrentAmmoCount = 0;
  static void SetAddAmmo(float fraction);
  static void SetAddAmmo(int rounds);
  static void SetCurrentAmmoCount(int change);

  static inline float BaseReload = 0;
  static inline float AddReload = 0;
  static inline float CurrentReload = 0;
  static void SetAddReload(float seconds_saved);

  static inline int AngryMax = 0;
  static inline float CurrentAngry = 0;
  static inline float BaseAngrySpeed = 0;
  static inline float AddAngrySpeed = 0;
  static inline float CurrentAngrySpeed = 0;
  static inline float AngrySlider = 0;
  static void SetCurrentAngry(float change);
  static void SetAddAngrySpeed(float bonus);
  static void SetAngrySlider();

  // Cards write these directly.
  static inline int AtkSplitCount = 0;
  static inline int AtkPenetrateCount = 1;
  static inline int BurstAtkCount = 1;
  static inline float AtkSpike = 0;  // Percent.
  static inline float Dodge = 0;     // Percent.
  static inline float EnemyPercentageAtk = 0;
  static inline float ReduceHurtValue = 0;
  static inline int ReduceHurtCount = 0;
  static inline float DizValue = 0;
  static inline float ReduceEnemyMoveSpeed = 0;
  static inline float SuckHp = 0;
  static inline bool HasSkillFire = false;
  static inline bool HasSkillIce = false;

 private:
  static void SetCurrentRange();
  static void SetCurrentCritAtk();
  static void SetCurrentReloadTime();
  static void ResetCardValues();
};

}  // namespace game

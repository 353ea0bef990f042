// What the cards of this battle have changed. RogueManager is all four groups, and everyone reads them through it.
//
// A field that points at a card is set while that card is held. Damage values are fractions of the hero's attack, or
// bonuses as fractions, unless they are whole numbers.
#pragma once

#include "game/common.h"

namespace game {

class HellMineController;
struct RougueLike;

// Read by the hero and its stats.
struct PlayerModifiers {
  static inline float AddBoxRangeValue = 0;    // Added to the pickup radius.
  static inline float m_AngryReduceValue = 0;  // The gauge's change a second in rage; 0 leaves it to the table.
  static inline float HpAddAtk = 0;            // This and the next two: the bonus for each percent of life missing.
  static inline float HpAtkSpeed = 0;
  static inline float HpMoveSpeed = 0;
  static inline float m_RecoverHp = 0;  // A heal that the hero's next second pays.
  static inline bool invincible = false;
  static inline Ref<Node> invincibleFx;
  static inline int m_LastAtkCount = 0;  // Shots in the last bullet's ring.

 protected:
  static void Reset();
};

// Read by the enemies' damage and death.
struct EnemyModifiers {
  static inline const RougueLike* m_HellGunRogue = nullptr;  // Killed enemies explode.
  static inline float m_BoomAtk = 0;

  static inline const RougueLike* m_PoisoningRogue = nullptr;  // Blasts and fireballs ignite.
  static inline float m_PoisoningAtk = 0;
  static inline float poisoningMul = 0;

  static inline const RougueLike* m_AbsorbAddFireRogue = nullptr;  // The beacon's blast ignites.
  static inline float m_AbsorbAddFireAtk = 0;
  static inline const RougueLike* m_AbsorbAddAtkRogue = nullptr;  // Lured enemies take more damage.
  static inline float m_AbsorbAddAtk = 0;

  static inline bool m_IsHaveCollector = false;  // A hit finishes off an enemy at or below this share of its life.
  static inline float m_CollectorHpValue = 0;

  static inline const RougueLike* m_EasyDie = nullptr;  // Stunned enemies take more damage.
  static inline float m_EasyDieValue = 0;
  static inline const RougueLike* m_BallDizRouge = nullptr;  // The ball may stun.
  static inline float repelAddPer = 0;

 protected:
  static void Reset();
};

// Read by the summons, each of which acts only while its card is set.
struct SummonModifiers {
  static inline const RougueLike* m_HellfireRogueData = nullptr;
  static inline float m_HellFireAtk = 0;
  static inline const RougueLike* m_TimeHellFireRogue = nullptr;  // The ground burns on.
  static inline float m_TimeHellFireAtk = 0;
  static inline const RougueLike* m_LastHellFrieRogue = nullptr;  // A burning enemy may call down another fireball.
  static inline float m_AginHellFrie = 0;                         // Percent.
  static inline int m_LastHellFrieRogueCount = 0;

  static inline const RougueLike* m_BackPackRogueData = nullptr;
  static inline float m_BackpackAtk = 0;
  static inline float m_AddBackAtk = 0;
  static inline float m_BackpackCd = 0;
  static inline float m_BackStartCd = 0;
  static inline int m_BackpackNum = 1;
  static inline int m_AddRotCount = 0;
  static inline float m_AddRotSpeed = 0;

  static inline const RougueLike* m_HellMineRogueData = nullptr;
  static inline int m_HelMineAtk = 0;
  static inline float m_HelMineCd = 0;
  static inline float m_HelMineStartCd = 0;
  static inline float m_HelMineVertigoDurPlus = 0;
  static inline Ref<HellMineController> m_HellMineController;
  static inline int m_KillEnemyCount = 0;  // Kills since one last hurried a mine.

  static inline const RougueLike* m_BulletsBotRogue = nullptr;  // The drone.
  static inline int m_BulletsBotAtk = 0;
  static inline float m_BulletsBotAtkValue = 0;
  static inline float m_AddBulletsBotAtkSpeed = 0;  // Seconds between its shots.
  static inline float m_AddBulletsBotAtkSpeedStart = 0;
  static inline float m_AddBulletsBotAtkSpeedValue = 0;
  static inline const RougueLike* m_GetBulletsRogue = nullptr;  // The hero's hits add a share of the drone's damage.

  static inline const RougueLike* m_StrafingRogueData = nullptr;
  static inline int m_BulletsStrafingAtk = 0;
  static inline float m_BulletsStrafingAtkValue = 0;
  static inline float m_BulletsStrafingCd = 0;
  static inline float m_BulletsStrafingStartCd = 0;
  static inline float m_BulletsAddRange = 0;  // A factor.
  static inline const RougueLike* m_BulletsReduceEnemyMoveSpeedRogue = nullptr;
  static inline float m_BulletsReduceEnemyMoveSpeedValue = 0;

  static inline const RougueLike* m_AuroraHulkRogue = nullptr;  // The lightning strikes.
  static inline int m_AuroraHulkCount = 0;
  static inline const RougueLike* m_AddAmmoRogue = nullptr;  // Every m_AddAmmoValue strikes refill the magazine.
  static inline float m_AddAmmoValue = 0;
  static inline int m_CreateAuroraHulkCount = 0;

  static inline const RougueLike* m_BallRogue = nullptr;
  static inline float m_AtkValue = 0;
  static inline float m_AddBallAtk = 0;
  static inline float m_BallTimeCd = 0;
  static inline float m_BallTimeStartCd = 0;

  static inline const RougueLike* m_AuroraHulkBeaconRogue = nullptr;
  static inline float m_BeaconCd = 0;
  static inline float m_BeaconStartCd = 0;
  static inline float m_AddBeaconRange = 0;
  static inline float m_AddBeaconTime = 0;

  static inline float m_ReduceAllCd = 0;
  static inline float m_CreateMedkitValue = 0;  // Percent.
  static inline float m_AddHpMedkitVlaue = 1;

  static inline float lightningRadius = 0;  // The chain hammer's bolt.
  static inline float lightningRadiusMul = 1;
  static inline float lightningProbability = 0;  // Percent.

 protected:
  static void Reset();
};

// Read by the special weapons and their projectiles. Chances are in percent.
struct WeaponModifiers {
  static inline float shotgunIgnitePr = 0;
  static inline float shotgunFragilePr = 0;
  static inline float shotgunInstantKillPrForFragile = 0;
  static inline float weaponVertigoPr = 0;
  static inline float weaponBedevilPr = 0;
  static inline float weaponNegBuffInstantDiePr = 0;

  static inline float weaponFrostPr = 0;
  static inline float weaponFrostAddAtk = 0;
  static inline float weaponFrostFreezePr = 0;
  static inline float weaponFreezeInstantDiePr = 0;

  static inline float weaponCursePr = 0;
  static inline float weaponCurseAddAtkPer = 0;

  static inline float flowAddVertigoTime = 0;
  static inline float flowAddAtk = 0;
  static inline int flowKillNum = 0;  // Kills by one bullet for each heal; 0 is no heal.
  static inline float flowRecoverHpPercent = 0;

  static inline float weaponBlackHoleAddAtkPer = 0;
  static inline bool canBlackHoleExplode = false;

  static inline int weaponAddLightningChainNum = 0;
  static inline float weaponAddLightningChainAtk = 0;
  static inline float weaponRangeLightningChainPr = 0;
  static inline float weaponRangeLightningChainAtk = 0;

  static inline float reduceRailGunShellWaitTime = 0;
  static inline float addRailGunShellAtkRange = 0;

  static inline float acidAddAtk = 0;
  static inline bool canAcidSlowDown = false;
  static inline float acidAddRange = 0;
  static inline float acidAddAtkSpe = 0;

  static inline float miniStarExplodeAtkMul = 0;  // 0 is no explosion.
  static inline float miniStarAddRangeMul = 0;

  static inline float evoKillNumReduceMul = 0;  // Cut from the period of a weapon's kill cards.
  static inline float weakBulletAddPr = 0;      // A fraction, cut from the odd gun's chance of a weak kind.
  static inline bool canSwordAtk4 = false;
  static inline bool canEnterRotateMode = false;

 protected:
  static void Reset();
};

}  // namespace game

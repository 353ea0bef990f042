/*
 * Puts every card modifier back to the value it is declared with, one Reset for each group. The
 * fields are static and outlive a battle, so a card's effect would otherwise carry over into the
 * next. A field added to the header needs a place here too: in a Clear call if it starts at zero,
 * or in an assignment of its own if it does not.
 */
#include "game/battle/roguelike/cards/card_modifiers.h"

namespace game {
namespace {

// Folds over the arguments, so one call can mix types. Each field gets its type's empty value: 0,
// false, a null pointer or an empty Ref.
template <class... Fields>
void Clear(Fields&... fields) {
  ((fields = Fields{}), ...);
}

}  // namespace

void PlayerModifiers::Reset() {
  Clear(AddBoxRangeValue, m_AngryReduceValue, HpAddAtk, HpAtkSpeed, HpMoveSpeed, m_RecoverHp, invincible, invincibleFx,
        m_LastAtkCount);
}

void EnemyModifiers::Reset() {
  // The card pointers go back to null, which is how their readers see that a card is not held. The
  // values go with them, so a card taken later does not build on old numbers.
  Clear(m_HellGunRogue, m_BoomAtk);
  Clear(m_PoisoningRogue, m_PoisoningAtk, poisoningMul);
  Clear(m_AbsorbAddFireRogue, m_AbsorbAddFireAtk, m_AbsorbAddAtkRogue, m_AbsorbAddAtk);
  Clear(m_IsHaveCollector, m_CollectorHpValue);
  Clear(m_EasyDie, m_EasyDieValue, m_BallDizRouge, repelAddPer);
}

void SummonModifiers::Reset() {
  Clear(m_HellfireRogueData, m_HellFireAtk, m_TimeHellFireRogue, m_TimeHellFireAtk, m_LastHellFrieRogue, m_AginHellFrie,
        m_LastHellFrieRogueCount);
  Clear(m_BackPackRogueData, m_BackpackAtk, m_AddBackAtk, m_BackpackCd, m_BackStartCd, m_AddRotCount, m_AddRotSpeed);
  // Declared as 1, so it is assigned by hand, since Clear would leave 0. The same holds for
  // m_AddHpMedkitVlaue and lightningRadiusMul below.
  m_BackpackNum = 1;
  Clear(m_HellMineRogueData, m_HelMineAtk, m_HelMineCd, m_HelMineStartCd, m_HelMineVertigoDurPlus, m_HellMineController,
        m_KillEnemyCount);
  Clear(m_BulletsBotRogue, m_BulletsBotAtk, m_BulletsBotAtkValue, m_AddBulletsBotAtkSpeed, m_AddBulletsBotAtkSpeedStart,
        m_AddBulletsBotAtkSpeedValue, m_GetBulletsRogue);
  Clear(m_StrafingRogueData, m_BulletsStrafingAtk, m_BulletsStrafingAtkValue, m_BulletsStrafingCd,
        m_BulletsStrafingStartCd, m_BulletsAddRange, m_BulletsReduceEnemyMoveSpeedRogue,
        m_BulletsReduceEnemyMoveSpeedValue);
  Clear(m_AuroraHulkRogue, m_AuroraHulkCount, m_AddAmmoRogue, m_AddAmmoValue, m_CreateAuroraHulkCount);
  Clear(m_BallRogue, m_AtkValue, m_AddBallAtk, m_BallTimeCd, m_BallTimeStartCd);
  Clear(m_AuroraHulkBeaconRogue, m_BeaconCd, m_BeaconStartCd, m_AddBeaconRange, m_AddBeaconTime);
  Clear(m_ReduceAllCd, m_CreateMedkitValue);
  m_AddHpMedkitVlaue = 1;
  Clear(lightningRadius, lightningProbability);
  lightningRadiusMul = 1;
}

void WeaponModifiers::Reset() {
  Clear(shotgunIgnitePr, shotgunFragilePr, shotgunInstantKillPrForFragile, weaponVertigoPr, weaponBedevilPr,
        weaponNegBuffInstantDiePr);
  Clear(weaponFrostPr, weaponFrostAddAtk, weaponFrostFreezePr, weaponFreezeInstantDiePr);
  Clear(weaponCursePr, weaponCurseAddAtkPer);
  // A flowKillNum of 0 also switches the heal off, so no separate flag has to be reset.
  Clear(flowAddVertigoTime, flowAddAtk, flowKillNum, flowRecoverHpPercent);
  Clear(weaponBlackHoleAddAtkPer, canBlackHoleExplode);
  Clear(weaponAddLightningChainNum, weaponAddLightningChainAtk, weaponRangeLightningChainPr,
        weaponRangeLightningChainAtk);
  Clear(reduceRailGunShellWaitTime, addRailGunShellAtkRange);
  Clear(acidAddAtk, canAcidSlowDown, acidAddRange, acidAddAtkSpe);
  Clear(miniStarExplodeAtkMul, miniStarAddRangeMul);
  Clear(evoKillNumReduceMul, weakBulletAddPr, canSwordAtk4, canEnterRotateMode);
}

}  // namespace game

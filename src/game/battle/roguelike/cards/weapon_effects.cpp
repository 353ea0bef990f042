// The effect codes of the special weapons. Most read the card's first slot, whichever slot is running.
#include "game/battle/player/player_controller.h"
#include "game/battle/player/player_ctrl.h"
#include "game/battle/player/player_data.h"
#include "game/battle/roguelike/cards/card_slot.h"
#include "game/battle/roguelike/cards/effect_codes.h"
#include "game/battle/roguelike/cards/rogue_manager.h"
#include "game/battle/roguelike/summons/lightning.h"
#include "game/battle/roguelike/summons/summons.h"
#include "game/framework/msger.h"

namespace game {
namespace {

using Cards = RogueManager;

// Always reads slot 0, so an effect that runs from another slot of the same card still gets the
// first slot's number.
float First(const CardSlot& slot) { return slot.RepeatOf(0); }

// Fire.

void SetShotgunIgnite(const CardSlot& slot) { Cards::shotgunIgnitePr = First(slot); }
// Reads the running slot, unlike its neighbours, and adds to the chance through Undoable where
// SetShotgunIgnite overwrites it.
void ChangeShotgunIgnitePr(const CardSlot& slot) { Cards::shotgunIgnitePr += slot.Undoable(slot.Repeat()); }
// Multipliers are stored as fractions, so 150 becomes 1.5, while the chances around it stay in
// percentage points.
void SetShotgunIgniteMul(const CardSlot& slot) { Cards::poisoningMul = First(slot) / 100; }
void SetshotgunFragilePr(const CardSlot& slot) { Cards::shotgunFragilePr = First(slot); }
void SetShotgunInstantKillPr(const CardSlot& slot) { Cards::shotgunInstantKillPrForFragile = First(slot); }

// Frost.

void SetWeaponFrostPr(const CardSlot& slot) { Cards::weaponFrostPr = First(slot); }
// Adds to the chance that SetWeaponFrostPr assigns, so the order matters: an assignment that comes
// later wipes out what was added here.
void AddWeaponFrostPr(const CardSlot& slot) { Cards::weaponFrostPr += slot.Undoable(First(slot)); }
void SetWeaponFrostAddAtk(const CardSlot& slot) { Cards::weaponFrostAddAtk = First(slot) / 100; }
void SetWeaponFrostFreezePr(const CardSlot& slot) { Cards::weaponFrostFreezePr = First(slot); }
void SetWeaponFreezeInstantDiePr(const CardSlot& slot) { Cards::weaponFreezeInstantDiePr = First(slot); }

// Curses and other afflictions.

void SetWeaponCursePr(const CardSlot& slot) { Cards::weaponCursePr = First(slot); }
void AddWeaponCursePr(const CardSlot& slot) { Cards::weaponCursePr += First(slot); }
// Differs from AddWeaponCursePr only in passing the amount through Undoable. The same holds for
// the Bedevil pair below.
void AddWeaponCursePrInAngry(const CardSlot& slot) { Cards::weaponCursePr += slot.Undoable(First(slot)); }
void SetWeaponCurseAddAtkPer(const CardSlot& slot) { Cards::weaponCurseAddAtkPer += First(slot) / 100; }
// Adds despite its name, so repeated applications build up. That is why AddWeaponBedevilPr can
// simply forward to it, and codes 109 and 121 have the same effect.
void SetWeaponBedevilPr(const CardSlot& slot) { Cards::weaponBedevilPr += First(slot); }
void AddWeaponBedevilPr(const CardSlot& slot) { SetWeaponBedevilPr(slot); }
void AddWeaponBedevilPrInAngry(const CardSlot& slot) { Cards::weaponBedevilPr += slot.Undoable(First(slot)); }
void SetWeaponVertigoPr(const CardSlot& slot) { Cards::weaponVertigoPr = First(slot); }
void SetWeaponNegBuffInstantDiePr(const CardSlot& slot) { Cards::weaponNegBuffInstantDiePr = First(slot); }

// The evolution gun.

void SetEvoKillNumReduce(const CardSlot& slot) { Cards::evoKillNumReduceMul = First(slot) / 100; }

void SetEvoInfiniteBullet(const CardSlot& /*slot*/) {
  // The magazine is filled and the flag set before the broadcast, so that listeners who read the
  // ammunition find the new state.
  PlayerData::SetCurrentAmmoCount(PlayerData::AllAmmoCount);
  PlayerData::IsInfiniteAmmo = true;
  Msger::Broadcast(msg::kRefreshpinfo);
}

// The flow gun.

void SetFlowAddVertigo(const CardSlot& slot) { Cards::flowAddVertigoTime = First(slot); }
void SetFlowAddAtk(const CardSlot& slot) { Cards::flowAddAtk = First(slot) / 100; }

void SetFlowRecoverHp(const CardSlot& slot) {
  // Two slots work together: the first gives a number of kills, cut to a whole number, the second
  // the share of life. Values of 10 and 5 are stored as 10 and 0.05.
  Cards::flowKillNum = Trunc(First(slot));
  Cards::flowRecoverHpPercent = slot.RepeatOf(1) / 100;
}

// The star shotgun.

void SetWeaponBlackHoleAddAtkPer(const CardSlot& slot) { Cards::weaponBlackHoleAddAtkPer = First(slot) / 100; }
void SetBlackHoleExplode(const CardSlot& /*slot*/) { Cards::canBlackHoleExplode = true; }

void SetInvincible(const CardSlot& slot) {
  // Runs both when the effect is applied and when it is taken back, so the flag simply follows
  // slot.apply.
  Cards::invincible = slot.apply;
  // The visual effect is spawned on the first application and then kept; later changes only switch
  // it on and off.
  if (slot.apply && !Cards::invincibleFx) {
    Cards::invincibleFx = SpawnTemplate("fx_weapon2_4_invincible", &PlayerCtrl::playcontarl_->node());
    Cards::invincibleFx->SetLocalPosition(Vec3(0));
  }
  // The test is needed for a removal with no application before it, when nothing has been spawned.
  if (Cards::invincibleFx) Cards::invincibleFx->SetActive(slot.apply);
}

// The chain hammer.

void SetHammerLightningPro(const CardSlot& slot) { Cards::lightningProbability += slot.Undoable(slot.Repeat()); }
// The added 1 makes this a factor on the card's radius: a Repeat of 50 gives 1.5. A second
// application replaces the factor.
void SetHammerLightningRadiusMul(const CardSlot& slot) { Cards::lightningRadiusMul = slot.Repeat() * 0.01f + 1; }

// Its three slots hold the chance, the damage and the radius.
void CreateHammerLightning(const CardSlot& slot) {
  // Zero stands for not set yet. The radius is worked out once, with the multiplier of that
  // moment: a third slot of 4 and a multiplier of 1.5 give 6.
  if (Cards::lightningRadius == 0) Cards::lightningRadius = slot.RepeatOf(2) * Cards::lightningRadiusMul;
  // Loaded from the card only while it is 0, so that what SetHammerLightningPro adds afterwards
  // isn't overwritten at the next run.
  if (Cards::lightningProbability == 0) Cards::lightningProbability = First(slot);
  // The chance is in percentage points and rolled anew on every run; at 25 about one run in four
  // sets off a blast. The second slot gives its damage.
  if (Random::Float(0, 100) < Cards::lightningProbability) Lightning::Blast(slot.RepeatOf(1), Cards::lightningRadius);
}

// The lightning gun.

void AddWeaponLightningChainNum(const CardSlot& slot) { Cards::weaponAddLightningChainNum += Trunc(First(slot)); }
void AddWeaponLightningChainAtk(const CardSlot& slot) { Cards::weaponAddLightningChainAtk += First(slot) / 100; }

void SetWeaponRangeLightningChain(const CardSlot& slot) {
  // The chance grows in percentage points and the damage as a fraction: slots of 10 and 50 add 10
  // and 0.5. Both build up over repeated applications.
  Cards::weaponRangeLightningChainPr += First(slot);
  Cards::weaponRangeLightningChainAtk += slot.RepeatOf(1) / 100;
}

// The rail gun and the acid gun.

void ReduceRailGunShellWaitTime(const CardSlot& slot) { Cards::reduceRailGunShellWaitTime += First(slot); }
void AddRailGunShellAtkRange(const CardSlot& slot) { Cards::addRailGunShellAtkRange += First(slot) / 100; }
void SetAcidAddAtk(const CardSlot& slot) { Cards::acidAddAtk += First(slot) / 100; }
// A plain switch that reads nothing from the slot, so applying it again changes nothing.
void SetAcidCanSlowDown(const CardSlot& /*slot*/) { Cards::canAcidSlowDown = true; }
void SetAcidAddRange(const CardSlot& slot) { Cards::acidAddRange += First(slot) / 100; }
void SetAcidAddAtkSpe(const CardSlot& slot) { Cards::acidAddAtkSpe += First(slot) / 100; }

// The rest.

void SetRepelAddPer(const CardSlot& slot) { Cards::repelAddPer = First(slot) / 100; }
void SetSwordAtk4(const CardSlot& /*slot*/) { Cards::canSwordAtk4 = true; }
void SetCanEnterRotateMode(const CardSlot& /*slot*/) { Cards::canEnterRotateMode = true; }
void SetMiniStarExplodeAtk(const CardSlot& slot) { Cards::miniStarExplodeAtkMul += First(slot) / 100; }
void SetMiniStarRange(const CardSlot& slot) { Cards::miniStarAddRangeMul += First(slot) / 100; }
// Stored as a fraction, unlike the other fields here whose names end in Pr: a First value of 5
// adds 0.05.
void SetOddGunWeakBulletAddPr(const CardSlot& slot) { Cards::weakBulletAddPr += First(slot) / 100; }

// Rows pair a code with its function, so the order of the functions above has no bearing on the
// codes. Code 119 has no row.
constexpr auto kEffects = std::to_array<EffectCode>({
    {91, SetWeaponFrostAddAtk},
    {92, SetWeaponFrostFreezePr},
    {93, AddWeaponFrostPr},
    {94, SetWeaponFreezeInstantDiePr},
    {95, SetEvoInfiniteBullet},
    {96, SetEvoKillNumReduce},
    {97, SetFlowAddVertigo},
    {98, SetFlowAddAtk},
    {99, SetFlowRecoverHp},
    {100, SetShotgunIgnite},
    {101, SetWeaponBlackHoleAddAtkPer},
    {102, SetInvincible},
    {103, SetBlackHoleExplode},
    {104, SetShotgunIgniteMul},
    {105, SetshotgunFragilePr},
    {106, ChangeShotgunIgnitePr},
    {107, SetShotgunInstantKillPr},
    {108, SetRepelAddPer},
    {109, SetWeaponBedevilPr},
    {110, SetWeaponCursePr},
    {111, SetWeaponNegBuffInstantDiePr},
    {112, AddWeaponCursePr},
    {113, CreateHammerLightning},
    {114, SetHammerLightningPro},
    {115, SetHammerLightningRadiusMul},
    {116, AddWeaponLightningChainAtk},
    {117, SetWeaponRangeLightningChain},
    {118, SetWeaponVertigoPr},
    {120, AddWeaponBedevilPrInAngry},
    {121, AddWeaponBedevilPr},
    {122, ReduceRailGunShellWaitTime},
    {123, AddRailGunShellAtkRange},
    {124, SetAcidAddAtk},
    {125, SetAcidCanSlowDown},
    {126, SetAcidAddRange},
    {127, SetAcidAddAtkSpe},
    {128, SetSwordAtk4},
    {129, SetCanEnterRotateMode},
    {130, SetMiniStarExplodeAtk},
    {131, SetMiniStarRange},
    {132, SetOddGunWeakBulletAddPr},
    {133, SetWeaponFrostPr},
    {134, SetWeaponCurseAddAtkPer},
    {135, AddWeaponCursePrInAngry},
    {136, AddWeaponLightningChainNum},
});

}  // namespace

// The table has static storage, so the span can be held without copying the rows.
std::span<const EffectCode> WeaponEffects() { return kEffects; }

}  // namespace game

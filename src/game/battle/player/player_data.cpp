/*
 * Builds the hero's stats for a battle and recalculates them as cards and life change. Most stats
 * keep a Base value, set in RefreshPlayerProperty, and an Add value that gathers bonuses; a setter
 * adds to the latter and derives the Current value from both. Life is the hub: SetCurrentHp
 * updates PlayerHpValue, then attack, attack speed, move speed and critical damage, which can
 * depend on it.
 */
#include "game/battle/player/player_data.h"

#include "game/battle/enemies/enemy_manager.h"
#include "game/battle/enemies/enemy_obj.h"
#include "game/battle/player/decimal.h"
#include "game/battle/player/player_ctrl.h"
#include "game/battle/player/weapons/weapon_ids.h"
#include "game/battle/roguelike/cards/rogue_manager.h"
#include "game/data/profile/user_data.h"
#include "game/data/tables/player_tables.h"
#include "game/framework/config.h"
#include "game/framework/msger.h"

namespace game {
namespace {

constexpr float kSlowestWalk = 0.1f;
constexpr float kShortestReload = 0.1f;

// The fraction that a video watched before the battle adds; 0 when it was not watched.
float VideoBuff(int kind) {
  const Ads* offer = UserData::GetAds(kind);
  // Quantity is a percentage, so 50 becomes 0.5. A missing offer counts as not watched.
  return offer && UserData::GetData(offer->Name) != "0" ? static_cast<float>(offer->Quantity) * 0.01f : 0;
}

int Scaled(int base, float factor) { return Trunc(factor * static_cast<float>(base)); }

}  // namespace

void PlayerData::RefreshPlayerProperty() {
  UserData::instance().m_GameTime = 0;
  RefeshProperty = true;
  const Player& player = At(PlayerTable::list, 0);
  // Weapon ids count from 1 and rows from 0, so id 3 reads row 2.
  const Weapon& weapon = At(WeaponTable::list, UserData::instance().PlayerWeapon.EquippedId() - 1);
  const PlayerTalent& talent = PlayerCtrl::playertalent;
  PlayerSet = &player;
  CurrentUseWeapon = &weapon;

  AddAtk = 0;
  BaseAtk = Scaled(weapon.Atk, 1 + talent.AtkTalent + VideoBuff(ad_kind::kAttack));

  AddSpeedAtk = 0;
  BaseSpeedAtk = static_cast<float>(weapon.FSpeed);

  AddAtkRange = 0;
  BaseAtkRange = (1 + talent.AtkRangeTalent) * static_cast<float>(weapon.Range);
  SetCurrentRange();
  PlayerLookRange = static_cast<float>(player.AtkRange);

  AddMoveSpeed = 0;
  BaseMoveSpeed = static_cast<float>(player.MoveSpeed) * (1 + talent.MoveSpeedTalent);

  BaseCrit = CurrentCrit = talent.CritTalent + static_cast<float>(weapon.PCritical) + VideoBuff(ad_kind::kCrit);
  AddCritAtk = HpAddCritAtk = 0;
  BaseCritAtk = static_cast<float>(weapon.BCritical);

  PlayerLevel = PlayerExp = 0;
  PlayerExpMax = player.BaseNeedExp;
  ExpValue = 0;

  CurrentAngry = AddAngrySpeed = AngrySlider = 0;
  AngryMax = player.AngryMax;
  BaseAngrySpeed = CurrentAngrySpeed = 1 + talent.AngerTalent;

  m_AddAmmoRatio = 0;
  AddAmmoCount = m_AddAmmoCountint = 0;
  IsInfiniteAmmo = weapon_id::IsMelee(weapon.Id);
  BaseAmmoCount = AllAmmoCount = CurrentAmmoCount = weapon.AmmoMax;

  AddReload = 0;
  BaseReload = static_cast<float>(weapon.Change);
  SetCurrentReloadTime();

  ResetCardValues();

  // Last, because a change of life works out the stats that depend on it and has the HUD redrawn.
  AddHp = CurrentHp = 0;
  // The fraction is cut after each factor: 105 life with a talent of 0.1 gives 115, and a video
  // buff of 0.5 then gives 172, where a single product would give 173.
  BaseHp = MaxHp = Scaled(Scaled(player.BaseHp, 1 + talent.HpTalent), VideoBuff(ad_kind::kHealth) + 1);
  // Life was just set to 0, so adding MaxHp fills it. The call reads the bases and bonuses set
  // above.
  SetCurrentHp(MaxHp);
}

void PlayerData::ResetCardValues() {
  AtkSplitCount = ReduceHurtCount = 0;
  AtkPenetrateCount = BurstAtkCount = 1;
  AtkSpike = Dodge = EnemyPercentageAtk = ReduceHurtValue = DizValue = ReduceEnemyMoveSpeed = SuckHp = 0;
  HasSkillFire = HasSkillIce = false;
}

void PlayerData::SetEnemyTagetList() {
  EnemyTagetList.clear();
  const Vec3 hero = PlayerCtrl::GetRealPos();
  // Squared lengths are compared to spare a root. With a range of 10 the limit is 100, and an
  // enemy at exactly that distance is left out.
  const float limit = PlayerLookRange * PlayerLookRange;
  for (EnemyObj* enemy : EnemyManager::enemieslist) {
    if (LengthSquared(enemy->Position() - hero) < limit) EnemyTagetList.emplace_back(enemy);
  }
}

void PlayerData::SetCurrentExp(int gain) {
  // Bonuses apply to gains only; a negative amount goes through unscaled. A gain of 10 with
  // ExpValue 0.25 and a talent of 0.25 becomes 15.
  if (gain >= 0) gain = Scaled(gain, ExpValue + 1 + PlayerCtrl::playertalent.ExpTalent);
  PlayerExp = Saturate(int64_t{PlayerExp} + gain);
}

void PlayerData::SetCurrentHp(int change) {
  // Life is capped at the top only. It may fall below 0, and PlayerDie takes anything up to 0 as
  // death.
  CurrentHp = std::min(CurrentHp + static_cast<float>(change), static_cast<float>(MaxHp));
  // The share has to be fresh before the calls below, as SetCurrentCritAtk compares it with
  // kLowHealth.
  PlayerHpValue = MaxHp > 0 ? CurrentHp / static_cast<float>(MaxHp) : 0;
  SetCurrentAtk();
  SetCurrentAtkSpeed();
  SetCurrentMoveSpeed();
  SetCurrentCritAtk();
  Msger::Broadcast(msg::kRefreshpinfo);
}

void PlayerData::SetHpAdd(float bonus) {
  AddHp += bonus;
  SetMaxHp();
}

void PlayerData::SetMaxHp() {
  MaxHp = Scaled(BaseHp, 1 + AddHp);
  // The share of life is kept when the maximum moves: at half of 200, a bonus of 0.5 gives 150 of
  // 300.
  CurrentHp = static_cast<float>(Scaled(MaxHp, PlayerHpValue));
}

void PlayerData::SetAddAtkValue(float bonus) {
  AddAtk += bonus;
  SetCurrentAtk();
}

void PlayerData::SetCurrentAtk() {
  RogueManager::SetHpAddAtk();
  const float factor = std::max(1 + AddAtk + HpAddAtkValue, 0.0f);
  // attackAdd comes after the factor and is not multiplied by it. The sum is formed in 64 bits
  // before Saturate, and attack never falls below 1.
  CurrentAtk = std::max(Saturate(int64_t{TimesInDecimal(BaseAtk, factor)} + Config::attackAdd), 1);
  // Has to follow the new CurrentAtk.
  RogueManager::RefreshSummonDamage();
}

void PlayerData::SetAddSpeedAtk(float bonus) {
  AddSpeedAtk += bonus;
  SetCurrentAtkSpeed();
}

void PlayerData::SetCurrentAtkSpeed() {
  RogueManager::SetHpAddAtkSpeed();
  const float rate = 1 + AddSpeedAtk + HpAddAtkSpeedValue;
  // A bonus shortens the interval by division: 0.6 seconds with a bonus of 0.5 become 0.4.
  CurrentSpeedAtk = rate > 0 ? std::max(BaseSpeedAtk / rate, 0.0f) : 0;
}

void PlayerData::SetAtkRange(float bonus) {
  AddAtkRange += bonus;
  SetCurrentRange();
}

void PlayerData::SetCurrentRange() {
  AtkRangeValue = 1 + AddAtkRange;
  CurrentAtkRange = BaseAtkRange * AtkRangeValue;
}

void PlayerData::SetAddMoveSpeed(float bonus) {
  AddMoveSpeed += bonus;
  SetCurrentMoveSpeed();
}

void PlayerData::SetCurrentMoveSpeed() {
  RogueManager::SetHpAddMoveSpeed();
  const float factor = std::max(1 + AddMoveSpeed + HpAddMoveSpeedValue, 0.0f);
  CurrentMoveSpeed = std::max(BaseMoveSpeed * factor, kSlowestWalk);
}

void PlayerData::SetAddCritAtk(float bonus) {
  AddCritAtk += bonus;
  SetCurrentCritAtk();
}

void PlayerData::SetHpAddCritAtk(float bonus) {
  HpAddCritAtk += bonus;
  SetCurrentCritAtk();
}

void PlayerData::SetCurrentCritAtk() {
  CurrentCritAtk = BaseCritAtk + AddCritAtk;
  // This bonus counts only below kLowHealth. SetCurrentHp runs this method at every change of
  // life, so the bonus comes and goes with it.
  if (PlayerHpValue < kLowHealth) CurrentCritAtk += HpAddCritAtk;
}

void PlayerData::SetAddAmmo(float fraction) {
  m_AddAmmoRatio += fraction;
  // The fraction also works on the flat rounds gathered so far: a base of 30 with 10 flat rounds
  // and a ratio of 0.5 adds 20, for 60 in all.
  AddAmmoCount = RoundToInt(m_AddAmmoRatio * static_cast<float>(BaseAmmoCount + m_AddAmmoCountint));
  AllAmmoCount = BaseAmmoCount + AddAmmoCount + m_AddAmmoCountint;
}

// The argument's type picks the overload: an int adds rounds, a float adds a fraction.
void PlayerData::SetAddAmmo(int rounds) {
  m_AddAmmoCountint += rounds;
  AllAmmoCount = BaseAmmoCount + AddAmmoCount + m_AddAmmoCountint;
}

void PlayerData::SetCurrentAmmoCount(int change) {
  // Only the upper end is limited, so a caller spending rounds has to watch for 0 itself.
  CurrentAmmoCount = std::min(CurrentAmmoCount + change, AllAmmoCount);
}

void PlayerData::SetAddReload(float seconds_saved) {
  AddReload += seconds_saved;
  SetCurrentReloadTime();
}

void PlayerData::SetCurrentReloadTime() { CurrentReload = std::max(BaseReload - AddReload, kShortestReload); }

void PlayerData::SetCurrentAngry(float change) {
  // There is no lower limit; the drain in AngryModReduce ends rage at 0 or below.
  CurrentAngry = std::min(CurrentAngry + change, static_cast<float>(AngryMax));
}

void PlayerData::SetAddAngrySpeed(float bonus) {
  AddAngrySpeed += bonus;
  CurrentAngrySpeed = BaseAngrySpeed + AddAngrySpeed;
}

void PlayerData::SetAngrySlider() { AngrySlider = AngryMax > 0 ? CurrentAngry / static_cast<float>(AngryMax) : 0; }

}  // namespace game

/*
 * Both weapons share one combo. GetAtkIndex starts it over when the window has run out, and Fire
 * then shows the swing, draws its crit, schedules its hits and its end, and moves on to the next
 * swing. The hits come later, through tweens, and look for enemies anew each time. The subclasses
 * supply the window, the combo's length, the look of a swing and what a hit does besides damage.
 * The sword can add a fourth, dashing swing, and the bat can spin the hero through a rage.
 */
#include "game/battle/player/weapons/melee_weapons.h"

#include "engine/scene/particle_system.h"
#include "game/battle/enemies/enemy_obj.h"
#include "game/battle/player/player_controller.h"
#include "game/battle/player/player_ctrl.h"
#include "game/battle/player/player_data.h"
#include "game/battle/player/projectiles/bullet_fx.h"
#include "game/battle/player/weapon_abilities.h"
#include "game/battle/player/weapons/weapon_ids.h"
#include "game/battle/roguelike/cards/rogue_manager.h"
#include "game/data/tables/card_table.h"
#include "game/data/tables/weapon_tables.h"
#include "game/framework/asset_manager.h"
#include "game/framework/sound_core.h"

namespace game {
namespace {

constexpr float kSwingAnimationSeconds = 0.28f;
// The part of the row's attack interval that comes after the blow.
constexpr float kRecoverySeconds = 0.2f;
constexpr int kDashSwing = 3;

constexpr int kHomeRunSwing = 2;
constexpr float kHomeRunRepel = 200;
constexpr float kBatHitFxSeconds = 0.3f;
constexpr float kSpinDegreesPerSecond = 1440;

// The bat reads the sword's row too, so a change to its timing, arcs or multipliers alters both
// weapons.
const Weapon& Combo() { return WeaponTable::Get(weapon_id::kSword); }

}  // namespace

void MeleeWeapon::Init(Node& model, int index, Node& player, Node& bullet_pos) {
  WeaponObj::Init(model, index, player, bullet_pos);
  atkActionTime = kSwingAnimationSeconds;
  // WaitFireEnd adds this time again after the blow. An interval of 0.6 thus waits 0.4 before it
  // and 0.2 after it, at a wind-up scale of 1.
  freeWait -= kRecoverySeconds;
}

void MeleeWeapon::PreFire() {
  isFireEnd = false;
  WeaponObj::PreFire();
}

void MeleeWeapon::FireEnd() {
  WeaponObj::FireEnd();
  isFireEnd = true;
}

// Returns a number from 1, while AtkCount runs from 0. Fire does not look at the window itself, so
// a lapsed combo starts over only through this call.
int MeleeWeapon::GetAtkIndex() {
  if (ComboWindow() <= 0) AtkCount = 0;
  return AtkCount + 1;
}

void MeleeWeapon::Fire(int /*count*/) {
  // AtkCount moves on before the delayed hits land, so they read the swing from this copy.
  swing_ = AtkCount;
  ShowSwing();
  crit_factor_ = CritRoll::Draw().factor;
  // The bonus is taken now, so all hits of the swing share it even if it changes meanwhile.
  ForAtk([this, bonus = FlatBonus()] { ScheduleHits(bonus); });
  WaitFireEnd();
  // The fourth swing can outlast the rage that allowed it.
  if (++AtkCount >= ComboLength()) AtkCount = 0;
  // The window belongs to the swing that comes next, so it is read after the count has moved.
  ComboWindow() = static_cast<float>(At(Combo().AtkMaxTimde, AtkCount));
}

void MeleeWeapon::WaitFireEnd() {
  Tweens::After(this, WindUpScale() * kRecoverySeconds, [this] { FireEnd(); });
}

void MeleeWeapon::ScheduleHits(double bonus) {
  const int hits = At(Combo().AtkSeg, swing_);
  for (int k = 0; k < hits; ++k) {
    // The first hit lands at once and the rest are spread evenly: three hits come at 0, 1/3 and
    // 2/3 of the swing.
    const float delay = kSwingSeconds / static_cast<float>(hits) * static_cast<float>(k);
    Tweens::After(this, delay, [this, bonus] { HitTest(bonus); });
  }
}

void MeleeWeapon::HitTest(double bonus) {
  const Weapon& combo = Combo();
  const Vec3 facing = AimRotation() * kAxisZ;
  const Vec3 feet = Flat(player_->Position());
  const float reach = PlayerData::CurrentAtkRange * static_cast<float>(At(combo.SwordRange, swing_));
  const double half_arc = At(combo.SwordAngel, swing_) / 2;
  // Going backwards by index, the loop still meets the remaining enemies if a kill removes the
  // current one from the list.
  for (int i = Count(PlayerData::EnemyTagetList) - 1; i >= 0; --i) {
    EnemyObj& enemy = *At(PlayerData::EnemyTagetList, i);
    const Vec3 to_enemy = enemy.Position() - feet;
    // The arc reaches half to each side, so 90 admits enemies up to 45 degrees off the aim.
    if (enemy.exit || LengthSquared(to_enemy) > reach * reach || AngleBetween(facing, to_enemy) > half_arc) continue;
    Impact(enemy, Normalized(enemy.Position() - muzzle_->Position()));
    // The flat bonus is not multiplied by the crit: a bonus of 5, a factor of 2, an attack of 100
    // and a multiplier of 0.5 make 105.
    HurtEnemy(enemy, Trunc(bonus + crit_factor_ * PlayerData::CurrentAtk * At(combo.AtkMut, swing_)), crit_factor_ > 1);
  }
}

void MeleeWeapon::PlaySlash(Node& slash) {
  slash.SetLocalScale(PlayerData::AtkRangeValue);
  slash.SetActive(true);
  for (ParticleSystem* particles : slash.FindAllBelow<ParticleSystem>()) particles->Restart();
}

void SwordWeapon::Init(Node& model, int index, Node& player, Node& bullet_pos) {
  MeleeWeapon::Init(model, index, player, bullet_pos);
  for (int set = 0; set < Count(slashes_); ++set) {
    for (int swing = 0; swing <= kDashSwing; ++swing) {
      // The nodes already hang on the hero's hand and are numbered from 1: the second set's dash
      // is fx_weapon6_2_4. They are not spawned here, so Destroy hides them and releases nothing.
      Node& slash = PlayerCtrl::m_RightHand->Child(fmt::format("fx_weapon6_{}_{}", set + 1, swing + 1)).Child(0);
      slash.SetActive(false);
      At(slashes_, set).emplace_back(slash);
    }
  }
  const RougueLike& first_ability = RougueLikeTable::Get(At(weaponset->Ability, 0));
  stageTwoKillNum = first_ability.RogueStack * first_ability.RogueStackTime;
  unLockLevel = WeaponPropertyContral::UnLockLevel(*weaponset);
}

void SwordWeapon::Destroy() {
  // The tween that ends the dash belongs to this weapon, so a weapon put away in the middle of one
  // has to end it here.
  if (dashing_ && PlayerCtrl::playcontarl_) SetDashing(false);
  for (const auto& set : slashes_) {
    for (const auto& slash : set) {
      if (slash) slash->SetActive(false);
    }
  }
  WeaponObj::Destroy();
}

float& SwordWeapon::ComboWindow() { return PlayerCtrl::playcontarl_->m_SwordAtkTime; }

int SwordWeapon::ComboLength() const {
  // The fourth swing needs both the rage and the card.
  return PlayerCtrl::inAngry && RogueManager::canSwordAtk4 ? kDashSwing + 1 : kPlainComboLength;
}

void SwordWeapon::ShowSwing() {
  // The second set of slashes needs more kills than the first ability's stacks ask for: 5 stacks
  // of 20 switch at 101.
  const bool awakened = PlayerCtrl::killenemy > stageTwoKillNum && unLockLevel >= 1;
  PlaySlash(*At(At(slashes_, awakened ? 1 : 0), swing_));
  // The voices of the swings must follow one another in the enum.
  SoundCore::PlayLock(SoundEnum::voice_Dsword_1 + swing_);
}

void SwordWeapon::Impact(EnemyObj& enemy, const Vec3& direction) { enemy.BeatBack(direction, realrepel); }

void SwordWeapon::WaitFireEnd() {
  // The dash holds the attack for the whole swing, where the other swings end after the short
  // recovery.
  if (swing_ != kDashSwing) return MeleeWeapon::WaitFireEnd();
  SetDashing(true);
  Tweens::After(this, kSwingSeconds, [this] {
    FireEnd();
    SetDashing(false);
  });
}

void SwordWeapon::SetDashing(bool dashing) {
  dashing_ = dashing;
  PlayerCtrl::playcontarl_->SetSwordAtk(dashing);
}

void BaseballBat::Init(Node& model, int index, Node& player, Node& bullet_pos) {
  MeleeWeapon::Init(model, index, player, bullet_pos);
  for (int swing = 1; swing <= kPlainComboLength; ++swing) {
    // Unlike the sword's, these slashes are spawned here, so Destroy must release them.
    Node& slash = Assets::Require<Template>(fmt::format("fx_weapon6_1_slash{}", swing))->Spawn(&player);
    slash.SetActive(false);
    slashes_.emplace_back(slash);
  }
}

void BaseballBat::Destroy() {
  if (isAlwaysAtkingMode && PlayerCtrl::playcontarl_) SetSpinning(false);
  for (const auto& slash : slashes_) AssetManager::ReleaseInstance(slash);
  WeaponObj::Destroy();
}

void BaseballBat::Update() {
  // Four turns a second, or 24 degrees a frame at 60 frames a second.
  if (isAlwaysAtkingMode) player_->SetRotation(FromYaw(kSpinDegreesPerSecond * Clock::Delta()) * player_->Rotation());
  atkTime -= Clock::Delta();
  WeaponObj::Update();
}

void BaseballBat::EnterAngry() {
  WeaponObj::EnterAngry();
  if (RogueManager::canEnterRotateMode) SetSpinning(true);
}

void BaseballBat::ExitAngry() {
  WeaponObj::ExitAngry();
  // Needs no card test, since stopping a spin that never began just sets the plain state again.
  SetSpinning(false);
}

void BaseballBat::SetSpinning(bool spinning) {
  isAlwaysAtkingMode = spinning;
  PlayerCtrl::playcontarl_->PlayRotateAni(spinning ? 1 : 0);
}

void BaseballBat::ShowSwing() {
  PlaySlash(*At(slashes_, swing_));
  SoundCore::PlayLock(SoundEnum::voice_baseball_1 + swing_);
}

void BaseballBat::Impact(EnemyObj& enemy, const Vec3& direction) {
  // The third swing multiplies the push by 200, so 0.5 becomes 100.
  enemy.BeatBack(direction, swing_ == kHomeRunSwing ? realrepel * kHomeRunRepel : realrepel);
  BulletFx::ShowOn(enemy, bulletIndex, kBatHitFxSeconds);
}

}  // namespace game

/*
 * Carries a shot from wind-up to reload. PreFire sets a countdown, UpdateFire runs it down and
 * calls Fire once, and Fire schedules the burst through ForAtk, whose repeats place pooled bullets
 * in AAtk. The volley takes one round however many repeats it has, and the last round starts a
 * reload that ends in Refill. Subclasses replace single steps of this chain, so the flags needfire
 * and wfire2 must stay true to it.
 */
#include "game/battle/player/weapons/weapon_obj.h"

#include "engine/scene/particle_system.h"
#include "game/battle/player/player_controller.h"
#include "game/battle/player/player_ctrl.h"
#include "game/battle/player/player_data.h"
#include "game/battle/player/projectiles/bullet.h"
#include "game/battle/player/weapons/weapon_ids.h"
#include "game/battle/roguelike/cards/rogue_manager.h"
#include "game/data/tables/weapon_tables.h"
#include "game/framework/asset_manager.h"
#include "game/framework/msger.h"
#include "game/framework/pool_manager.h"
#include "game/framework/sound_core.h"

namespace game {
namespace {

constexpr float kBurstSpacing = 0.1f;
constexpr float kBallLaserFxSpeed = 1.5f;

// The table counts sounds from 1, and 0 is silence.
int SoundKey(int number) { return number - 1; }

}  // namespace

void WeaponObj::Init(Node& model, int index, Node& player, Node& bullet_pos) {
  gameObject = model;
  _id = index;
  weaponset = &At(WeaponTable::list, index);
  player_ = player;
  muzzle_ = bullet_pos.Child(0);
  muzzle_fx_ = model.FindChild("bfx");
  freeWait = static_cast<float>(weaponset->FSpeed);
  // Reads weaponset, so it has to follow the assignment above.
  Refreshinfo();
  model.SetActive(true);
}

void WeaponObj::Destroy() {
  EndLife();
  // Only CheckAmmo starts this tween, so a playing one means that the reload sound may still be
  // running.
  if (actionTween.IsPlaying()) SoundCore::Stop(SoundKey(weaponset->ReloadSound));
  AssetManager::ReleaseInstance(gameObject);
}

void WeaponObj::InAngry(bool raging) {
  angry = raging;
  Refreshinfo();
}

void WeaponObj::Refreshinfo() {
  const double repel = (1 + PlayerCtrl::playertalent.RepelTalent) * weaponset->Repel;
  // With a talent of 0.5, a Repel of 2 and a ZRepel of 2, the push is 3, and 6 in rage.
  realrepel = static_cast<float>(angry ? repel * weaponset->ZRepel : repel);
}

float WeaponObj::FireRate() {
  // Both values are times between shots, so a smaller current one means faster fire: base 1 and
  // current 0.5 give a rate of 2. WindUpScale is the inverse, 0.5, and turns a wind-up of 0.4
  // seconds into 0.2.
  return PlayerData::CurrentSpeedAtk > 0 ? PlayerData::BaseSpeedAtk / PlayerData::CurrentSpeedAtk : 1;
}

float WeaponObj::WindUpScale() {
  return PlayerData::BaseSpeedAtk > 0 ? PlayerData::CurrentSpeedAtk / PlayerData::BaseSpeedAtk : 0;
}

Quat WeaponObj::AimRotation() const { return FromEuler(player_->Euler() - kAxisY * kAimOffset); }

bool WeaponObj::CanFire() const { return PlayerData::CurrentAmmoCount > 0 && wfire2 <= 0; }

void WeaponObj::PreFire() {
  PreFireFx();
  PrePlayAtkAni();
  needfire = true;
  wfire2 = freeWait * WindUpScale();
}

void WeaponObj::UpdateFire() {
  wfire2 -= Clock::Delta();
  // The countdown keeps falling below zero while idle, so needfire is what tells a finished
  // wind-up from no wind-up.
  if (wfire2 > 0 || !needfire) return;
  RogueManager::AtkCountRogue();
  needfire = false;
  Fire(0);
}

void WeaponObj::FireEnd() {
  // Clearing both fields also drops a wind-up that is still running, and its volley with it.
  wfire2 = 0;
  needfire = false;
  PlayerCtrl::playcontarl_->FireEnd();
}

void WeaponObj::PlayFX() {
  const float rate = FireRate();
  if (muzzle_fx_) {
    for (ParticleSystem* flash : muzzle_fx_->FindAllBelow<ParticleSystem>()) {
      flash->simulation_speed = weaponset->Id == weapon_id::kBallLaser ? rate * kBallLaserFxSpeed : rate;
      flash->Restart();
    }
  }
  SoundCore::PlayLock(SoundKey(At(weaponset->FireSound, GetFireVoiceId())), rate);
}

void WeaponObj::Fire(int count) {
  if (count == 0) FireFx();
  Volley volley;
  volley.crit = CritRoll::Draw();
  volley.ring = count != 0;
  if (volley.ring) {
    // Whole degrees: 8 shots stand 45 apart, 7 stand 51 apart. The test keeps a count of 0 from
    // dividing.
    const int spacing = RogueManager::m_LastAtkCount != 0 ? 360 / RogueManager::m_LastAtkCount : 0;
    volley.count = count;
    volley.rot = static_cast<float>(spacing);
    AAtk(volley);
    FireEnd();
  } else {
    volley.count = At(weaponset->initSplitNum, bulletIndex) + PlayerData::AtkSplitCount;
    volley.rot = static_cast<float>(-weaponset->SplitAngle * CeilToInt(volley.count * 0.5));
    // The volley is captured by value, because later repeats run after Fire has returned. They
    // share its crit roll.
    ForAtk([this, volley] { AAtk(volley); });
    if (!angry) SubAmmoCount();
  }
  Msger::Broadcast(msg::kRefreshpinfo);
}

void WeaponObj::ForAtk(const Action& attack) {
  for (int i = 0; i < PlayerData::BurstAtkCount; ++i) {
    // A burst of 3 attacks after 0, 0.1 and 0.2 seconds, and AfterBurstShot follows each of them.
    Tweens::After(this, static_cast<float>(i) * kBurstSpacing, [this, attack] {
      attack();
      AfterBurstShot();
    });
  }
}

float WeaponObj::SetBulletRotV3(const Volley& volley, int i) const {
  if (volley.ring) return volley.rot * static_cast<float>(i);
  // For 3 shots split by 10 degrees, Fire sets rot to -20, and the shots turn by -40, -30 and -20,
  // centred on the aim at -30.
  return volley.rot - kAimOffset + static_cast<float>(weaponset->SplitAngle * (i + 1));
}

void WeaponObj::PlaceAtMuzzle(Bullet& bullet, float yaw) const {
  bullet.node().SetPosition(muzzle_->Position());
  bullet.node().SetLocalEuler(player_->LocalEuler() + kAxisY * yaw);
  bullet.node().SetLocalScale(1);
  bullet.SetDir(Normalized(muzzle_->Position() - PlayerCtrl::GetRealPos()));
  bullet.SetRepel(realrepel);
}

void WeaponObj::AAtk(const Volley& volley) {
  for (int i = 0; i < volley.count; ++i) {
    Bullet& bullet = Require(PoolManager::GetObj<Bullet>(BaseObjType::bullet, bulletIndex), "the weapon's shot");
    PlaceAtMuzzle(bullet, SetBulletRotV3(volley, i));
    bullet.SetCrit(volley.crit);
    bullet.bulletIndex = bulletIndex;
    bullet.atkMul = static_cast<float>(At(weaponset->AtkMut, bulletIndex));
    bullet.SetRange(PlayerData::CurrentAtkRange);
  }
}

void WeaponObj::SubAmmoCount() {
  if (PlayerData::IsInfiniteAmmo) return;
  // The argument is a change to the count, not a new count.
  PlayerData::SetCurrentAmmoCount(-1);
  if (PlayerData::CurrentAmmoCount <= 0) CheckAmmo();
}

void WeaponObj::SpendStreamRound() {
  if (angry) return;
  PlayerData::SetCurrentAmmoCount(-1);
  if (PlayerData::CurrentAmmoCount <= 0) {
    // Ends the stream before the reload begins, so its sound and effects do not run on into it.
    CeaseFire();
    CheckAmmo();
  }
  Msger::Broadcast(msg::kRefreshpinfo);
}

void WeaponObj::CheckAmmo() {
  RogueManager::LastAtkRogue();
  SoundCore::Play(SoundKey(weaponset->ReloadSound));
  Msger::Broadcast(msg::kCheckAmmo);
  // A reload already under way is replaced, so the magazine is refilled once, a full reload time
  // after the latest call.
  actionTween.Kill();
  actionTween.DelayCall([this] { Refill(); }, PlayerData::CurrentReload);
  actionTween.Start();
}

void WeaponObj::Refill() {
  PlayerData::SetCurrentAmmoCount(PlayerData::AllAmmoCount);
  SoundCore::Stop(SoundKey(weaponset->ReloadSound));
  SoundCore::Play(SoundKey(weaponset->ReloadOverSound));
  CheckAmmoEnd();
  RogueManager::ReloadRefresh();
  Msger::Broadcast(msg::kRefreshpinfo);
}

}  // namespace game

/*
 * Pours out a cone of damage while the trigger is held. A press runs StartFire, whose routine
 * lengthens radius_ frame by frame up to the hero's range. A volley then reaches Fire, which keeps
 * sound and effects going, lets Attacking hurt the enemies within radius_, and spends a round. The
 * release of the trigger and the last round both lead to CeaseFire. The base class keeps this
 * order and the streaming_ flag, while the two weapons supply sounds, effects and what a surviving
 * enemy suffers. Their effects must be adopted in Init, since sizing them indexes
 * allParticleSystems.
 */
#include "game/battle/player/weapons/stream_weapons.h"

#include "engine/scene/particle_system.h"
#include "game/battle/enemies/enemy_obj.h"
#include "game/battle/player/hit_procs.h"
#include "game/battle/player/player_controller.h"
#include "game/battle/player/player_ctrl.h"
#include "game/battle/player/player_data.h"
#include "game/battle/roguelike/effects/range_check.h"
#include "game/data/tables/weapon_tables.h"
#include "game/framework/msger.h"
#include "game/framework/sound_core.h"

namespace game {
namespace {

// What a sum of steps can miss the range by.
constexpr float kRadiusSlack = 1e-3f;

// The effects are authored for these.
constexpr float kFlameSpeed = 20;
constexpr float kFlamesPerDegree = 5;
constexpr float kWaveSpeed = 10;
constexpr float kWaveAngle = 30;
constexpr float kWaveLoopStart = 0.2f;
constexpr float kWaveLoopEnd = 1.5f;

}  // namespace

void StreamWeapon::Init(Node& model, int index, Node& player, Node& bullet_pos) {
  WeaponObj::Init(model, index, player, bullet_pos);
  // For a weapon taken up with the trigger already held.
  if (PlayerCtrl::OnFire) growth_ = Routines::Start(this, GrowCone());
  // Both handlers are virtual, so these base pointers still reach an override such as the
  // flamethrower's StartFire.
  Msger::AddListener(msg::kStartFire, this, &StreamWeapon::StartFire);
  Msger::AddListener(msg::kExitFire, this, &StreamWeapon::CeaseFire);
}

void StreamWeapon::Destroy() {
  // The base Destroy stops only the reload sound, so the stream's own sounds have to end here.
  StopStreamSound();
  WeaponObj::Destroy();
}

Ref<Node> StreamWeapon::AdoptEffect(Node& effect) {
  effect.SetActive(false);
  // Appends in the order of the calls and of the search. SizeFx and CheckAtkFireFx pick systems by
  // position, so that order matters.
  for (ParticleSystem* particles : effect.FindAllBelow<ParticleSystem>()) allParticleSystems.emplace_back(particles);
  return effect;
}

float StreamWeapon::ConeAngle() const { return static_cast<float>(weaponset->Angel); }

void StreamWeapon::StartFire() {
  streaming_ = false;
  radius_ = 0;
  // A routine left from the last press would go on adding to radius_ beside the new one.
  growth_.Stop();
  growth_ = Routines::Start(this, GrowCone());
}

Routine StreamWeapon::GrowCone() {
  // With a step of 0.5 and a range of 2, the radius takes 0.5, 1 and 1.5. Then 1.5 + 0.5 is not
  // below 1.999, so the loop ends and the radius is set to exactly 2.
  while (radius_ + stepAddAtkRange < PlayerData::CurrentAtkRange - kRadiusSlack) {
    radius_ += stepAddAtkRange;
    co_await EndOfFrame();
  }
  radius_ = PlayerData::CurrentAtkRange;
}

void StreamWeapon::ExitFire() {
  // The last round and the release can both arrive here for one stream. The exchange lets the
  // first through, so the release sound and FireEnd happen once.
  if (!std::exchange(streaming_, false)) return;
  growth_.Stop();
  StopStreamSound();
  PlayReleaseSound();
  PlayerCtrl::playcontarl_->FireEnd();
}

void StreamWeapon::CeaseFire() {
  ExitFire();
  HideFx();
}

void StreamWeapon::Fire(int count) {
  // A volley that was winding up at the release still hits, but nothing would end a sound or a flame that it began.
  const bool held = PlayerCtrl::OnFire;
  // The exchange hands back the old flag, so `first` is true for just the first held volley after
  // a press or a stop.
  if (held) PlayStreamSound(!std::exchange(streaming_, true));
  if (count != 0) return;
  if (held) {
    CheckAtkFireFx();
  } else {
    PlayerCtrl::playcontarl_->FireEnd();
  }
  // curAtkRange starts at 0, so the first volley sizes the effects, and later ones do so only when
  // the range has changed.
  if (curAtkRange != PlayerData::CurrentAtkRange) {
    curAtkRange = PlayerData::CurrentAtkRange;
    SizeFx(curAtkRange);
  }
  ForAtk([this] { Attacking(); });
  // Comes after the effects are shown, because the last round calls CeaseFire, which must be able
  // to hide them again.
  SpendStreamRound();
}

void StreamWeapon::Attacking() {
  const Vec3 centre = player_->Position();
  const Quat aim = AimRotation();
  // One roll serves every enemy that this pass hits. Each repeat of a burst makes its own pass and
  // rolls again.
  const float crit_factor = CritRoll::Draw().factor;
  const Vec3 push = Normalized(muzzle_->Position() - centre);
  // Runs backwards, so that an enemy dropping out of the list when hit does not shift those still
  // to be visited.
  for (int i = Count(PlayerData::EnemyTagetList) - 1; i >= 0; --i) {
    EnemyObj& enemy = *At(PlayerData::EnemyTagetList, i);
    if (enemy.exit || !RangeCheck::FanshapedCheck(centre, aim, enemy.Position(), ConeAngle() / 2, radius_)) continue;
    enemy.BeatBack(push, realrepel);
    if (!HurtEnemy(enemy, BoostedDamage(HeroAttack(), crit_factor), crit_factor > 1)) Afflict(enemy);
  }
}

void FlamethrowerWeapon::Init(Node& model, int index, Node& player, Node& bullet_pos) {
  StreamWeapon::Init(model, index, player, bullet_pos);
  flame_ = AdoptEffect(model.Child("bullet3"));
  rage_flame_ = AdoptEffect(model.Child("bullet4"));
}

void FlamethrowerWeapon::StartFire() {
  SoundCore::Stop(SoundEnum::voice_firegun_3);
  StreamWeapon::StartFire();
}

void FlamethrowerWeapon::PlayStreamSound(bool first) {
  if (first) {
    // The opening sound plays once. The loop sound follows at the first volley that finds both
    // silent.
    SoundCore::PlayLock(SoundEnum::voice_firegun_1);
  } else if (!SoundCore::IsPlaying(SoundEnum::voice_firegun_1) && !SoundCore::IsPlaying(SoundEnum::voice_firegun_2)) {
    SoundCore::PlayLock(SoundEnum::voice_firegun_2);
  }
}

void FlamethrowerWeapon::StopStreamSound() {
  for (const int key : {SoundEnum::voice_firegun_1, SoundEnum::voice_firegun_2, SoundEnum::voice_firegun_3}) {
    SoundCore::Stop(key);
  }
}

void FlamethrowerWeapon::PlayReleaseSound() { SoundCore::Play(SoundEnum::voice_firegun_3); }

void FlamethrowerWeapon::CheckAtkFireFx() {
  // A flame that already burns is left alone, so successive volleys do not restart it. A rage
  // flame still shown after the rage is swapped for the plain one.
  if (flame_->Active() || (rage_flame_->Active() && angry)) return;
  HideFx();
  Node& shown = angry ? *rage_flame_ : *flame_;
  shown.SetActive(true);
  shown.Child(0).Get<ParticleSystem>().Restart();
}

void FlamethrowerWeapon::HideFx() {
  flame_->SetActive(false);
  rage_flame_->SetActive(false);
}

void FlamethrowerWeapon::SizeFx(float range) {
  for (const auto& particles : allParticleSystems) {
    // A range of 10 gives a life of 10 / 20 = 0.5 seconds, just enough to cross it. A cone of 60
    // degrees gives a rate of 300 and an emitter angle of 30.
    particles->emitter.life = range / kFlameSpeed;
    particles->emitter.rate = ConeAngle() * kFlamesPerDegree;
    particles->emitter.angle = ConeAngle() / 2;
  }
  Node& last = At(allParticleSystems, Count(allParticleSystems) - 1)->node();
  last.SetLocalPosition({last.LocalPosition().x, last.LocalPosition().y, range / 2});
}

void FlamethrowerWeapon::Afflict(EnemyObj& enemy) { AddIgniteBuff(enemy, OnTie::kSucceed); }

void MusicGun::Init(Node& model, int index, Node& player, Node& bullet_pos) {
  StreamWeapon::Init(model, index, player, bullet_pos);
  waves_ = AdoptEffect(model.Child("bfx"));
}

void MusicGun::Update() {
  WeaponObj::Update();
  if (waves_->Active()) particleSystemTime += Clock::Delta();
}

void MusicGun::PlayStreamSound(bool /*first*/) {
  if (!SoundCore::IsPlaying(SoundEnum::voice_soundgun_loop)) SoundCore::PlayLock(SoundEnum::voice_soundgun_loop);
}

void MusicGun::StopStreamSound() { SoundCore::Stop(SoundEnum::voice_soundgun_loop); }

void MusicGun::CheckAtkFireFx() {
  if (!waves_->Active()) {
    particleSystemTime = 0;
    waves_->SetActive(true);
    for (const auto& particles : allParticleSystems) particles->Restart();
  } else if (particleSystemTime > kWaveLoopEnd) {
    particleSystemTime = kWaveLoopStart;
    for (int i = 0; i < 2; ++i) {
      At(allParticleSystems, i)->Simulate(kWaveLoopStart);
      At(allParticleSystems, i)->Play();
    }
  }
}

void MusicGun::SizeFx(float range) {
  // A cone of 60 degrees gives a width of 2, so the parent's x scale is 4 and the emitters' radius
  // is 1.
  const float width = ConeAngle() / kWaveAngle;
  At(allParticleSystems, 0)->node().Parent()->SetLocalScale({width * 2, 1, range / kWaveSpeed});
  for (int i = 1; i < std::min(Count(allParticleSystems), 5); ++i) {
    Emitter& emitter = At(allParticleSystems, i)->emitter;
    emitter.life = range / kWaveSpeed;
    emitter.angle = ConeAngle();
    emitter.radius = width / 2;
  }
}

void MusicGun::Afflict(EnemyObj& enemy) { AddBedevil(enemy); }

}  // namespace game

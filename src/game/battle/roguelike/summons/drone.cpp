/*
 * Keeps a drone beside the hero that turns to an enemy in reach and shoots at it. Each frame of a
 * running level with the card held moves it and counts m_AtkTime down; below zero it aims, and it
 * shoots once a turn has finished.
 */
#include "game/battle/roguelike/summons/drone.h"

#include "engine/scene/fields.h"
#include "engine/scene/particle_system.h"
#include "game/battle/enemies/enemy_obj.h"
#include "game/battle/player/player_ctrl.h"
#include "game/battle/player/projectiles/common_bullet.h"
#include "game/battle/roguelike/cards/rogue_manager.h"
#include "game/battle/roguelike/level_state.h"
#include "game/battle/roguelike/summons/summons.h"
#include "game/framework/sound_core.h"

namespace game {
namespace {

// Added along the world's axes, so it doesn't swing round when the hero turns.
const Vec3 kBesideHero{-2, 2, 0};
constexpr float m_AtkDis = 8;
constexpr float kTurnSeconds = 0.1f;
constexpr float kRestingYaw = 180;
constexpr float kBulletRange = 40;
constexpr float kBulletSpeed = 30;

}  // namespace

void BulletsFireControl::Describe(Fields& fields) {
  fields("m_Down", m_Down);
  fields("m_Tra", m_Tra);
  fields("m_MuzzleFx", m_MuzzleFx);
}

void BulletsFireControl::OnFrame() {
  if (!LevelSmoething::Running() || RogueManager::m_BulletsBotRogue == nullptr) return;
  Hover();
  m_AtkTime -= Clock::Delta();
  if (m_AtkTime > 0) return;
  // Aim puts the timer back to 0, so the next frame takes it below zero and aims again until a
  // shot sets a new wait.
  if (m_AtkTime < 0) Aim();
  if (m_CanFire && m_EnemyObj) Shoot();
}

void BulletsFireControl::Hover() const { node().SetPosition(PlayerCtrl::GetRealPos() + kBesideHero); }

EnemyObj* BulletsFireControl::FindTarget() const {
  for (EnemyObj* enemy : Targets()) {
    // Flat leaves out the height at which the drone hovers, so 8 is a distance along the ground.
    if (Length(Flat(enemy->Position() - node().Position())) <= m_AtkDis) return enemy;
  }
  return nullptr;
}

void BulletsFireControl::Aim() {
  m_AtkTime = 0;
  m_EnemyObj = FindTarget();
  if (!m_EnemyObj) {
    // Taken down here, so that a finished turn has to raise it again.
    m_CanFire = false;
    m_Down->SetRotation(FromYaw(kRestingYaw));
    return;
  }
  const Quat aim = Facing(m_EnemyObj->Position() - m_Down->Position());
  Tweens::Rotate(*m_Down, aim, kTurnSeconds).Then(this, [this] { m_CanFire = true; });
}

void BulletsFireControl::Shoot() {
  // Used as the seconds until the next shot, so a larger value means slower fire.
  m_AtkTime = RogueManager::m_AddBulletsBotAtkSpeed;
  m_MuzzleFx->Restart();
  SoundCore::Play(SoundEnum::rogue_voice_drone_fire);

  auto& bullet = TakeSummon<CommonBullet>(summon_id::kDroneBullet);
  bullet.node().SetRotation(m_Down->Rotation());
  bullet.node().SetPosition(m_Tra->Position());
  // The bullet comes from a pool, so its scale and the settings below are set for each shot.
  bullet.node().SetLocalScale(1);
  // Aimed from the muzzle at the enemy's present place, not along the barrel, which may still be
  // turning.
  bullet.SetDir(Normalized(m_EnemyObj->Position() - m_Tra->Position()));
  bullet.SetRepel(0);
  bullet.SetRange(kBulletRange, kBulletSpeed);
  // An attack of 20 with a bonus of 0.5 gives 30.
  bullet.SetAtk(Trunc((1 + RogueManager::m_BulletsBotAtkValue) * static_cast<float>(RogueManager::m_BulletsBotAtk)));
}

}  // namespace game

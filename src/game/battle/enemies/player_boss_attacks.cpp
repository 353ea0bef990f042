// The player-like boss's weapons, its ground barrage and its bombardment.
#include "engine/scene/animator.h"
#include "engine/scene/particle_system.h"
#include "game/battle/enemies/enemy_bullet.h"
#include "game/battle/enemies/enemy_sword.h"
#include "game/battle/enemies/player_boss.h"
#include "game/battle/player/player_ctrl.h"
#include "game/battle/player/weapons/weapon_ids.h"
#include "game/data/tables/boss_table.h"
#include "game/framework/pool_manager.h"
#include "game/framework/sound_core.h"
#include "game/online/report_core.h"

namespace game {
namespace {

constexpr int kRifle = 1;
constexpr int kShotgun = 2;

constexpr float kMarkerSeconds = 10;
constexpr float kBeamRange = 1000000;
constexpr float kBarrageDelay = 1;
constexpr float kBarrageRange = 50;
constexpr float kOpeningSeconds = 2;
constexpr float kBombScatter = 3;
constexpr float kBombRadius = 1.5f;
constexpr float kExplosionSeconds = 2;
constexpr std::array boomSounds = {SoundEnum::voice_BOSS_bomb1, SoundEnum::voice_BOSS_bomb2,
                                   SoundEnum::voice_BOSS_bomb3};

float Single(double value) { return static_cast<float>(value); }

// Pellets and beams go alternately to the right and to the left.
bool GoesLeft(int index) { return index >= 2 && index % 2 == 0; }

// Indexes 0 to 5 give -2.5, 0.5, -5.5, 6.5, -11.5 and 12.5 degrees. A larger volley widens the fan
// outward and leaves the angles of the earlier pellets unchanged.
float PelletYaw(int index) {
  const auto spread = static_cast<float>(3 * index);
  return GoesLeft(index) ? 0.5f - spread : spread - 2.5f;
}

// With a spacing of 10, indexes 0 to 3 give -2.5, 7.5, -22.5 and 27.5 degrees. The marks and the
// beams both take their angles from here, which keeps them lined up.
float BeamYaw(int index, double spacing) { return Single((GoesLeft(index) ? -index : index) * spacing - 2.5); }

}  // namespace

// Runs one step of the present phase's attacks. The timers below count down by the frame's time
// only when their attack is called, so they stand still while another branch runs. In phases 4 and
// 5 nothing fires until the opening has set SkillEnd. After that, phase 4 adds bombs to its
// weapon, and phase 5 adds both the barrage and bombs.
void PlayerBossControl::ChageBossAtk() {
  const bool bombards = Phase() == 4 || Phase() == 5;
  if (bombards && !fight_.SkillEnd) {
    if (!fight_.SkillStart4) BossAtk4();
  } else if (Phase() == 5) {
    AtkSkill1();
    BossSkill4();
    AtkType();
  } else {
    AtkType();
    if (Phase() == 1) AtkSkill1();
    if (Phase() == 4) BossSkill4();
  }
}

void PlayerBossControl::AtkType() {
  switch (fight_.m_UseWeaponId) {
    case kRifle:
      return BossAtk1();
    case kShotgun:
      return BossAtk2();
    case weapon_id::kLaser:
      return BossAtk3();
    case weapon_id::kSword:
      return BossAtk6();
    case weapon_id::kBallLaser:
      return BossAtk5();
    default:
      return;
  }
}

// Takes a projectile from the pool and sets it up at the muzzle with the boss's own speed and
// damage. It returns null when the pool gives none, so a caller that changes the result must test
// it.
EnemyBullet* PlayerBossControl::Shoot(Shot shot, const Quat& rotation, float range) {
  auto* bullet = PoolManager::GetObj<EnemyBullet>(BaseObjType::enemyBossBullet, static_cast<int>(shot));
  if (!bullet) return nullptr;
  bullet->deployer = this;
  bullet->node().SetPosition(m_BullPos->Position());
  bullet->node().SetRotation(rotation);
  // The scale is set for both cases because a pooled projectile is reused: bullets and balls grow
  // with the boss, pellets and beams are always 1.
  bullet->node().SetLocalScale(shot == Shot::kBullet || shot == Shot::kBall ? node().LocalScale() : Vec3(1));
  bullet->range = range;
  bullet->SetDir(node().Forward());
  bullet->SetMoveSpeed(EnemyBullet::kFlying, fight_.m_BulltMoveSpeed, atkvalue);
  return bullet;
}

void PlayerBossControl::BossAtk1() { SingleShot(Shot::kBullet, SoundEnum::voice_rifle); }

void PlayerBossControl::BossAtk5() { SingleShot(Shot::kBall, SoundEnum::voice_balllaser_fire); }

void PlayerBossControl::SingleShot(Shot shot, int sound) {
  // The cooldown also runs while the player is out of reach, so the first shot after closing in
  // can come at once.
  fight_.m_CurrentAtkSpeed -= Clock::Delta();
  if (fight_.m_CurrentAtkSpeed > 0 || !fight_.IsAtk1) return;
  fight_.m_CurrentAtkSpeed = atkspeed;
  animator->SetInt("Atk", kActive);
  if (m_WeaponFx) {
    SoundCore::Play(sound);
    m_WeaponFx->Play();
  }
  Shoot(shot, node().Rotation(), Single(AtkRange));
}

// It closes in, warns, and then fires volleys while it slowly tracks the player.
void PlayerBossControl::BossAtk2() {
  fight_.m_CurrentAtkSpeed -= Clock::Delta();
  fight_.AtkTime2 -= Clock::Delta();
  fight_.WaitTime2 -= Clock::Delta();
  // AtkTime2 covers the warning and the volleys together. With firetime2 at 5 and alerttime2 at 2,
  // the boss stands for 5 seconds: it warns for the first 2 and fires during the other 3.
  fight_.m_IsMove = fight_.AtkTime2 < 0;
  if (fight_.m_IsMove) {
    TurnToPlayer(kTurnRate);
    if (fight_.IsAtk1) RaiseFanAlert();
    return;
  }
  animator->SetInt("Run", kStand);
  if (fight_.WaitTime2 > 0) return;
  // This slower rate comes from the table and applies only once the warning is over; during the
  // warning the boss does not turn here at all.
  TurnToPlayer(Single(m_BossTable->fireAngelChange));
  if (fight_.m_CurrentAtkSpeed < 0) FireFan();
}

void PlayerBossControl::RaiseFanAlert() {
  Node& alert = Mark("PlayerBossAtk2", Position(), node().Rotation());
  for (const std::string_view part : {"glow", "di"}) {
    alert.Child(0).Child(part).Get<ParticleSystem>().emitter.size = Single(AtkRange / 3);
  }
  // Both timers start together, and the next frame finds AtkTime2 running and stops the approach.
  // That also keeps a second alert from being raised before the attack ends.
  fight_.AtkTime2 = Single(m_BossTable->firetime2);
  fight_.WaitTime2 = Single(m_BossTable->alerttime2);
  Tweens::Scale(alert, Vec3(1), fight_.WaitTime2);
  DestroyAfter(alert, fight_.WaitTime2);
}

void PlayerBossControl::FireFan() {
  SoundCore::Play(SoundEnum::voice_BOSS_shotgun);
  fight_.m_CurrentAtkSpeed = atkspeed;
  animator->SetInt("Atk", kActive);
  if (m_WeaponFx) m_WeaponFx->Play();
  for (int i = 0; i < m_BossTable->atktrajectory2; ++i) {
    Shoot(Shot::kPellet, node().Rotation() * FromYaw(PelletYaw(i)), Single(AtkRange));
  }
}

// It aims, warns, sweeps its beams while it cannot be hurt, and then stands dazed.
void PlayerBossControl::BossAtk3() {
  fight_.StopTime3 -= Clock::Delta();
  fight_.WaitTime3 -= Clock::Delta();
  // Holds everything back during the daze that LaserAni sets at the end of a sweep.
  if (fight_.StopTime3 >= 0) return;
  if (!fight_.StartAtk3) {
    node().FaceToward(PlayerCtrl::GetRealPos());
    fight_.StartAtk3 = fight_.CreateAtk3 = true;
    fight_.WaitTime3 = Single(m_BossTable->alerttime3);
    CreateWaitFx();
  }
  // CreateAtk3 lets the beams start once per attack. StartAtk3 stays true until the sweep's last
  // step clears it, so in between neither branch runs and the aim is not taken again.
  if (fight_.WaitTime3 < 0 && fight_.CreateAtk3) {
    fight_.CreateAtk3 = false;
    m_Invincible = true;
    CreateLaserBullet();
    LaserAni();
    m_AtkFx3->node().Parent()->SetActive(true);
    m_AtkFx3->Play();
  }
}

void PlayerBossControl::CreateWaitFx() {
  SoundCore::Play(SoundEnum::voice_BOSS_Laser);
  for (int i = 0; i < m_BossTable->laserquantity; ++i) {
    const Quat rotation = node().Rotation() * FromYaw(BeamYaw(i, m_BossTable->laserangel));
    DestroyAfter(Mark("PlayerBossAtk3", m_BullPos->Position(), rotation), kMarkerSeconds);
  }
}

void PlayerBossControl::CreateLaserBullet() {
  for (int i = 0; i < m_BossTable->laserquantity; ++i) {
    const Quat rotation = node().Rotation() * FromYaw(BeamYaw(i, m_BossTable->laserangel));
    if (EnemyBullet* beam = Shoot(Shot::kBeam, rotation, kBeamRange)) {
      // As children of the boss the beams turn with it, which is what makes LaserAni's rotation a
      // sweep.
      beam->node().SetParent(&node());
      beams_.emplace_back(beam);
    }
  }
}

// Turns the boss right by Rangel, then left to Langel on the other side of its starting yaw. The
// sequence belongs to the take, and its last step ends the invincibility, starts the daze and
// permits the next attack.
void PlayerBossControl::LaserAni() {
  const BOSSAI& table = *m_BossTable;
  const float yaw = node().LocalEuler().y;
  const float right_seconds = Single(table.Rangel / table.Rangelspeed);
  // The way back first undoes the right turn, so it needs that time again. With both angles at 30
  // and both speeds at 15, the right turn takes 2 seconds and the 60 degrees back take 4.
  const float left_seconds = right_seconds + Single(table.Langel / table.Langelspeed);
  Sequence(take())
      .Wait(Single(table.waittime))
      .Add(Tweens::RotateLocal(node(), FromYaw(yaw + Single(table.Rangel)), right_seconds))
      .Add(Tweens::RotateLocal(node(), FromYaw(yaw - Single(table.Langel)), left_seconds))
      .Call([this] {
        m_Invincible = false;
        fight_.StartAtk3 = false;
        fight_.StopTime3 = Single(m_BossTable->dizztime);
        EndLasers();
      });
}

// Empties the list as it goes, so a second call finds no beams to end. A handle that no longer
// holds a beam is dropped without a call to Exit.
void PlayerBossControl::EndLasers() {
  for (; !beams_.empty(); beams_.pop_back()) {
    if (beams_.back()) beams_.back()->Exit();
  }
  m_AtkFx3->node().Parent()->SetActive(false);
}

// An arrow appears under the player, and a second later bullets run along it.
void PlayerBossControl::AtkSkill1() {
  fight_.m_PlayerAtkSkill1 -= Clock::Delta();
  if (fight_.m_PlayerAtkSkill1 > 0) return;
  // The interval counts from the arrow's appearance, not from its last bullet, so a short
  // firenext1 lets barrages overlap.
  fight_.m_PlayerAtkSkill1 = Single(m_BossTable->firenext1);
  Node& marker = Mark("PlayerBossAtk1", PlayerCtrl::GetRealPos(), FromYaw(static_cast<float>(Random::Int(0, 360))));
  for (const Node* part : marker.Child(0).Children()) {
    if (auto* particles = part->Find<ParticleSystem>()) {
      particles->emitter.life = particles->emitter.life * Single(m_BossTable->alerttime1);
    }
  }
  // The arrow's lifetime and the delay before its bullets freeze together, so a pause cannot make
  // the arrow vanish before its shots.
  FreezeInPause(DestroyAfter(marker, kMarkerSeconds));
  FreezeInPause(Tweens::After(take(), kBarrageDelay, [this, arrow = Ref(marker)] { CreateBu(arrow); }));
}

// Spreads the shots evenly over firetime1, with the last one at its very end: 3 shots in 6 seconds
// come after 2, 4 and 6 seconds.
void PlayerBossControl::CreateBu(const Ref<Node>& marker) {
  SoundCore::Play(SoundEnum::voice_BOSS_fire);
  for (int shot = 1; shot <= m_BossTable->firequantity; ++shot) {
    const float delay = Single(shot * m_BossTable->firetime1 / m_BossTable->firequantity);
    // Each shot is owned by the arrow because its callback reads the arrow's place and rotation.
    // The arrow has about 9 seconds left at this point, which bounds how long a barrage can run.
    FreezeInPause(Tweens::After(take(), delay, [this, marker] { FireBarrageShot(*marker); }).OwnedBy(marker));
  }
}

void PlayerBossControl::FireBarrageShot(const Node& marker) {
  EnemyBullet* bullet = Shoot(Shot::kBullet, marker.Rotation(), kBarrageRange);
  if (!bullet) return;
  // Replaces the muzzle position that Shoot has set, so the bullet starts at the arrow, shifted by
  // up to 1 along the X axis.
  bullet->node().SetPosition(marker.Child(0).Child("jiantou_di").Position() + kAxisX * Random::Float(-1, 1));
  bullet->isC = true;
  // Must follow Shoot, because it overrides the boss's bullet speed and damage with the barrage's
  // own.
  bullet->SetMoveSpeed(EnemyBullet::kFlying, m_BossTable->firespeed, Trunc64(m_BossTable->fireharm1));
}

// It calls in the bombers.
void PlayerBossControl::BossAtk4() {
  SetStance(kSignal);
  m_Invincible = true;
  // Set at once so that ChageBossAtk does not begin the opening again on the next frame. SkillEnd
  // follows 2 seconds later and lets the attacks through.
  fight_.SkillStart4 = true;
  SoundCore::Stop(SoundEnum::voice_BOSS_Laser);
  SoundCore::Play(SoundEnum::voice_BOSS_plane);
  // No DestroyAfter here: this mark stays until the boss exits.
  Mark("enemyBossBullets_skill4", Position());
  Tweens::After(take(), kOpeningSeconds, [this] {
    m_Invincible = false;
    fight_.SkillEnd = true;
  });
}

void PlayerBossControl::BossSkill4() {
  fight_.SkillTime4 -= Clock::Delta();
  if (fight_.SkillTime4 >= 0) return;
  fight_.SkillTime4 = Single(m_BossTable->bombtime);
  Vec3 target = PlayerCtrl::GetRealPos();
  target.x += Random::Float(-kBombScatter, kBombScatter);
  target.z += Random::Float(-kBombScatter, kBombScatter);
  const float fuse = Single(m_BossTable->alerttime4);
  DestroyAfter(Mark("enemyBossBullets_skill4_1", target), fuse);
  // The target is captured by value, so the bomb falls where the warning stood and the player can
  // walk out of it.
  Tweens::After(take(), fuse, [this, target] { Explode(target); });
}

void PlayerBossControl::Explode(const Vec3& position) {
  SoundCore::Play(At(boomSounds, Random::Int(0, Count(boomSounds))));
  DestroyAfter(Mark("enemyBossBullets_skill4_2", position), kExplosionSeconds);
  // Compares squares, so the limit is 2.25 for a radius of 1.5.
  if (LengthSquared(PlayerCtrl::GetRealPos() - Flat(position)) > kBombRadius * kBombRadius) return;
  // Set before the damage, so that whatever the hit triggers already finds this boss as the last
  // attacker.
  GameData::lastAtkEnemy = this;
  PlayerCtrl::HurtPlayer(atkvalue);
}

void PlayerBossControl::BossAtk6() {
  fight_.WaitSkillTime -= Clock::Delta();
  if (fight_.StartAtk) return;
  // The range counts only for the announcement. Once announced, the strike comes even if the
  // player has moved away.
  if (!fight_.StartWaitSkill6 && GetLookLen() < m_BossTable->BossSkillRange6) AnnounceStrike();
  if (!fight_.StartWaitSkill6 || fight_.WaitSkillTime >= 0) return;
  SetStriking(true);
  m_SwordWeapon->Fire(0);
  Tweens::After(take(), EnemySwordWeapon::kSpinSeconds, [this] { SetStriking(false); });
}

void PlayerBossControl::AnnounceStrike() {
  fight_.StartWaitSkill6 = true;
  fight_.m_IsMove = false;
  fight_.WaitSkillTime = Single(m_BossTable->alerttime6);
  SetStance(kSwordReady);
  Node& area = Mark("PlayerBossAtk6", Position(), node().Rotation());
  const float reach = Single(m_BossTable->BossHurtRange6);
  // The mark outlasts the warning by half: with alerttime6 at 2 it grows for 3 seconds, the last
  // of them during the strike.
  const float seconds = fight_.WaitSkillTime * 1.5f;
  Tweens::Scale(area.Child(0), {reach * 1.5f, 0, reach}, seconds);
  DestroyAfter(area, seconds);
}

// While it strikes, the boss is only a whirl of blades.
void PlayerBossControl::SetStriking(bool striking) {
  m_Mesh->SetActive(!striking);
  m_WeaponList->Child(fight_.m_UseWeaponId).SetActive(!striking);
  // Clearing both flags together at the end lets the next frame announce a new strike.
  m_Invincible = fight_.StartAtk = fight_.StartWaitSkill6 = striking;
  fight_.m_IsMove = !striking;
}

}  // namespace game

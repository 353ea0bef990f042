// An enemy's life from the pool and back, and its frame.
#include "game/battle/enemies/enemy_obj.h"

#include "engine/physics/mover.h"
#include "engine/scene/particle_system.h"
#include "game/battle/enemies/animation/gpu_animator.h"
#include "game/battle/enemies/enemy_manager.h"
#include "game/battle/enemies/enemy_props.h"
#include "game/battle/enemies/navigation/navigation.h"
#include "game/battle/enemies/navigation/space_manager.h"
#include "game/battle/enemies/wave_bosses.h"
#include "game/battle/enemies/wave_schedule.h"
#include "game/battle/player/player_ctrl.h"
#include "game/battle/roguelike/effects/effect_buff.h"
#include "game/battle/roguelike/effects/effect_manager.h"
#include "game/battle/roguelike/level_state.h"
#include "game/data/tables/enemy_tables.h"
#include "game/framework/config.h"
#include "game/framework/frame_base.h"
#include "game/framework/game_enter.h"
#include "game/framework/pool_manager.h"

namespace game {
namespace {

constexpr float kHitRadiusFactor = 1.5f;
constexpr float kSpeedSpread = 0.3f;
constexpr float kMaxForce = 100;
// In the endless mode, an enemy left this far behind starts over at a spawn point.
constexpr float kStragglerDistance = 45;

}  // namespace

EnemyObj::EnemyObj() = default;
EnemyObj::~EnemyObj() = default;

void EnemyObj::Bind() {
  BindRow();
  gpuAnimator = node().Child("AllAni.vexel").Get<GpuAnimator>();
  // A 0 in the row becomes -1, which AttachBossFx takes as no effect.
  BossRim = enemydata->BossRim - 1;
}

void EnemyObj::BindRow() {
  enemydata = &At(EnemyTable::list, _id);
  bloodtran = node().FindChild("blood");
  radius = node().Get<Mover>().radius * kHitRadiusFactor;
  m_EffectManagers = {std::make_unique<EffectManager>(*this, enemydata->IDSkill),
                      std::make_unique<EffectManager>(*this, enemydata->IDBossSkill)};
  m_EffectBuffManager = std::make_unique<EffectBuffManager>();
}

// Undoes what the last life left behind, as a boss or under a status, and takes life and speed
// from the wave current at this moment. A later wave does not change an enemy that is already out.
void EnemyObj::Idle() {
  BaseObj::Idle();
  const Basic1& wave = SetEnemyData::CurrentWave();
  position_ = node().Position();
  node().SetLocalScale(1);
  m_id = enemydata->Id;
  isboss = false;
  die = false;
  life = maxlife = static_cast<float>(Trunc(wave.HpUp * enemydata->Hp));
  // The spread comes before the wave's factor: MSpeed 2 with SpeedUp 1.5 gives 2.55 to 3.45.
  m_MoveSpeed = m_BaseSpeed =
      static_cast<float>((enemydata->MSpeed + Random::Float(-kSpeedSpread, kSpeedSpread)) * wave.SpeedUp);

  atkvalue = enemydata->Atk;
  AtkRange = enemydata->AtkRange;
  m_AtkAccRatio = 1;
  atkspeed = static_cast<float>(WindUp() + 1 / enemydata->AtkSpeed);

  bloodValue = PoolManager::GetBlood();
  bloodValue->node().SetActive(false);
  if (bloodtran) bloodValue->node().SetPosition(bloodtran->Position());

  m_EffectIndex = 0;
  ActiveSkill().ResetEffect();
  isCasting = false;
  gpuAnimator->Forget();
  ResetStatuses();
}

void EnemyObj::AddUpdate() { FrameBase::AddUpdate(this); }

void EnemyObj::SetPotion(const Vec3& pos) {
  const auto& points = PlayerCtrl::m_EnemyPos;
  MoveTo(Config::IsEndless() ? At(points, Random::Int(0, Count(points)))->Position() : pos);
  node().SetRotation(FromYaw(0));
  vehicle = {.location = position_, .maxSpeed = m_MoveSpeed, .maxForce = kMaxForce};
  // Boom can ignite an enemy it has just killed, after Exit has already put the burn out, so a
  // reused one is put out again here.
  RecycleHellFire();
  isStart = true;
  m_DisPlayer = Distance(PlayerCtrl::GetRealPos(), position_);
}

// Multiplies the life that Idle set, so it must run after Idle and once per life: 200 with a Multi
// of 10 makes 2000, and a second call would make 20000. The skill index changes before
// ResetEffect, which acts on the active skill.
void EnemyObj::SetBoss() {
  isboss = true;
  m_EffectIndex = 1;
  const float size = EnemyManager::GetBossSize();
  if (Config::IsEndless() && enemydata->AtkRangeOr) AtkRange = AtkRange * size * enemydata->AtkRangeNum;
  life = maxlife = life * EnemyManager::GetBossMulti();
  node().SetLocalScale(size);
  AttachBossFx();
  ActiveSkill().ResetEffect();
}

void EnemyObj::AttachBossFx() {
  if (bossfx || BossRim < 0) return;
  bossfx = BOSSloopFx::GetObj(BossRim);
  Node& fx = bossfx->node();
  fx.SetParent(&node());
  fx.SetLocalPosition({0, 0.1f, 0});
  fx.SetLocalScale(1);
}

void EnemyObj::ReleaseBossFx() {
  if (!bossfx) return;
  // The effect leaves the enemy's node before it is pooled, or it would go on moving with an enemy
  // that no longer holds it.
  bossfx->node().SetParent(GameEnter::gamebase.Get());
  BOSSloopFx::PushObj(BossRim, *bossfx);
  bossfx = nullptr;
}

void EnemyObj::Exit() {
  if (exit) return;
  isStart = false;
  m_EffectBuffManager->ClearEffectBuff();
  // Reverting a buff can kill, and the death has then done all the rest.
  if (exit) return;

  m_Absorb = false;
  curBlock = nullptr;
  _atk = false;
  _isrepel = false;
  ClearStatus();
  RecycleHellFire();
  ReleaseBossFx();
  if (bloodValue) bloodValue->Exit();
  if (region) std::erase(region->enemyObjs, this);
  region = nullptr;
  // A killed boss is reported through SetBossInfo by Hurt or Die; one that leaves alive is dropped
  // here.
  if (isboss && !die) BossEnemyCore::Forget(*this);
  EnemyManager::RemoveEnemy(*this);
  FrameBase::RemoveUpdate(this);
  BaseObj::Exit();
}

// Buffs, the skill and the burn can each kill, which sends the enemy back to the pool in
// mid-frame. die is tested after each of them, or Locate would enter a pooled enemy into a region
// again.
void EnemyObj::Update() {
  if (die || !isStart || !LevelSmoething::Running()) return;
  m_EffectBuffManager->Update();
  if (die) return;
  ActiveSkill().Update();
  if (die) return;
  Tick();
  if (die) return;

  Locate();
  const float player_distance = GetLookLen();
  atktime -= Clock::Delta();
  if (!CantMoveInSpecialStatus()) {
    SetRun(false);
  } else if (AtkRange >= player_distance && !m_AttractObj) {
    Atk();
    SetRun(false);
  } else if (!run) {
    if (!_atk) SetRun(true);
  } else if (Config::canEnemyMove && !isCasting) {
    SetRun(true);
    Avoid();
  }
}

// Runs at most one step a frame and keeps the remainder: a frame of 0.35 seconds leaves 0.25,
// which the next frames work off.
void EnemyObj::Tick() {
  m_Time1S += Clock::Delta();
  if (m_Time1S < kTick) return;
  m_Time1S -= kTick;
  beHitSoundCd -= kTick;
  m_BReduceMoveTime -= kTick;
  BReduceMove();
  Poisoning();
}

void EnemyObj::Locate() {
  position_ = node().Position();
  if (!Config::IsEndless()) curBlock = MNavigation::Instance().LocateBlock(position_);
  region = SpaceManager::AddReionChild(PlayerCtrl::m_MN->ToLocal(position_), *this, RegionChildType::Enemy, region);
}

void EnemyObj::MoveTo(const Vec3& position) {
  position_ = position;
  node().SetPosition(position);
}

float EnemyObj::GetLookLen() const { return Length(Flat(position_ - PlayerCtrl::GetRealPos())); }

// The radius counts against the limit: 4 away with a radius of 0.75 is within 5 but not within
// 4.5.
bool EnemyObj::SkillHurt(const Vec3& pos, double limit) const { return Length(Flat(position_ - pos)) + radius < limit; }

// Heads for the attractor if there is one, else along the flow field, and straight for the player
// without a block, as in the endless mode. The straggler test uses the distance measured after the
// last step.
void EnemyObj::Avoid() {
  const Vec3 player = PlayerCtrl::GetRealPos();
  if (m_AttractObj) {
    UpdateMove(m_AttractObj->Position());
  } else {
    UpdateMove(curBlock ? curBlock->GetFlowDirBlock().world_position : player);
  }
  if (Config::IsEndless() && m_DisPlayer > kStragglerDistance) SetPotion(Vec3(0));
  m_DisPlayer = Distance(player, position_);
}

void EnemyObj::UpdateMove(const Vec3& target) {
  // Pushes and the black hole move position_ without the vehicle, so the two are matched before
  // each step.
  vehicle.location = position_;
  SteeringBehaviour::PathFind(*this, target);
}

void EnemyObj::SetRun(bool r) {
  if (isCasting) return;
  run = r;
  // Slowed from 3 to 1.5, it plays the run at half rate. Update calls this in each walking frame,
  // so the rate follows a slow as it comes and goes.
  if (run && gpuAnimator) gpuAnimator->PlayAni(GpuAnimator::kRun, m_BaseSpeed > 0 ? m_MoveSpeed / m_BaseSpeed : 1);
}

void EnemyObj::PlayWaitAni() { PlayOtherAni(GpuAnimator::kWait); }

void EnemyObj::PlayOtherAni(std::string_view name) {
  if (gpuAnimator) gpuAnimator->PlayAni(name, 1);
}

}  // namespace game

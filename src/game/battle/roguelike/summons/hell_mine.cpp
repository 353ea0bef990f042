/*
 * Lays mines near the hero and runs them from arming to blast. The controller counts down a
 * cool-down and takes a mine from the pool. The mine arms, searches for an enemy, burns its fuse
 * and explodes, driven by state_ in Update. Bind loads the settings that Idle copies into the
 * timers, so it has to come before Idle.
 */
#include "game/battle/roguelike/summons/hell_mine.h"

#include "game/battle/enemies/enemy_obj.h"
#include "game/battle/roguelike/cards/rogue_manager.h"
#include "game/battle/roguelike/effects/effect_fx.h"
#include "game/battle/roguelike/level_state.h"
#include "game/battle/roguelike/summons/summons.h"
#include "game/data/tables/card_table.h"
#include "game/framework/frame_base.h"
#include "game/framework/msger.h"
#include "game/framework/sound_core.h"

namespace game {
namespace {

constexpr float rectOffsetRange = 3;
constexpr float kBlastFxSeconds = 1;

}  // namespace

void HellMine::Bind() { complementCfg = LoadSummonCfg<HellMineComplementCfg>("HellMineCfg_json"); }

void HellMine::Idle() {
  state_ = State::kArming;
  curActiveDur = complementCfg.inActiveDur;
  curLifeTime = complementCfg.lifeTime;
  BaseObj::Idle();
  Summons::Track(*this);
}

void HellMine::Exit() {
  FrameBase::RemovefixeUpdate(this);
  BaseObj::Exit();
}

void HellMine::AddUpdate() { FrameBase::AddfixeUpdate(this); }

void HellMine::Update() {
  curLifeTime -= Clock::Delta();
  // Life also runs down while the mine arms, but it can light the fuse only in the searching
  // state, so a fuse already burning is not restarted. With the default times an undisturbed mine
  // arms at 1 s, lights its fuse at 5 s and explodes at about 6 s.
  if (curLifeTime <= 0 && state_ == State::kSearching) LightFuse();

  switch (state_) {
    case State::kArming:
      curActiveDur -= Clock::Delta();
      if (curActiveDur <= 0) state_ = State::kSearching;
      break;
    case State::kSearching:
      if (!EnemiesWithin(node().Position(), complementCfg.triggerRadius).empty()) LightFuse();
      break;
    case State::kExploding:
      leftExpodeDur -= Clock::Delta();
      if (leftExpodeDur <= 0) Explode();
      break;
  }
}

void HellMine::LightFuse() {
  state_ = State::kExploding;
  leftExpodeDur = complementCfg.explodeDelayDur;
}

void HellMine::Explode() {
  TakeSummonFx(summon_fx::kMineBlast).Play(kBlastFxSeconds, &node(), kAxisY);
  Msger::Broadcast(msg::kSlightExplosion);
  SoundCore::Play(SoundEnum::rogue_voice_mine_explosion);

  const int card = Require(RogueManager::m_HellMineRogueData, "the mine card").Id;
  for (EnemyObj* enemy : EnemiesWithin(node().Position(), complementCfg.atkRadius)) {
    if (enemy->die) continue;
    // The stun comes before the hit, because the hit may kill the enemy.
    enemy->Diz(complementCfg.vertigoDur + RogueManager::m_HelMineVertigoDurPlus);
    SummonHit(*enemy, RogueManager::m_HelMineAtk, damage_tag::kFire);
    RogueManager::SetAtk(card, RogueManager::m_HelMineAtk);
  }
  // Exit comes last, as the blast still needs the mine's node and position.
  Exit();
}

void HellMineController::OnFrame() {
  if (!LevelSmoething::Running() || RogueManager::m_HellMineRogueData == nullptr) return;
  // The cool-down is loaded in the first running frame with the card in hand, so the first mine
  // waits a full cool-down too.
  if (!std::exchange(isInit, true)) cdTime = RogueManager::m_HelMineCd;
  cdTime -= Clock::Delta();
  if (cdTime > 0) return;
  StartSpawn();
  // Read afresh after each mine, so a changed cool-down applies from the next wait.
  cdTime = RogueManager::m_HelMineCd;
}

void HellMineController::StartSpawn() {
  const Vec3 position = NearHero(rectOffsetRange);
  SoundCore::Play(SoundEnum::rogue_voice_mine_set);
  // The mine gets its place after it has been taken, so its Idle must not rely on the position.
  TakeSummon<HellMine>(summon_id::kMine).node().SetPosition(position);
}

}  // namespace game

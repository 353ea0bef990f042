/*
 * Two shots that hurt whatever is near their path. The black hole strikes on each pulse, holds its
 * captives until Exit, and ends either at once or, with the card, through a short fuse and a
 * burst. The wave strikes an enemy once, counts its kills on the way and turns them into health in
 * Exit.
 */
#include "game/battle/player/projectiles/sweeping_bullets.h"

#include "game/battle/enemies/enemy_obj.h"
#include "game/battle/player/player_controller.h"
#include "game/battle/player/player_ctrl.h"
#include "game/battle/player/player_data.h"
#include "game/battle/roguelike/cards/rogue_manager.h"
#include "game/framework/sound_core.h"

namespace game {
namespace {

constexpr float kReach = 1.5f;
constexpr float kBurstRadius = 4;
constexpr float kBurstFuseSeconds = 0.3f;
constexpr float kBurstFxSeconds = 0.5f;

}  // namespace

void StarShotgunHoleBullet::Idle() {
  isExploding = false;
  Bullet::Idle();
}

void StarShotgunHoleBullet::Exit() {
  // A second call must do nothing, or the captives would be let go twice.
  if (exit) return;
  for (const auto& captive : m_EnemyList) {
    if (captive) captive->SetInBlackHole(false, &node());
  }
  Bullet::Exit();
}

void StarShotgunHoleBullet::Update() {
  // Once the fuse burns, the base update is left out, so the hole neither flies nor pulses while
  // it waits.
  if (!isExploding) {
    PulsingBullet::Update();
  } else if (RunsOut(fuse_)) {
    Burst();
  }
}

void StarShotgunHoleBullet::hitenemy() {
  const auto leaf = Leaf();
  // The loop runs over a copy, so it stays valid if a strike changes the leaf's list. The exit
  // test skips enemies that left during the loop.
  for (EnemyObj* enemy : std::vector(leaf.begin(), leaf.end())) {
    if (enemy->exit || DistanceTo(*enemy) >= kReach) continue;
    if (!AlreadyHit(*enemy)) {
      enemy->SetInBlackHole(true, &node());
      m_EnemyList.emplace_back(enemy);
    }
    EnemyHurt(*enemy);
  }
}

void StarShotgunHoleBullet::EnemyHurt(EnemyObj& enemy) {
  // The card adds to the multiplier and does not scale it: 0.5 with a bonus of 0.2 gives 0.7 of
  // the hero's attack.
  Strike(enemy, (atkMul + RogueManager::weaponBlackHoleAddAtkPer) * HeroAttack());
}

void StarShotgunHoleBullet::HitObstacle() {
  if (!RogueManager::canBlackHoleExplode) PlayWallFx();
  BlackHoleExplode();
}

void StarShotgunHoleBullet::BlackHoleExplode() {
  if (!RogueManager::canBlackHoleExplode) return Exit();
  isExploding = true;
  fuse_ = kBurstFuseSeconds;
  PlaySpecialFx(0, node().Position(), kBurstFxSeconds);
  SoundCore::PlayLock(SoundEnum::voice_darkhole);
}

void StarShotgunHoleBullet::Burst() {
  for (EnemyObj* enemy : EnemiesWithin(kBurstRadius)) {
    PlayFx(*enemy);
    EnemyHurt(*enemy);
  }
  Exit();
}

void FlowBullet::Idle() {
  killNum = 0;
  vertigoTime = 1 + RogueManager::flowAddVertigoTime;
  Bullet::Idle();
}

void FlowBullet::hitenemy() {
  for (EnemyObj* enemy : EnemiesWithin(kReach)) {
    if (AlreadyHit(*enemy)) continue;
    m_EnemyList.emplace_back(enemy);
    PlayFx(*enemy);
    Strike(*enemy, (atkMul + RogueManager::flowAddAtk) * HeroAttack());
    if (enemy->die) {
      ++killNum;
    } else {
      enemy->Diz(vertigoTime);
    }
  }
}

void FlowBullet::Exit() {
  if (exit) return;
  // Zero means that there is no card, and the test also keeps the division below from dividing by
  // zero.
  if (RogueManager::flowKillNum != 0 && PlayerCtrl::playcontarl_) {
    // Whole groups of kills count and the rest is lost: 7 kills at 3 a heal give 2 heals.
    const int heals = killNum / RogueManager::flowKillNum;
    PlayerCtrl::playcontarl_->AddHP(RogueManager::flowRecoverHpPercent * static_cast<float>(heals) *
                                    static_cast<float>(PlayerData::MaxHp));
  }
  Bullet::Exit();
}

}  // namespace game

/*
 * Moves a pooled ball in dashes of two legs and hits what comes within its radius. Start places it
 * and begins the first dash; Update then times the dashes and checks for hits, while a tween does
 * the moving. It goes on until its owner calls Exit.
 */
#include "game/battle/roguelike/summons/ball.h"

#include "game/battle/enemies/enemy_obj.h"
#include "game/battle/player/player_controller.h"
#include "game/battle/player/player_ctrl.h"
#include "game/battle/roguelike/cards/rogue_manager.h"
#include "game/battle/roguelike/level_state.h"
#include "game/battle/roguelike/summons/summons.h"
#include "game/framework/frame_base.h"
#include "game/framework/msger.h"
#include "game/framework/sound_core.h"

namespace game {
namespace {

const Vec3 kBehindHero{0, 0.5f, -1};
constexpr float kStunSeconds = 3;

}  // namespace

BallObj& BallObj::Launch(int atk, const RogueAuroraHulkBallCfg& cfg) {
  auto& ball = TakeSummon<BallObj>(summon_id::kBall);
  ball.Start(atk, cfg);
  return ball;
}

void BallObj::Start(int atk, const RogueAuroraHulkBallCfg& cfg) {
  ballCfg = cfg;
  curAtk = atk;
  m_CdTime = 0;
  const Node& hero = PlayerCtrl::playcontarl_->node();
  node().SetPosition(hero.Position());
  node().SetRotation(hero.Rotation());
  // Only the body moves from here on. The root keeps the place and heading that the hero had at
  // launch, so the offset means behind the hero.
  Body().SetLocalPosition(kBehindHero);

  Msger::AddListener(msg::kGamePaused, take(), [this] { Pause(); });
  Msger::AddListener(msg::kGameResumed, take(), [this] { Resume(); });
  StartAtk();
}

void BallObj::Exit() {
  FrameBase::RemoveUpdate(this);
  BaseObj::Exit();
}

void BallObj::AddUpdate() { FrameBase::AddUpdate(this); }

void BallObj::Update() {
  if (isAtking) {
    atkTime -= Clock::Delta();
    if (atkTime <= 0) {
      // Ends the dash by the clock, whatever is left of the tween. HitPassed still runs once more
      // in this frame.
      isAtking = false;
      moveTween.Kill();
    }
    HitPassed();
  }
  m_CdTime -= Clock::Delta();
  // The wait is counted from the start of a dash: with 3 seconds and a dash of 2, the ball rests
  // for 1. m_CdTime starts at 0, so the second dash follows the first without a rest.
  if (m_CdTime <= 0 && !isAtking) {
    m_CdTime = RogueManager::m_BallTimeCd;
    StartAtk();
  }
}

void BallObj::StartAtk() {
  atkTime = ballCfg.atkDur + ballCfg.backAtkDur;
  isAtking = true;
  BallAtk(ballCfg.straightDis, ballCfg.atkDur, SoundEnum::rogue_voice_ball_step1);
  // The second leg picks its target when it begins, so it may go for another enemy.
  moveTween.Then(take(),
                 [this] { BallAtk(ballCfg.backStraightDis, ballCfg.backAtkDur, SoundEnum::rogue_voice_ball_step2); });
}

void BallObj::BallAtk(float distance, float seconds, int sound) {
  // A new leg may hit the same enemies again.
  attckedEnemies.clear();
  moveTween = Tween();
  const std::vector<EnemyObj*> targets = Targets();
  if (targets.empty()) return;

  const Vec3 from = Body().Position();
  const Vec3 target = targets.front()->Position();
  Body().FaceToward(target);
  SoundCore::Play(sound);
  // The length is fixed, so the ball doesn't stop at its target: with a distance of 6, an enemy 2
  // away is passed by 4. Flat keeps the ball at its height.
  const Vec3 to = from + Normalized(Flat(target - from)) * distance;
  moveTween = Tweens::Move(Body(), to, seconds).Eased(Ease::kInOutCirc).OwnedBy(take());
  // The card is picked in a pause, and a hit of this very frame may have opened the pick.
  if (!LevelSmoething::IsGamePlay) Pause();
}

void BallObj::HitPassed() {
  for (EnemyObj* enemy : EnemiesWithin(Flat(Body().Position()), ballCfg.atkRadius)) {
    if (std::find(attckedEnemies.begin(), attckedEnemies.end(), enemy) != attckedEnemies.end()) continue;
    // Noted before the hit, so later frames of this leg pass the enemy over.
    attckedEnemies.emplace_back(enemy);
    // The bonus is read at the hit, so a card gained in flight counts at once: 12 with 0.2 gives
    // 14.
    const int damage = RoundToInt((1 + RogueManager::m_AddBallAtk) * static_cast<float>(curAtk));
    SummonHit(*enemy, damage, damage_tag::kLightning);
    if (RogueManager::m_BallRogue != nullptr && !enemy->die) enemy->BallDiz(kStunSeconds);
  }
}

}  // namespace game

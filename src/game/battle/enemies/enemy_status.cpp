// What holds, slows or pushes an enemy, and the buffs on it.
#include "game/battle/enemies/enemy_obj.h"
#include "game/battle/enemies/navigation/navigation.h"
#include "game/battle/player/player_data.h"
#include "game/battle/roguelike/cards/rogue_manager.h"
#include "game/battle/roguelike/effects/effect_buff.h"
#include "game/battle/roguelike/effects/effect_fx.h"
#include "game/battle/roguelike/effects/property_modifier.h"
#include "game/data/tables/card_table.h"
#include "game/data/tables/enemy_tables.h"
#include "game/framework/config.h"
#include "game/framework/pool_manager.h"

namespace game {
namespace {

constexpr float beatbtime = 0.1f;
constexpr double kRandomStunSeconds = 1.5;
constexpr float kStrongestSlow = 0.99f;

}  // namespace

void EnemyObj::ResetStatuses() {
  ClearStatus();
  // Reduce 0.25 makes a stun of 2 seconds last 1.5.
  m_ReduceTime = static_cast<float>(1 - enemydata->Reduce);
  m_AttractObj = nullptr;
  m_Absorb = inFreeze = isInBlackHole = isInPortal = hasBulletFx = false;
  beDevilRotateSpe = fragileAddAtk = beHitSoundCd = 0;
  m_BReduceMoveTime = m_BReduceMoveValue = 0;
  // The slow is forgotten, not reverted, because Idle has just set m_MoveSpeed anew.
  applied_slow_.reset();
}

// The first hold that applies takes the frame and the ones below it wait: in a black hole neither
// the stun's clock nor a push runs on.
bool EnemyObj::CantMoveInSpecialStatus() {
  if (isInPortal) return false;
  if (isInBlackHole) {
    MoveTo(Flat(black_hole_->Position() + offsetPosInBlackHole));
    node().FaceToward(offsetPosInBlackHole);
    return false;
  }
  if (_status > 0) {
    _statustime -= Clock::Delta();
    if (_statustime <= 0) {
      ClearStatus();
      SetRun(true);
    }
    return false;
  }
  if (inFreeze) return false;
  if (_isrepel) {
    RepelStep();
    return false;
  }
  if (beDevilRotateSpe > 0) {
    _atk = false;
    node().SetRotation(FromYaw(beDevilRotateSpe * Clock::Delta()) * node().Rotation());
    return false;
  }
  return true;
}

void EnemyObj::BeatBack(const Vec3& dir, float repel) {
  if (repel <= 0 || isboss || !enemydata->TenacityOr || exit) return;
  InterruptAtk();
  _isrepel = true;
  _repeltime = beatbtime + static_cast<float>(enemydata->TenacityTime);
  // A speed that covers the push in beatbtime: with a dir of length 1, a repel of 2 and Tenacity
  // 0.5, it moves at 10 a second, 1 unit in 0.1 seconds. TenacityTime prolongs the push at the
  // same speed, so it goes further. Tenacity above 1 gives no push, never a pull.
  _repel = Flat(dir) * repel * std::max(0.0f, static_cast<float>(1 - enemydata->Tenacity)) / beatbtime;
}

void EnemyObj::RepelStep() {
  _repeltime -= Clock::Delta();
  const Vec3 next = position_ + Clock::Delta() * _repel * (1 + RogueManager::repelAddPer);
  // A step into an obstacle is skipped while the clock runs on, so a push against a wall still
  // ends on time.
  if (Config::IsEndless() || !MNavigation::Instance().IsInObstacle(next, 1)) MoveTo(next);
  if (_repeltime <= 0) _isrepel = false;
}

void EnemyObj::SetStatus(int status, double time) {
  // Area effects stun what they have just killed; its stars would circle over the pool for good.
  if (status <= 0 || isPlayerBoss || exit) return;
  _status = status;
  isDiz = status == kStun;
  _statustime = m_ReduceTime * time;
  InterruptAtk();
  if (statusFx) {
    statusFx->ResetParticleSystem();
    return;
  }
  statusFx = PoolManager::GetObj<BaseEffectFx>(BaseObjType::skillstatus, status);
  if (statusFx) statusFx->Play(BaseEffectFx::kEndless, bloodtran.Get(), Vec3(0));
}

void EnemyObj::ClearStatus() {
  _status = 0;
  isDiz = false;
  if (statusFx) statusFx->Exit();
}

void EnemyObj::Diz(float time) {
  if (isPlayerBoss) return;
  if (time != kRandomStun) {
    // DizValue is a chance from 0 to 1: at 0.2, one hit in five stuns on average.
    SetStatus(kStun, time);
  } else if (Random::Float(0, 1) < PlayerData::DizValue) {
    SetStatus(kStun, kRandomStunSeconds);
  }
}

void EnemyObj::BallDiz(float time) {
  const RougueLike* card = RogueManager::m_BallDizRouge;
  if (!isPlayerBoss && card && Random::Float(0, 1) < card->Quantity.at(0)) SetStatus(kStun, time);
}

void EnemyObj::SetInBlackHole(bool inBlackHole, Node* blackHole) {
  isInBlackHole = inBlackHole && blackHole;
  black_hole_ = blackHole;
  // A random point on the line from the hole towards the enemy, at most 1 away, so caught enemies
  // do not all stand on one spot.
  if (blackHole) offsetPosInBlackHole = Random::Float(0, 1) * Normalized(position_ - blackHole->Position());
}

// applied_slow_ keeps the factor in force, so the end reverts just what was applied: a value of
// 0.4 multiplies by 0.6 and is ended with -0.6. While it is set, a new value does not change the
// speed; a new time only moves the end.
void EnemyObj::BReduceMove() {
  if (isPlayerBoss) return;
  if (m_BReduceMoveTime > 0 && !applied_slow_) {
    m_BReduceMoveValue = std::min(m_BReduceMoveValue, kStrongestSlow);
    applied_slow_ = 1 - m_BReduceMoveValue;
    PropertyModifier::EMultMoveSpeed(*this, *applied_slow_);
  } else if (m_BReduceMoveTime <= 0 && applied_slow_) {
    PropertyModifier::EMultMoveSpeed(*this, -*applied_slow_);
    applied_slow_.reset();
    m_BReduceMoveValue = 0;
  }
}

void EnemyObj::AddEffectBuff(const EffectBuffCfg& effectCfg) {
  // Exit clears the buffs of a dead enemy, so one added after that would stay on it in the pool.
  if (life > 0 && !exit) m_EffectBuffManager->AddEffectBuff(effectCfg, *this);
}

void EnemyObj::RemoveEffectBuff(EffectBuff& effectBuff) { m_EffectBuffManager->RemoveEffectBuff(effectBuff); }

bool EnemyObj::CheckEffectBuffExist(int buffId) const { return m_EffectBuffManager->CheckEffectBuffExist(buffId); }

}  // namespace game

/*
 * Drops a fireball on a random spot near the hero and then hurts the enemies around that spot in
 * ticks. Launch takes one from the pool and lists it in RogueManager::HellFireControlList; Idle
 * works out target, timing and damage from the cards. Update runs Fall until the ball lands and
 * Burn from then on, and Burn calls AtkF for the ticks. A tick may launch clones, which go through
 * the same path.
 */
#include "game/battle/roguelike/summons/hell_fire.h"

#include "game/battle/enemies/enemy_obj.h"
#include "game/battle/roguelike/cards/rogue_manager.h"
#include "game/battle/roguelike/summons/summons.h"
#include "game/data/tables/card_table.h"
#include "game/framework/frame_base.h"
#include "game/framework/pool_manager.h"

namespace game {
namespace {

// Every fireball comes from the same side.
const Vec3 kFlight{-5, -20, -5};

}  // namespace

void HellFireControl::Launch(bool isClone) {
  // Entries whose fireball is gone or has exited are dropped here, so the list does not grow with
  // old ones. As this changes the list, Launch must not be called from a loop over it.
  std::erase_if(RogueManager::HellFireControlList, [](const auto& earlier) { return !earlier || earlier->exit; });
  auto& fire = Require(PoolManager::GetObj<HellFireControl>(BaseObjType::hellfireRogue), "the fireballs' pool");
  // Idle leaves m_IsClone alone, so a reused fireball would keep its former value if this were not
  // set at every launch.
  fire.StartFire(isClone);
  RogueManager::HellFireControlList.emplace_back(fire);
}

void HellFireControl::Idle() {
  const RougueLike& card = Require(RogueManager::m_HellfireRogueData, "the hell fire card");
  const RougueLike* ground_fire = RogueManager::m_TimeHellFireRogue;

  falling_ = true;
  m_Target = Flat(NearHero(static_cast<float>(card.SkillRange)));
  m_MoveSpeed = static_cast<float>(card.FireFlySpeed);
  m_MoveTime = 0;
  // Starts one whole flight before the target, at an offset of (5, 20, 5) from it.
  node().SetPosition(m_Target - kFlight);
  Show(Look::kFalling);
  landed_look_ = ground_fire != nullptr ? Look::kBurningGround : Look::kExplosion;

  m_CurrentAtkCount = 0;
  m_AtkCount = Trunc(card.CardATK * (1 + RogueManager::m_LastHellFrieRogueCount));

  m_AtkTime = static_cast<float>(card.FireTime + (ground_fire != nullptr ? ground_fire->FireTime : 0));
  m_AtkCd = HitInterval(card);
  m_AtkAllTime = 0;
  m_AtkAddTime = 0;
  isExplodeAtk = true;
  // Both damages are fixed here, so a change in the hero's attack during the flight or the burn
  // does not alter them.
  m_AtkExplode = Trunc64(RogueManager::m_HellFireAtk * HeroAttack());
  m_AtkBurn = Trunc64(RogueManager::m_TimeHellFireAtk * HeroAttack());
  BaseObj::Idle();
}

void HellFireControl::Exit() {
  FrameBase::RemoveUpdate(this);
  BaseObj::Exit();
}

void HellFireControl::AddUpdate() { FrameBase::AddUpdate(this); }

void HellFireControl::Update() {
  if (falling_) Fall();
  // Not an else: Fall may clear falling_, and the burn then begins in the frame of the landing.
  if (!falling_) Burn();
}

void HellFireControl::Show(Look look) const {
  for (const Look each : {Look::kBurningGround, Look::kFalling, Look::kExplosion}) {
    // The values of Look are the indices of the template's children, so the two orders must match.
    node().Child(static_cast<int>(each)).SetActive(each == look);
  }
}

void HellFireControl::Fall() {
  m_MoveTime += Clock::Delta();
  node().SetPosition(node().Position() + Normalized(kFlight) * Clock::Delta() * m_MoveSpeed);
  // Landing is judged by time, not by position. The path is about 21.2 long, so at speed 20 it
  // takes about 1.06 s.
  if (m_MoveTime < Length(kFlight) / m_MoveSpeed) return;
  falling_ = false;
  // A long frame would carry it so far underground that it reached nobody.
  node().SetPosition(m_Target);
  Show(landed_look_);
}

void HellFireControl::Burn() {
  m_AtkAddTime += Clock::Delta();
  m_AtkAllTime += Clock::Delta();
  // The tick is tested before the end of the burn, so one that falls due in the last frame still
  // hits.
  if (m_AtkAddTime >= m_AtkCd) {
    m_AtkAddTime = 0;
    AtkF();
  }
  if (m_AtkAllTime >= m_AtkTime) Exit();
}

void HellFireControl::AtkF() {
  const RougueLike* card = RogueManager::m_HellfireRogueData;
  if (card == nullptr) return;
  // The first tick deals the explosion's damage and clears the flag, even if it reaches nobody;
  // later ticks deal the burn's.
  const int64_t damage = std::exchange(isExplodeAtk, false) ? m_AtkExplode : m_AtkBurn;

  std::vector<EnemyObj*> enemies = EnemiesWithin(m_Target, static_cast<float>(card->HurtRange));
  std::ranges::reverse(enemies);
  for (EnemyObj* enemy : enemies) {
    SummonHit(*enemy, damage, damage_tag::kFire);
    RogueManager::SetAtk(card->Id, static_cast<uint32_t>(damage));
    if (RogueManager::m_PoisoningRogue != nullptr) IgniteWith(*enemy, *RogueManager::m_PoisoningRogue);
    TryClone(*enemy);
  }
}

void HellFireControl::TryClone(const EnemyObj& enemy) {
  if (!enemy.m_PoisonT || RogueManager::m_LastHellFrieRogue == nullptr) return;
  if (m_IsClone || m_CurrentAtkCount > m_AtkCount) return;
  // With m_AginHellFrie at 30, a roll of 29 makes a clone and a roll of 30 does not. The clone
  // falls at a new random spot near the hero, not on this enemy.
  if (RogueManager::m_AginHellFrie <= static_cast<float>(Random::Int(0, 100))) return;
  ++m_CurrentAtkCount;
  Launch(/*isClone=*/true);
}

}  // namespace game

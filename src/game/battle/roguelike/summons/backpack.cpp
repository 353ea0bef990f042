/*
 * Sends a ring of orbs round the hero, again and again. BackPackControl shows the pack while it
 * cools down, then Launch hides it and takes the orbs from the pool. Each orb circles, strikes at
 * intervals and exits after its turns; once the last is gone, the cool-down starts over.
 */
#include "game/battle/roguelike/summons/backpack.h"

#include "game/battle/enemies/enemy_obj.h"
#include "game/battle/player/player_controller.h"
#include "game/battle/player/player_ctrl.h"
#include "game/battle/roguelike/cards/rogue_manager.h"
#include "game/battle/roguelike/level_state.h"
#include "game/battle/roguelike/summons/summons.h"
#include "game/data/tables/card_table.h"

namespace game {
namespace {

constexpr int kFullTurn = 360;
constexpr int kBaseTurns = 2;
constexpr float kSpinDegreesASecond = 1440;

const RougueLike& Card() { return Require(RogueManager::m_BackPackRogueData, "the backpack card"); }

Node& Anchor() { return *PlayerCtrl::playcontarl_->m_Pos; }

}  // namespace

void HellFireBackPack::Bind() { m_RotateObj = node().Child(0); }

// Orbs are pooled, so the counters start afresh here. With 4 orbs the angle is 90, and index 3
// starts 270 degrees round the ring.
void HellFireBackPack::StartRotate(int index, int angle) {
  rot = 0;
  m_AtkTime = 0;
  m_Speed = static_cast<float>(Card().BackpackSpeed);
  // The root moves first, since moving it afterwards would carry the orb off its place on the
  // ring.
  node().SetPosition(PlayerCtrl::GetRealPos());
  const Vec3 centre = Anchor().Position();
  m_RotateObj->SetPosition(centre - kAxisZ * static_cast<float>(Card().SkillRange));
  m_RotateObj->Orbit(centre, kAxisY, static_cast<float>(index * angle));
}

void HellFireBackPack::Update() {
  // At half a turn a second with no bonus, a frame of 0.02 seconds gives 3.6 degrees.
  const float degrees = Clock::Delta() * m_Speed * (1 + RogueManager::m_AddRotSpeed) * kFullTurn;
  if (PlayerCtrl::playcontarl_) {
    node().SetPosition(PlayerCtrl::GetRealPos());
    m_RotateObj->Orbit(Anchor().Position(), kAxisY, degrees);
  }
  m_RotateObj->Turn(kAxisZ * kSpinDegreesASecond * Clock::Delta());
  // Counted even when there is no hero to circle, so the orb still comes to its end.
  rot += degrees;

  m_AtkTime -= Clock::Delta();
  if (m_AtkTime <= 0) {
    Strike();
    m_AtkTime = HitInterval(Card());
  }
  // The bonus is read each frame, so one gained in flight prolongs it. One extra turn makes the
  // limit 3 * 360 = 1080 degrees.
  if (rot >= static_cast<float>((kBaseTurns + RogueManager::m_AddRotCount) * kFullTurn)) Exit();
}

void HellFireBackPack::Strike() const {
  const RougueLike& card = Card();
  const Vec3 orb = m_RotateObj->Position();
  const auto reach = static_cast<float>(card.HurtRange);

  std::vector<EnemyObj*> targets = Targets();
  // Reverses a local copy, so those that Targets() lists last are hit first.
  std::ranges::reverse(targets);
  for (EnemyObj* enemy : targets) {
    // Flat leaves the orb's height out of the distance. Comparing squares avoids a root: a reach
    // of 2 is tested against 4.
    if (enemy->die || LengthSquared(enemy->Position() - Flat(orb)) > reach * reach) continue;
    enemy->BeatBack(Normalized(enemy->Position() - orb), static_cast<float>(card.Repel));
    // A share of 0.5, a hero's attack of 100 and a bonus of 0.2 give 60.
    const int damage = Trunc(RogueManager::m_BackpackAtk * HeroAttack() * (1 + RogueManager::m_AddBackAtk));
    SummonHit(*enemy, damage, damage_tag::kFire);
    RogueManager::SetAtk(card.Id, damage);
  }
}

void BackPackControl::OnCreate() {
  m_PlayerBackPack = Anchor().Child(0);
  node().SetPosition(Anchor().Position());
}

void BackPackControl::OnFrame() {
  if (RogueManager::m_BackPackRogueData == nullptr) return;
  // Ahead of the test for a running level, so the pack also shows while play is halted.
  if (!m_StartRot) ShowBackpack(true);
  if (!LevelSmoething::Running()) return;

  if (m_StartRot) {
    UpdateOrbs();
    return;
  }
  m_Cd -= Clock::Delta();
  if (m_Cd <= 0) Launch();
}

void BackPackControl::OnDestroy() {
  // Only this controller updates the orbs; left behind, they would hang in place and never exit.
  for (const Take<HellFireBackPack>& orb : hellFireBackPacks) {
    if (orb) orb->Exit();
  }
  ShowBackpack(false);
}

void BackPackControl::Launch() {
  ShowBackpack(false);
  const int count = RogueManager::m_BackpackNum;
  for (int i = 0; i < count; ++i) {
    auto& orb = TakeSummon<HellFireBackPack>(summon_id::kOrb);
    // Whole degrees: 7 orbs stand 51 apart, with 54 left in the last gap. A count of 0 skips the
    // loop and so never divides.
    orb.StartRotate(i, kFullTurn / count);
    hellFireBackPacks.emplace_back(orb);
  }
  m_StartRot = true;
}

void BackPackControl::UpdateOrbs() {
  for (const Take<HellFireBackPack>& orb : hellFireBackPacks) {
    if (orb) orb->Update();
  }
  // An orb that exits in its own Update leaves an empty handle, which is dropped here.
  std::erase_if(hellFireBackPacks, [](const auto& orb) { return !orb; });
  if (!hellFireBackPacks.empty()) return;
  m_StartRot = false;
  // The cool-down runs from the end of the last orb, not from the launch.
  m_Cd = RogueManager::m_BackpackCd;
}

void BackPackControl::ShowBackpack(bool shown) const {
  if (m_PlayerBackPack) m_PlayerBackPack->SetActive(shown);
}

}  // namespace game

// Which of the battle's events apply and undo which cards.
#include "game/battle/player/player_ctrl.h"
#include "game/battle/roguelike/cards/rogue_manager.h"
#include "game/data/tables/card_table.h"

namespace game {
namespace {

using Cards = RogueManager;
using UseType = RogueManager::UseType;
using RemoveType = RogueManager::RemoveType;

constexpr float kTick = 0.1f;

// A card's effect may cause the very event that is being handled.
class Nesting {
 public:
  explicit Nesting(int& depth) : depth_(depth) { ++depth_; }
  ~Nesting() { --depth_; }
  Nesting(const Nesting&) = delete;
  Nesting& operator=(const Nesting&) = delete;

  bool Nested() const { return depth_ > 1; }

 private:
  int& depth_;
};

int hit_depth = 0;
int kill_depth = 0;

// Both walk by position, since a visit may change the list.
template <class Visit>
void Forwards(const std::vector<int>& ids, const Visit& visit) {
  for (int i = 0; i < Count(ids); ++i) visit(RougueLikeTable::Get(At(ids, i)));
}

template <class Visit>
void Backwards(const std::vector<int>& ids, const Visit& visit) {
  for (int i = Count(ids) - 1; i >= 0; --i) {
    if (i < Count(ids)) visit(RougueLikeTable::Get(At(ids, i)));
  }
}

bool Has(const RougueLike& card, UseType trigger) {
  return std::ranges::find(card.UseType, static_cast<int>(trigger)) != card.UseType.end();
}

bool Has(const RougueLike& card, RemoveType event) {
  return std::ranges::find(card.RogueRemoveType, static_cast<int>(event)) != card.RogueRemoveType.end();
}

auto Apply(UseType trigger) {
  return [trigger](const RougueLike& card) {
    if (Has(card, trigger)) Cards::AddRogue(card, trigger);
  };
}

auto Undo(RemoveType event) {
  return [event](const RougueLike& card) {
    if (Has(card, event)) Cards::RemoveRogue(card, event);
  };
}

auto ApplyThenUndo(UseType trigger, RemoveType event) {
  return [trigger, event](const RougueLike& card) {
    Apply(trigger)(card);
    Undo(event)(card);
  };
}

bool IsMultiple(int count, int period) { return period > 0 && count % period == 0; }

// In whole kills. A cut that leaves a fraction would otherwise make the card come later than with no cut (7.5 is
// first reached at 15) or never (6.7).
int KillPeriod(const RougueLike& card) {
  const float period = (1 - Cards::evoKillNumReduceMul) * static_cast<float>(card.RogueStackTime);
  return period > 0 ? std::max(1, Trunc(period)) : 0;
}

void RunClock(const RougueLike& card) {
  if (!Cards::m_RogueLikeTimeDic.contains(&card)) return;
  const auto waited = [&] { return Cards::m_GameTime - Cards::m_RogueLikeTimeDic[&card]; };

  if (Has(card, UseType::Time)) {
    const float period = (1 - Cards::m_RogueLikeCdTimeDic[&card]) * static_cast<float>(card.RogueStackTime);
    if (waited() >= std::max(kTick, period)) Cards::AddRogue(card, UseType::Time);
  }
  if (Has(card, RemoveType::Time)) {
    if (card.propertyTime.empty()) Fail("card {} expires in time but has no propertyTime", card.Id);
    if (card.propertyTime.back() < waited()) Cards::RemoveRogue(card, RemoveType::Time);
  }
}

// One card's fault must not hold back the cards after it.
void RunClockAlone(const RougueLike& card) {
  Guard([&] { RunClock(card); });
}

}  // namespace

void RogueManager::RefreshSecond() {
  m_GameTime += kTick;
  m_HitTime += kTick;
  Forwards(m_RogueIdList, RunClockAlone);
  Forwards(m_WeaponRogueIdList, RunClockAlone);
}

void RogueManager::HitRogue() {
  // A card that costs life on a hit would otherwise answer its own damage without end.
  const Nesting nesting(hit_depth);
  if (nesting.Nested()) return;
  Forwards(m_RogueIdList, ApplyThenUndo(UseType::Hit, RemoveType::Hit));
  Backwards(m_WeaponRogueIdList, Apply(UseType::Hit));
}

void RogueManager::ReloadRefresh() {
  Forwards(m_RogueIdList, ApplyThenUndo(UseType::Reload, RemoveType::Reload));
  Backwards(m_WeaponRogueIdList, ApplyThenUndo(UseType::Reload, RemoveType::Reload));
}

void RogueManager::KillRogue(const Node& enemy) {
  const Nesting nesting(kill_depth);
  const Vec3 earlier_kill = std::exchange(m_CurrentKillEnemyPos, enemy.Position());

  Forwards(m_RogueIdList, Apply(UseType::KillEnemy));
  Backwards(m_WeaponRogueIdList, [](const RougueLike& card) {
    if (Has(card, UseType::KillEnemy) && IsMultiple(PlayerCtrl::killenemy, KillPeriod(card))) {
      AddWeaponRogue(card, UseType::KillEnemy);
    }
  });

  // The cards that have yet to see the earlier kill must find it where it happened.
  if (nesting.Nested()) m_CurrentKillEnemyPos = earlier_kill;
}

void RogueManager::CurseKillRogue() {
  Forwards(m_RogueIdList, Apply(UseType::CurseBuffKill));
  Backwards(m_WeaponRogueIdList, [](const RougueLike& card) {
    if (Has(card, UseType::CurseBuffKill) && IsMultiple(PlayerCtrl::killenemy, card.RogueStackTime)) {
      AddWeaponRogue(card, UseType::CurseBuffKill);
    }
  });
}

void RogueManager::AngryRogueStart() {
  Forwards(m_RogueIdList, Apply(UseType::Angry));
  Forwards(m_WeaponRogueIdList, Apply(UseType::Angry));
}

void RogueManager::AngryRogueEnd() {
  Forwards(m_RogueIdList, Undo(RemoveType::Angry));
  Forwards(m_WeaponRogueIdList, Undo(RemoveType::Angry));
}

void RogueManager::AtkCountRogue() {
  ++m_PlayerAtkCount;
  const auto apply_if_due = [](const RougueLike& card) {
    if (IsMultiple(m_PlayerAtkCount, card.RogueStackTime)) Apply(UseType::AtkCount)(card);
  };
  Forwards(m_RogueIdList, apply_if_due);
  Backwards(m_WeaponRogueIdList, apply_if_due);
}

void RogueManager::StartMoveRogue() { Forwards(m_RogueIdList, Undo(RemoveType::Move)); }
void RogueManager::EndMoveRogue() { Forwards(m_RogueIdList, Apply(UseType::Move)); }
void RogueManager::LastAtkRogue() { Forwards(m_RogueIdList, Apply(UseType::LastBullet)); }
void RogueManager::ColliderMedkit() { Forwards(m_RogueIdList, Apply(UseType::Medkit)); }
void RogueManager::ColliderExp() { Forwards(m_RogueIdList, Apply(UseType::Exp)); }

}  // namespace game

/*
 * Holds picked cards as parallel lists of ids and levels, and the weapon's cards in a separate
 * list. Pick and GetWeaponRogue record a card and then run its pick slots, while AddRogue and
 * RemoveRogue run slots when a battle event asks. All of them reach a handler through RunSlots and
 * SetRogueLike. Handlers read their values back through the quantity methods, so a card must be
 * recorded before its slots run. Clocks and counts are keyed by row address, so rows must not move
 * during a battle.
 */
#include "game/battle/roguelike/cards/rogue_manager.h"

#include "game/battle/player/player_controller.h"
#include "game/battle/player/player_ctrl.h"
#include "game/battle/player/player_data.h"
#include "game/battle/roguelike/cards/card_slot.h"
#include "game/battle/roguelike/cards/effect_codes.h"
#include "game/battle/roguelike/cards/rogue_deck.h"
#include "game/battle/roguelike/summons/aurora_hulk_manager.h"
#include "game/battle/roguelike/summons/ball.h"
#include "game/battle/roguelike/summons/hell_fire.h"
#include "game/battle/roguelike/summons/summons.h"
#include "game/framework/msger.h"

namespace game {
namespace {

// Runs the slots whose entry in `events`, one of the card's parallel lists, is `event`.
template <class Event>
void RunSlots(const RougueLike& card, const std::vector<int>& events, Event event, bool apply, int times = 1) {
  for (int slot = 0; slot < Count(card.Taype); ++slot) {
    if (At(events, slot) != static_cast<int>(event)) continue;
    for (int i = 0; i < times; ++i) RogueManager::SetRogue(card, apply, slot);
  }
}

// try_emplace leaves existing entries alone, so another level neither restarts a running period
// nor loses the share already cut from it.
void StartClocks(const RougueLike& card) {
  RogueManager::m_RogueLikeTimeDic.try_emplace(&card, RogueManager::m_GameTime);
  RogueManager::m_RogueLikeCdTimeDic.try_emplace(&card, 0.0f);
}

void RecomputeStats() {
  PlayerData::SetCurrentAtk();
  PlayerData::SetCurrentAtkSpeed();
  PlayerData::SetCurrentMoveSpeed();
}

float BaseValue(const RougueLike& card, int slot) { return static_cast<float>(At(card.Quantity, slot)); }
float StepValue(const RougueLike& card, int slot) { return static_cast<float>(At(card.QuantityAdd, slot)); }

// With base 10, step 5 and 2 steps this gives 20 if the slot's add type is 1, and 0 otherwise.
float AfterSteps(const RougueLike& card, int slot, int steps, float step) {
  const float change = static_cast<float>(steps) * step;
  return BaseValue(card, slot) + (At(card.QuantityAddValuetype, slot) == 1 ? change : -change);
}

float MissingLifePercent() { return (1 - PlayerData::PlayerHpValue) * 100; }

template <class T>
void ExitAll(std::vector<Ref<T>>& objects) {
  for (; !objects.empty(); objects.pop_back()) {
    if (objects.back()) objects.back()->Exit();
  }
}

}  // namespace

void RogueManager::ClearRogue() {
  RogueDeck::Init();
  DismissSummons();

  m_RogueIdList.clear();
  m_RogueLevelList.clear();
  m_WeaponRogueIdList.clear();
  m_RogueLikeCountDic.clear();
  m_RogueLikeCdTimeDic.clear();
  m_RogueLikeTimeDic.clear();
  // Amounts left from the last battle would otherwise be taken back from the freshly reset
  // modifiers.
  CardSlot::ForgetAmounts();

  m_GameTime = 0;
  m_HitTime = 0;
  m_PlayerAtkCount = 0;
  PlayerModifiers::Reset();
  EnemyModifiers::Reset();
  SummonModifiers::Reset();
  WeaponModifiers::Reset();
}

void RogueManager::DismissSummons() {
  ExitAll(m_BallObjList);
  ExitAll(HellFireControlList);
  Summons::DismissAll();
  AuroraHulkManager::Instance().ClearAuroraHulk();
  if (invincibleFx) invincibleFx->DestroyNow();
  if (PlayerCtrl::playcontarl_) PlayerCtrl::playcontarl_->SetNoAuroraMotin(0);
}

void RogueManager::Pick(const RougueLike& card) {
  const auto held = std::ranges::find(m_RogueIdList, card.Id);
  if (held == m_RogueIdList.end()) {
    m_RogueIdList.push_back(card.Id);
    m_RogueLevelList.push_back(1);
  } else {
    // The two lists share positions, so the id's offset finds its level.
    ++m_RogueLevelList.at(held - m_RogueIdList.begin());
  }
  OnClickRogue(card);
}

void RogueManager::OnClickRogue(const RougueLike& card) {
  StartClocks(card);
  FristSetRogue(card, true);
  RogueDeck::UpdateDeck(card);
  Msger::Broadcast(msg::kRefreshpinfo);
  RecomputeStats();
  m_LastRougueItem = &card;
}

void RogueManager::GetWeaponRogue(const RougueLike& card) {
  StartClocks(card);
  // Comes before the slots run, since GetRogueCount counts this entry. Without it a card that was
  // not picked would be valued at level 0, one step off its base.
  if (!card.UseType.empty()) m_WeaponRogueIdList.push_back(card.Id);
  FristSetRogue(card, true);
  PlayerData::SetCurrentAmmoCount(PlayerData::AllAmmoCount);
  RecomputeStats();
  Msger::Broadcast(msg::kRefreshpinfo);
  m_LastRougueItem = &card;
}

void RogueManager::FristSetRogue(const RougueLike& card, bool apply) {
  RunSlots(card, card.UseType, UseType::Get, apply);
}

void RogueManager::SetRogueLike(const RougueLike& card, int slot, bool apply) {
  if (const EffectHandler handler = FindEffect(At(card.Taype, slot))) handler(CardSlot(card, slot, apply));
}

void RogueManager::AddRogue(const RougueLike& card, UseType trigger) {
  const int count = m_RogueLikeCountDic[&card];
  // Set even when the stack is full, so a further trigger still restarts the wait until the card
  // expires.
  m_RogueLikeTimeDic[&card] = m_GameTime;
  if (card.RogueStack != 0 && count >= card.RogueStack) return;
  RunSlots(card, card.UseType, trigger, true);
  ++m_RogueLikeCountDic[&card];
}

void RogueManager::AddWeaponRogue(const RougueLike& card, UseType trigger) {
  m_RogueLikeCountDic.try_emplace(&card, 0);
  // A card with a precondition waits until that card has been applied LevelLimit times since its
  // last undo.
  if (const int needed = At(card.Preconditions, 0); needed != 0) {
    const auto applied = m_RogueLikeCountDic.find(RougueLikeTable::Find(needed));
    if (applied == m_RogueLikeCountDic.end() || applied->second < card.LevelLimit) return;
  }
  AddRogue(card, trigger);
}

void RogueManager::RemoveRogue(const RougueLike& card, RemoveType event) {
  const auto applied = m_RogueLikeCountDic.find(&card);
  if (applied == m_RogueLikeCountDic.end()) return;
  // One undo per application, as each undo takes back a single remembered amount. The count then
  // drops to 0, so a second event undoes nothing.
  RunSlots(card, card.RogueRemoveType, event, false, applied->second);
  m_RogueLikeCountDic[&card] = 0;
}

int RogueManager::PickedLevel(int id) {
  const auto held = std::ranges::find(m_RogueIdList, id);
  return held == m_RogueIdList.end() ? 0 : m_RogueLevelList.at(held - m_RogueIdList.begin());
}

int RogueManager::GetRogueCount(int id) {
  const bool granted = std::ranges::find(m_WeaponRogueIdList, id) != m_WeaponRogueIdList.end();
  return PickedLevel(id) + (granted ? 1 : 0);
}

float RogueManager::GetOneRogueQuantity(const RougueLike& card, int slot) {
  // Level 1 is the base itself: base 10 and step 5 give 20 at level 3.
  return AfterSteps(card, slot, GetRogueCount(card.Id) - 1, StepValue(card, slot));
}

float RogueManager::GetRogueQuantity(const RougueLike& card, int slot) {
  // Each level past the first adds base and step together: base 10 and step 5 give 10 + 2 * 15 =
  // 40 at level 3.
  return AfterSteps(card, slot, GetRogueCount(card.Id) - 1, BaseValue(card, slot) + StepValue(card, slot));
}

float RogueManager::GetRogueQuantityDescribe(const RougueLike& card, int slot) {
  // Takes no 1 off the count, so a card not yet held shows its base value.
  return AfterSteps(card, slot, GetRogueCount(card.Id), StepValue(card, slot));
}

void RogueManager::SetHpAddAtk() { PlayerData::SetHpAddAtkValue(MissingLifePercent() * HpAddAtk); }

void RogueManager::SetHpAddAtkSpeed() { PlayerData::SetHpAddSpeedAtkValue(MissingLifePercent() * HpAtkSpeed); }

void RogueManager::SetHpAddMoveSpeed() { PlayerData::SetHpAddMoveSpeed(MissingLifePercent() * HpMoveSpeed); }

void RogueManager::RefreshSummonDamage() {
  if (m_BallRogue != nullptr) {
    const int damage = PercentOfAttack(GetOneRogueQuantity(*m_BallRogue, 0));
    for (const Ref<BallObj>& ball : m_BallObjList) {
      // Each ball carries its own damage, so those already out must be rewritten when the attack
      // changes.
      if (ball) ball->curAtk = damage;
    }
  }
  if (m_StrafingRogueData != nullptr) m_BulletsStrafingAtk = PercentOfAttack(GetRogueQuantity(*m_StrafingRogueData, 0));
}

}  // namespace game

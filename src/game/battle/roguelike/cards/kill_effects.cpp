// The effect codes about how enemies die and what they leave behind.
#include "game/battle/roguelike/cards/card_slot.h"
#include "game/battle/roguelike/cards/effect_codes.h"
#include "game/battle/roguelike/cards/rogue_manager.h"
#include "game/battle/roguelike/item_core.h"

namespace game {
namespace {

using Cards = RogueManager;

void SetEnemyBoom(const CardSlot& slot) {
  Cards::m_HellGunRogue = &slot.card;
  Cards::m_BoomAtk = slot.Repeat() / 100;
}

// The first card stays the held one, but the strength is rewritten by whichever card applied last.
void SetPoisoningRogue(const CardSlot& slot) {
  slot.HoldIfFirst(Cards::m_PoisoningRogue);
  Cards::m_PoisoningAtk = slot.Repeat() / 100 * (1 + Cards::poisoningMul);
}

void SetCollector(const CardSlot& slot) {
  Cards::m_IsHaveCollector = true;
  Cards::m_CollectorHpValue = slot.Repeat() / 100;
}

void EasyDie(const CardSlot& slot) {
  slot.HoldIfFirst(Cards::m_EasyDie);
  Cards::m_EasyDieValue = slot.Repeat() / 100;
  // The held card may have fewer slots than this one, and then it has no value to compare and
  // stays.
  const bool comparable = slot.index < Count(Cards::m_EasyDie->Quantity);
  if (comparable && Cards::m_EasyDieValue > Cards::GetRogueQuantity(*Cards::m_EasyDie, slot.index) / 100) {
    Cards::m_EasyDie = &slot.card;
  }
}

void CreateMedkit(const CardSlot& slot) {
  // Zero means not yet set. Later kills keep the stored chance, so what AddCreateMedkitVlaue has
  // added is not overwritten.
  if (Cards::m_CreateMedkitValue == 0) Cards::m_CreateMedkitValue = slot.Repeat();
  // The chance is in percent: 25 drops a medkit on about a quarter of the calls.
  if (Random::Float(0, 100) <= Cards::m_CreateMedkitValue) {
    ItemCore::SpwnItem(item_id::kMedkit, Cards::m_CurrentKillEnemyPos);
  }
}

void AddCreateMedkitVlaue(const CardSlot& slot) { Cards::m_CreateMedkitValue += slot.Value(); }
// Reads slot 0 whichever slot carries this code, and stores a fraction: 15 adds 0.15.
void AddHpMedkitVlaue(const CardSlot& slot) { Cards::m_AddHpMedkitVlaue += slot.ValueOf(0) * 0.01f; }

constexpr auto kEffects = std::to_array<EffectCode>({
    {14, SetEnemyBoom},
    {36, CreateMedkit},
    {51, AddCreateMedkitVlaue},
    {52, AddHpMedkitVlaue},
    {63, SetCollector},
    {75, SetPoisoningRogue},
    {85, EasyDie},
});

}  // namespace

std::span<const EffectCode> KillEffects() { return kEffects; }

}  // namespace game

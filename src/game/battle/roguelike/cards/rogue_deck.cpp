/*
 * Keeps the list of cards on offer and the sum of their weights. Init fills it for the equipped
 * weapon, and UpdateDeck revises it after each pick, reading held levels from RogueManager. The
 * picked level must therefore be recorded before UpdateDeck runs.
 */
#include "game/battle/roguelike/cards/rogue_deck.h"

#include "game/battle/roguelike/cards/rogue_manager.h"
#include "game/data/profile/user_data.h"
#include "game/data/tables/card_table.h"

namespace game {
namespace {

bool IsOffered(const RougueLike& card) {
  const auto weapon = static_cast<double>(UserData::instance().PlayerWeapon.EquippedId());
  return card.Weights != 0 && std::ranges::find(card.WeaponTaype, weapon) != card.WeaponTaype.end();
}

bool IsHeld(int id) { return RogueManager::PickedLevel(id) > 0; }

bool IsAtLimit(const RougueLike& card) {
  return IsHeld(card.Id) && RogueManager::PickedLevel(card.Id) >= card.LimitTime;
}

}  // namespace

void RogueDeck::Init() {
  deck.clear();
  for (const RougueLike& card : RougueLikeTable::list) {
    if (!IsOffered(card)) continue;
    if (card.CardType == RogueCardType::BaseCard || At(card.Preconditions, 0) == 0) deck.push_back(&card);
  }
  RefreshWeight();
}

void RogueDeck::UpdateDeck(const RougueLike& picked) {
  // Looks rows up by id, so ids must run from 1 to the table's size without gaps.
  for (int id = 1; id <= Count(RougueLikeTable::list); ++id) {
    const RougueLike& card = RougueLikeTable::Get(id);
    if (!IsOffered(card) || IsAtLimit(card)) continue;
    if (std::ranges::any_of(card.Preconditions, IsHeld) && !CheckDeckHasCard(card)) deck.push_back(&card);
  }
  // Comes after the loop, so a picked base card leaves even if the loop has just added it.
  TryRemoveCard(picked);
  RefreshWeight();
}

void RogueDeck::RefreshWeight() {
  allWeights = 0;
  // Each weight is truncated before it is added: 2.5 and 1.5 make 3, not 4.
  for (const RougueLike* card : deck) allWeights += Trunc(card->Weights);
}

bool RogueDeck::CheckDeckHasCard(const RougueLike& card) {
  return std::ranges::find(deck, card.Id, &RougueLike::Id) != deck.end();
}

void RogueDeck::TryRemoveCard(const RougueLike& card) {
  if (IsAtLimit(card) || card.CardType == RogueCardType::BaseCard) RemoveCard(card.Id);
}

void RogueDeck::RemoveCard(int id) {
  if (const auto card = std::ranges::find(deck, id, &RougueLike::Id); card != deck.end()) deck.erase(card);
}

}  // namespace game

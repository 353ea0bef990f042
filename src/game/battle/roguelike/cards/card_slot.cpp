/*
 * Works out what a slot gives and remembers it for the undo. Values are read from RogueManager at
 * the card's current level. Given amounts live in one map keyed by the row's address and slot,
 * because a CardSlot exists only for one handler call.
 */
#include "game/battle/roguelike/cards/card_slot.h"

#include "game/battle/roguelike/cards/rogue_manager.h"

namespace game {
namespace {

// By card and slot, oldest first.
std::map<std::pair<const RougueLike*, int>, std::vector<float>> given_amounts;

}  // namespace

float CardSlot::Level() const { return RogueManager::GetOneRogueQuantity(card, index); }

float CardSlot::RepeatOf(int slot) const { return RogueManager::GetRogueQuantity(card, slot); }

float CardSlot::ValueOf(int slot) const {
  const bool on_pick = At(card.UseType, slot) == static_cast<int>(RogueManager::UseType::Get);
  return on_pick ? RogueManager::GetOneRogueQuantity(card, slot) : RepeatOf(slot);
}

float CardSlot::Sign() const { return At(card.valuetype, index) == 1 ? 1.0f : -1.0f; }

float CardSlot::Undoable(float amount) const {
  std::vector<float>& given = given_amounts[{&card, index}];
  if (apply) {
    given.push_back(amount);
    return amount;
  }
  if (given.empty()) return 0;
  const float last = given.back();
  given.pop_back();
  return -last;
}

void CardSlot::ChangeCount(int& count, int floor) const {
  const auto after = [&](int change) { return change < 0 ? std::max(count + change, floor) : count + change; };
  // Remembers the change after the floor, not the one asked for: at count 3, floor 1 and change
  // -5, it stores -2, so the undo returns to 3.
  const int possible = after(Trunc(Signed())) - count;
  count = after(Trunc(Undoable(static_cast<float>(possible))));
}

void CardSlot::HoldIfFirst(const RougueLike*& held) const {
  if (held == nullptr) held = &card;
}

void CardSlot::ForgetAmounts() { given_amounts.clear(); }

}  // namespace game

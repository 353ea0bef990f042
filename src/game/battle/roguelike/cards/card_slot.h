// One effect slot of a card, as its handler sees it while it is being applied or undone.
#pragma once

#include "game/common.h"
#include "game/data/tables/card_table.h"

namespace game {

class CardSlot {
 public:
  // Values of a slot's `QuantityTaype`.
  static constexpr int kAbsolute = 1;
  static constexpr int kPercent = 2;

  CardSlot(const RougueLike& row, int slot_index, bool applying) : card(row), index(slot_index), apply(applying) {}

  // The value of this level alone.
  float Level() const;
  // The value of a repeated application, of this slot or of another of the card.
  float Repeat() const { return RepeatOf(index); }
  float RepeatOf(int slot) const;
  // The level value if the slot applies when it is picked, else the repeat value.
  float Value() const { return ValueOf(index); }
  float ValueOf(int slot) const;
  // 1 for a slot that adds, -1 for one that subtracts.
  float Sign() const;
  float Signed() const { return Sign() * Value(); }
  int Unit() const { return At(card.QuantityTaype, index); }

  // Applying remembers `amount` and gives it back. Undoing gives the opposite of what was remembered last, so a card
  // that has gained a level meanwhile takes back no more than it gave.
  float Undoable(float amount) const;
  // Changes a count by the slot's whole value, undoably. No subtraction leaves it below `floor`.
  void ChangeCount(int& count, int floor) const;
  // Makes this card the one that `held` points at, unless there is one already.
  void HoldIfFirst(const RougueLike*& held) const;

  static void ForgetAmounts();

  const RougueLike& card;
  const int index;
  const bool apply;
};

}  // namespace game

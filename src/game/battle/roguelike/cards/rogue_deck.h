// The cards that a level-up may offer now.
#pragma once

#include "game/common.h"

namespace game {

struct RougueLike;

struct RogueCardType {
  enum : int {
    None = 0,
    BaseCard = 1,     // Offered from the start, and taken once.
    UpgradeCard = 2,  // Offered once a precondition is held, and taken up to its limit.
  };
};

class RogueDeck {
 public:
  static inline std::vector<const RougueLike*> deck;
  static inline int allWeights = 0;

  // Deals the opening deck of the equipped weapon.
  static void Init();
  // Adds what the held cards have unlocked, and drops the picked card if it is used up.
  static void UpdateDeck(const RougueLike& picked);
  static void RefreshWeight();

  static bool CheckDeckHasCard(const RougueLike& card);
  static void TryRemoveCard(const RougueLike& card);
  static void RemoveCard(int id);
};

}  // namespace game

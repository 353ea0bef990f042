// The video offers that raise cards which the player holds. Nothing opens either.
#pragma once

#include "game/battle/screens/battle_offer.h"

namespace game {

struct RougueLike;

// One more level for the card that was applied last.
class DoubleRogueItemPanel : public BattleOffer {
 public:
  void InitListener() override;
  void Show() override;
  void Close() override;
};

// One more level for one of two held cards, or for both.
class ExtraReinforcePanel : public BattleOffer {
 public:
  void InitListener() override;
  void Show() override;

 private:
  void SetRogueItem(std::vector<const RougueLike*> candidates);
  void RefrshItemInfo() const;
  void UpAll() const;

  std::array<const RougueLike*, 2> m_RougueLikes{};
};

}  // namespace game

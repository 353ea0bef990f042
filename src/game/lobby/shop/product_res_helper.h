// The record of one thing that the player receives, and how items and store rows become such records.
#pragma once

#include "game/common.h"

namespace game {

struct Store2;

enum class OutcomeItemType { Gold, Dia, WepMat0, WepMat1, WepMat2, Weapon, Hp };

struct OutcomeItemData {
  OutcomeItemType type = OutcomeItemType::Gold;
  int value = 0;  // The amount; for a weapon, its Id.

  bool operator==(const OutcomeItemData&) const = default;
};

class ProductResHelper {
 public:
  // Any identifier that is no currency or material counts as a weapon.
  static OutcomeItemType GetItemType(std::string_view id);
  static const Sprite* GetSprite(const OutcomeItemData& item);
  // What a store row gives. A row with a single entry gives nothing.
  static std::vector<OutcomeItemData> GetRewardItems(const Store2& row);
};

}  // namespace game

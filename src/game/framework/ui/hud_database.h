// What the opener of a panel hands over to that panel's Show.
#pragma once

#include "game/common.h"
#include "game/lobby/shop/product_res_helper.h"

namespace game {

struct Store2;

struct HudDatabase {
  static inline const Store2* PurchaseWeaponPanel_StoreCfg = nullptr;
  static inline std::vector<OutcomeItemData> ShowProductItemsPanel_ResDatas;
};

}  // namespace game

// The daily gifts: one free, three for money and a bundle. The server knows which were taken today.
#pragma once

#include <vector>

#include "game/framework/ui/hud_base.h"
#include "game/lobby/shop/show_product_items_panel.h"

namespace game {

struct Store2;

// One gift's row.
class DailyShopItem {
 public:
  DailyShopItem(Node& row, const Store2& store);

  void Show(bool taken) const;
  const Store2& Row() const { return *storeCfg; }
  Button& BuyButton() const;

 private:
  const Store2* storeCfg;
  HudDictionary elements_;
  RewardCells cells_;
};

class DailyShopMallPanel : public HudBase {
 public:
  // Ids of Store2 rows; the three paid gifts lie between these.
  static constexpr int kFreeGift = 22;
  static constexpr int kBundle = 26;

  // The heading of a gift's row, by the gift's own row.
  static std::string GiftTitle(const Store2& gift);

  void BindElement() override;
  void InitListener() override;
  void Show() override;

 private:
  void CheckBuyedToday(const std::string& record) const;
  void OnClickBuy(const Store2& row);
  void OnPaid();
  void BuyDayShopItemViod(const Store2& row);

  std::vector<DailyShopItem> dailyShopItems;
};

}  // namespace game

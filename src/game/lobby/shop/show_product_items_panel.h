// Lists what the player has just received.
#pragma once

#include <vector>

#include "game/framework/ui/hud_base.h"
#include "game/framework/ui/res_item.h"
#include "game/lobby/shop/product_res_helper.h"

namespace game {

// A fixed set of cells, filled from the first. Records beyond the last cell are not shown.
class RewardCells {
 public:
  void AddChildrenOf(const Node& row);
  void ShowRewardItems(const std::vector<OutcomeItemData>& resDatas) const;

 private:
  std::vector<ResItem> resItems;
};

class ShowProductItemsPanel : public HudBase {
 public:
  // Hands the list over and opens the panel on top.
  static void Present(std::vector<OutcomeItemData> items);

  void BindElement() override;
  void InitListener() override;
  void Show() override;

 private:
  RewardCells cells_;
};

}  // namespace game

/*
 * Passes a list of received items to its panel through HudDatabase: Present stores the list, and
 * Show reads it back into the cells.
 */
#include "game/lobby/shop/show_product_items_panel.h"

#include "game/framework/ui/hud_core.h"
#include "game/framework/ui/hud_database.h"
#include "game/framework/ui/hud_tag.h"

namespace game {

void RewardCells::AddChildrenOf(const Node& row) {
  for (Node* cell : row.Children()) resItems.emplace_back(*cell);
}

void RewardCells::ShowRewardItems(const std::vector<OutcomeItemData>& resDatas) const {
  for (size_t i = 0; i < resItems.size(); ++i) {
    // Hides the cells past the end of the list, which may still hold an earlier, longer one.
    resItems[i].node().SetActive(i < resDatas.size());
    if (i < resDatas.size()) resItems[i].Init(resDatas[i]);
  }
}

void ShowProductItemsPanel::Present(std::vector<OutcomeItemData> items) {
  // Stored before the panel opens, because Show reads it from there.
  HudDatabase::ShowProductItemsPanel_ResDatas = std::move(items);
  HudCore::Show(HudTag::ShowProductItemsPanel);
}

void ShowProductItemsPanel::BindElement() {
  // Order matters: "content" fills up before "content1".
  cells_.AddChildrenOf(Get("content"));
  cells_.AddChildrenOf(Get("content1"));
}

void ShowProductItemsPanel::InitListener() {
  OnClickWithSound("btn_Confirm", [this] { Close(); });
}

void ShowProductItemsPanel::Show() {
  HudBase::Show();
  cells_.ShowRewardItems(HudDatabase::ShowProductItemsPanel_ResDatas);
}

}  // namespace game

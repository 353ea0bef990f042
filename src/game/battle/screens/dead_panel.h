// The settlement that ends every battle, won, lost or given up: it pays, uploads, shows the result and leads home.
#pragma once

#include "game/framework/ui/hud_base.h"
#include "game/lobby/shop/product_res_helper.h"

namespace game {

class DeadPanel : public HudBase {
 public:
  void InitListener() override;
  void Show() override;
  void Close() override;

 private:
  void PayCurrencies();
  // Also grants the materials.
  void SetOutComeItemInfo();
  void SetTextInfo() const;

  void ShowTitle();
  void ShowLevelInfoContent();
  Tween TextAni(std::string_view element, int to) const;
  void ShowReward(int index);
  void ShowBtnConfirm(bool shown) const;

  static void ClickConfirm();
  static void OnClickGetVip();
  static void ReturnToLobby(const Action& on_arrival);
  static void ResetGame();

  std::vector<OutcomeItemData> outcomeItemDatas;
  Scope presentation_;
};

}  // namespace game

// Sells one weapon for money: the flamethrower pack, or an SR or SSR weapon that the player lacks.
#pragma once

#include "game/framework/ui/hud_base.h"
#include "game/lobby/shop/show_product_items_panel.h"

namespace game {

struct Store2;
struct Weapon;

class PurchaseWeaponPanel : public HudBase {
 public:
  // Ids of Store2 rows.
  static constexpr int kGiftPackOffer = 1;
  static constexpr int kSrOffer = 20;
  static constexpr int kSsrOffer = 21;

  static void Offer(int store_id);
  // Listens for payouts, which may come in a run that never opens the panel.
  static void BindDelivery();

  void BindElement() override;
  void InitListener() override;
  void Show() override;

 private:
  static void BuyRandomShopItem();
  static void Withdraw();
  void SetWeaponBg(bool isSR) const;
  void SetWeaponInfo(const Weapon& weapon) const;
  void GetWeaponModel(const Weapon& weapon);
  void OnClickBtnPurchase() const;

  static inline const Store2* StoreCfg = nullptr;
  Ref<Node> wpModel;
  RewardCells cells_;
};

}  // namespace game

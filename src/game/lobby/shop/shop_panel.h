// Hosts the talent, weapon and store pages, and the two pop-ups of a talent's purchase: the price to confirm, and the
// video offered to a player who cannot pay it.
#pragma once

#include <string>

#include "engine/ui/widget.h"
#include "game/framework/ui/hud_base.h"
#include "game/lobby/shop/store_goods.h"

namespace game {

class ShopAllAdPanel;
class ShopPropertyPanel;
class ShopWeaponPanel;
struct Ads;
struct Store;

class ShopPanel : public HudBase {
 public:
  // The answers of TipsBuyButtonShow.
  static constexpr int kAffordable = 0;
  static constexpr int kTooLittleGold = 1;
  static constexpr int kTooFewDiamonds = 2;

  static ShopPanel& instance();

  void BindElement() override;
  void InitListener() override;
  void OnShow() override;

  static const Store* GetBuyNumber(int _index);
  static int TipsBuyButtonShow(int _index);
  // Runs `action` for an affordable price, and else offers the currency that is short.
  void IsShowAdPanel(int index, const Action& action);

  Node& TipsPanelObj() const { return Get("tipspanel"); }
  Button& TipsPanelGetButton() const;
  Image& TipsDescribeSprite2() const;
  // The description is `_describe3_1`, followed by that text unless it is 0.
  void RefreshTipsDecribe(const Store& _st, int _describe3, const std::string& _describe3_1) const;
  void OnClickCloseTipsPanel() const;
  void ShopBtnShow(bool _bool) const;

  Ref<Node> m_WeaponInfoPanelObj;
  bool m_PropertySound = false;  // The talent tab has just been chosen.

 private:
  void InitShopPanel();
  void ADTipsShow(Currency type);
  void ShowRewardAD();

  Ref<ShopPropertyPanel> m_ShopPropertyPanel;
  Ref<ShopWeaponPanel> m_ShopWeaponPanel;
  Ref<ShopAllAdPanel> m_ShopAllAdPanel;
  const Ads* ads = nullptr;  // The video on offer, if one is left today.
};

// Turns the weapon on show as the player drags across it.
class OnDragControl : public DragHandler {
 public:
  void Describe(Fields& fields) override;
  void OnBeginDrag(const PointerEvent& event) override { startPos = event.position; }
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override { latePos = event.position; }

 private:
  Ref<Node> m_WeaponModel;
  Vec2 startPos{0};
  Vec2 latePos{0};
};

}  // namespace game

// The store page: one long list of sections, and the pop-ups that they share.
#pragma once

#include "engine/scene/component.h"
#include "game/common.h"
#include "game/lobby/shop/store_goods.h"

namespace game {

class ShopDiaItem;
class ShopGetPanelOne;
class ShopGoldItem;
class ShopItem1;
class ShopItem2;
class ShopItem3;
class ShopItem4;
class ShopItem7;
class ShopWeaponShowPanel;
struct OpenBox;

// A list of products with no behaviour.
class ShopItemAdContent : public Component {
 public:
  void Init() {}
  void Show() {}
};

class ShopAllAdPanel : public Component {
 public:
  void Describe(Fields& fields) override;

  // Runs again with every account.
  void Init();

  // When the balance is too low, says so.
  bool Affords(Currency currency, int price) const;
  void NoHaveDiaOrGoldTipsShow(Currency type) const;
  void OnClickShowPanel(const OpenBox& openbox) const;
  void OnClickBox1TipsShow() const;

 private:
  struct VideoBoxView {
    Ref<Node> button;
    Ref<Text> time;
    Ref<Node> guide;

    void Describe(Fields& fields);
    void Show(const VideoGoods& box) const;
  };

  void OnStart() override;
  void ShowBoxGuide() const;
  void OnClickToBuyPanel();
  void ScrollToVideoBoxes() const;
  void BuyShopDia();
  void BuyShopGold();

  Ref<ScrollView> scroll_;
  Ref<ShopItem1> m_ShopItem1;
  Ref<ShopItem2> m_ShopItem2;
  Ref<ShopItem3> m_ShopItem3;
  Ref<ShopItem4> m_ShopItem4;
  Ref<ShopItem7> m_ShopItem7;
  Ref<ShopDiaItem> m_DiaItem;
  Ref<Node> m_DiaContent;
  Ref<ShopGoldItem> m_GoldItem;
  Ref<Node> m_GoldContent;
  Ref<Node> m_GuideBox0;
  VideoBoxView s_video_box_;
  VideoBoxView a_video_box_;

  Ref<ShopWeaponShowPanel> m_ShopWeaponShowPanel;
  Ref<ShopGetPanelOne> m_ShopGetPanelOne;
  Ref<Node> m_BuyShopVip;
  Ref<Node> m_TipsPanel;
  Ref<Image> m_TipsIcon;
  Ref<Text> m_TipsDescribe;
  Ref<Node> m_Box1TipsPanel;
};

}  // namespace game

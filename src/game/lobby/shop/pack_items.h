// The store's packs. One that costs money only starts an order: the server grants the goods and announces them.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "game/common.h"

namespace game {

class ShopAllAdPanel;
class WeaponDataPanel;
struct Store2;

// The flamethrower pack, sold once.
class ShopItem1 : public Component {
 public:
  void Describe(Fields& fields) override;
  void Init();

 private:
  void OnCreate() override;
  void PelloriRefresh();
  void RefreshText();
  void BuyShopItem1();
  void OnClickDataShow1() const;

  Ref<Text> m_Item1DiaCount;
  Ref<Text> m_Item1Describe;
  Ref<WeaponDataPanel> m_WeaponDataPanel;
  Ref<ShopAllAdPanel> m_ShopAllAdPanel;
};

// The VIP pack, sold once.
class ShopItem2 : public Component {
 public:
  void Describe(Fields& fields) override;
  void Init() { PelloriRefresh(); }

 private:
  void OnCreate() override;
  void PelloriRefresh();
  void BuyShopItem2();

  Ref<Text> m_Item2BuyDescribe;
};

class ShopDiaItem : public Component {
 public:
  void Describe(Fields& fields) override;
  void Init();

  int m_Id = 0;

 private:
  const Store2& Row() const;
  void Refresh() const;
  void OnClickBuyDia() const;

  Ref<Text> m_NeedMoney;
  Ref<Text> m_GetDiaCount;
  Ref<Image> m_Icon;
  Ref<Node> m_DoubleAward;
};

// The first is paid with a video, the others with diamonds.
class ShopGoldItem : public Component {
 public:
  void Describe(Fields& fields) override;
  void Init() const;

  int m_Id = 0;

 private:
  const Store2& Row() const;
  void OnClickBuyGold() const;

  Ref<Text> m_NeedMoney;
  Ref<Image> m_NeedIcon;
  Ref<Text> m_GetGoldCount;
  Ref<Image> m_Icon;
  Ref<ShopAllAdPanel> m_ShopAllAdPanel;
};

// A first-purchase entry that sells nothing.
class ShopFirstItem : public Component {
 public:
  void Describe(Fields& fields) override;

  std::string m_Value;

 private:
  void OnCreate() override;
};

}  // namespace game

// The store's result pop-ups: one item, or the ten of a ten-draw.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/common.h"

namespace game {

class WeaponDataPanel;
struct Materials;
struct Weapon;

// A cell that shows a weapon, a material or a currency, and opens the details of the first two.
class ShopGetPanelItem : public Component {
 public:
  void Describe(Fields& fields) override;

  void ShowWeapon(const Weapon& weapon);
  void ShowMaterial(const Materials& material);
  void ShowCurrency(std::string_view icon);
  void ServerRefresh(const std::string& index, const std::string& type);

 private:
  void OnClickShowData() const;

  std::string uid;  // Empty for a currency.
  bool isWeapon = false;
  Ref<Image> m_Icon;
  Ref<Image> m_Bg;
  Ref<Image> m_QLevel;
  Ref<WeaponDataPanel> m_WeaponDataPanel;
};

class ShopGetPanelOne : public Component {
 public:
  enum class Kind { kDrawnWeapon, kMaterial, kGold, kDiamonds };

  void Describe(Fields& fields) override;
  // A drawn weapon is granted here, as its material if it is owned. The caller grants anything else.
  void Refresh(const std::string& index, Kind type, int count = 0);

 private:
  Ref<ShopGetPanelItem> cell_;
  Ref<Text> m_AwardCount;
};

class ShopGetPanelTen : public Component {
 public:
  void Describe(Fields& fields) override;
  // Sends the draw to the server. Once it is accepted, runs `action` and shows the ten.
  void Refresh(const std::vector<std::string>& index, const std::string& type, const std::string& need,
               const Callback<>& action);

 private:
  void BuildCells();

  Ref<ShopGetPanelItem> m_Item;
  Ref<Node> m_Content;
  Ref<Node> m_Content2;
  std::vector<Ref<ShopGetPanelItem>> m_List;
};

// The notice that the VIP pack has arrived.
class GetPanelVip : public Component {
 public:
  void Describe(Fields& fields) override;
};

}  // namespace game

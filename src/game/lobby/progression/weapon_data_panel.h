// The popup that describes a weapon or a material. Each screen that needs one includes the style "weapon_detail".
#pragma once

#include "game/common.h"

namespace game {

struct Materials;
struct Weapon;

class ShopWeaponDataItem : public Component {
 public:
  void Describe(Fields& fields) override;
  // The ability of level m_Id + 1.
  void Refresh(const Weapon& weapon);
  // Where materials come from.
  void Refresh2();

  int m_Id = 0;

 private:
  Ref<Text> m_Level;
  Ref<Text> m_Describe;
};

class WeaponDataPanel : public Component {
 public:
  void Describe(Fields& fields) override;

  // Opens it for an item identifier. A weapon is shown as it comes new, whatever the player has made of it.
  void RefreshProperty(const std::string& uid, bool isWeapon);
  void OnClickClose();

 private:
  void ShowWeapon(const Weapon& weapon);
  void ShowMaterial(const Materials& material);

  Ref<Image> m_Icon;
  Ref<Image> m_Bg;
  Ref<Image> m_Level;
  Ref<Text> m_WeaponName;
  Ref<Text> m_Describe;
  Ref<Text> m_AtkValue;
  Ref<Text> m_AtkSpeedValue;
  Ref<Text> m_OtherLa;
  Ref<Node> m_WeaponData;
  Ref<Node> m_OtherData;
  Ref<Node> m_PropertyContent;
  Ref<ShopWeaponDataItem> m_ShopWeaponDataItem;
};

}  // namespace game

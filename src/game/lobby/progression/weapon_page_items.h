// The entries of the weapon library's three lists, and its view of a weapon's ratings.
#pragma once

#include "game/lobby/progression/weapon_cell.h"

namespace game {

class WeaponDataPanel;

// An owned weapon; m_Id is its position among them. A tap equips it.
class ShopDownWeaponItem : public WeaponCell {
 public:
  void Describe(Fields& fields) override;
  void RefreshWeapon() override;

 private:
  void OnClickDownWeapon();

  Ref<Node> m_CurrentUse;
};

// One of a weapon's abilities: unlocked, within reach of a level-up, or beyond its grade.
class WeaponPropertyItem : public Component {
 public:
  void Describe(Fields& fields) override;
  void Refresh(const Weapon& weapon, const WeaponInfo& info);

  int m_Id = 0;

 private:
  Ref<Image> m_StateImage;
  Ref<Text> m_Level;
  Ref<Text> m_Describe;
};

class WeaponMaterialItem : public Component {
 public:
  void Describe(Fields& fields) override;
  void RefreshItem();

  int m_Id = 0;  // Position in the table of materials.

 private:
  void OnClickMaterData();

  Ref<Image> m_MaterialIcon;
  Ref<Text> m_MaterialCount;
  Ref<WeaponDataPanel> m_WeaponDataPanel;
};

class WeaponPanelData : public Component {
 public:
  void Describe(Fields& fields) override;
  void RefreshData(const Weapon& weapon);

 private:
  struct Rating {
    Ref<Text> label;
    Ref<Node> bar;
    Ref<Text> value;

    void Describe(Fields& fields);
  };

  std::vector<Rating> ratings_;
  Ref<Text> m_Describe;
};

}  // namespace game

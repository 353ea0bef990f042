// A weapon or material on the synthesis panel: a cell of its lists, or a card of the recipe.
#pragma once

#include "game/lobby/progression/weapon_cell.h"

namespace game {

class WeaponUpGPanel;
struct Ingredient;
struct Materials;

class UpLevelWeaponItem : public WeaponCell {
 public:
  void Describe(Fields& fields) override;

  // As a cell. m_Id is a position in the table of weapons or of materials.
  void Bind(WeaponUpGPanel& panel, Action on_tap);
  const Weapon& CWeapon() const;
  const Materials& Mat() const;
  void RefreshWeapon() override;
  void RefreshMaterial();

  // As a card.
  void RefreshMaterialInfo(const Materials& material, const std::string& count);
  void RefreshNeedMaterial(const Ingredient& ingredient);

 private:
  Ref<Text> m_CountText;
  Ref<Node> chosen_mark_;
  Ref<WeaponUpGPanel> m_Base;
};

}  // namespace game

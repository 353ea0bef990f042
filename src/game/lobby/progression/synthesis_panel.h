// Synthesis: spends materials to raise a weapon's grade, or to make the next material.
#pragma once

#include "game/common.h"

namespace game {

class UpLevelWeaponItem;
struct Complex;
struct Materials;
struct Weapon;

// What is to be raised: at most one of the two.
struct SynthesisSubject {
  const Weapon* weapon = nullptr;
  const Materials* material = nullptr;
};

class WeaponUpGPanel : public Component {
 public:
  void Describe(Fields& fields) override;

  // Builds the two lists afresh. The weapons are sorted only now.
  void Init();
  // With that weapon chosen, and every grade listed.
  void Open(const Weapon& weapon);

  const SynthesisSubject& Chosen() const { return chosen_; }
  // Whether the filter lets a weapon of that grade into the list.
  bool Lists(int weapon_grade) const;

 private:
  static constexpr int kAllGrades = 0;

  void Refresh();
  void ShowFilterList(bool open);
  void OnClickType(int weapon_grade);
  void Choose(const SynthesisSubject& subject);
  void RefreshUpLevelObj();
  void ShowCosts(const Complex* recipe);

  void OnClickUpBtn();
  void PlayEffect(const SynthesisSubject& subject);
  void StopAni(const SynthesisSubject& subject);
  void OnClickUpSucBtn();
  void SetButtonsInteractable(bool interactable);

  Ref<UpLevelWeaponItem> m_Item;
  Ref<Node> m_WeaponItemContent;
  Ref<Node> m_MaterialItemContent;
  Ref<Node> m_TypeListObj;
  Ref<Node> m_CurrentTypeObj;
  Ref<Image> m_ShowTypeImage;
  Ref<Button> m_BackBtn;

  // The recipe.
  Ref<UpLevelWeaponItem> m_UpObjItem;
  Ref<UpLevelWeaponItem> m_NeedMaterialItem;
  Ref<UpLevelWeaponItem> m_NeedMaterialItem2;
  Ref<Text> m_UpLevelWeaponName;
  Ref<Text> m_CurrentG;
  Ref<Text> m_TargetDescribe;
  Ref<Node> m_NoHaveMatTips;
  Ref<Button> m_UpLevelBtn;

  // The effect, and the result window after it.
  Ref<Node> m_UpSucPart;
  Ref<Node> m_SucObj;
  Ref<UpLevelWeaponItem> m_SucItem;
  Ref<Text> m_SucName;
  Ref<Text> m_SucGarChange;
  Ref<Text> m_SucDescribe;

  std::vector<Ref<UpLevelWeaponItem>> m_WeaponItemList;
  std::vector<Ref<UpLevelWeaponItem>> m_MaterialList;
  SynthesisSubject chosen_;
  int m_ShowType = kAllGrades;
};

}  // namespace game

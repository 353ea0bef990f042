// The popup that lists what a weapon box can give, grade by grade. The store includes it as the style "box_preview".
#pragma once

#include "game/common.h"

namespace game {

class WeaponDataPanel;
struct OpenBox;

// A candidate weapon. A tap opens its details.
class ShowWeaponItem : public Component {
 public:
  void Describe(Fields& fields) override;
  void Init(const std::string& uid, int index);

  int m_Id = 0;

 private:
  Ref<Image> m_Bg;
  Ref<Image> m_Level;
  Ref<Image> m_Icon;
  Ref<Button> m_Btn;
  Ref<WeaponDataPanel> m_WeaponDataPanel;
};

// One grade, from R at m_Id 0: its chance and its candidates.
class ShowWeaponTypeItem : public Component {
 public:
  void Describe(Fields& fields) override;
  void Refresh(const OpenBox& openBox);

  int m_Id = 0;

 private:
  Ref<Image> m_Icon;
  Ref<Text> m_Describe;
  Ref<ShowWeaponItem> m_ShowWeaponItem;
  Ref<Node> m_ShowWeaponItemContent;
};

class ShopWeaponShowPanel : public Component {
 public:
  void Describe(Fields& fields) override;

  void Init();
  void ShowPanel(const OpenBox& openbox);
  void OnClickClose();

 private:
  Ref<ShowWeaponTypeItem> m_ShowWeaponTypeItem;
  Ref<Node> m_ShowWeaponTypeContent;
  std::vector<Ref<ShowWeaponTypeItem>> m_ShowWeaponTypeItemList;
};

}  // namespace game

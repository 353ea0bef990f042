// The weapon library: the equipped weapon on show, above the owned weapons, its abilities or the materials.
#pragma once

#include "game/lobby/progression/weapon_cell.h"
#include "game/lobby/progression/weapon_model_factory.h"

namespace game {

class ShopDownWeaponItem;
class WeaponMaterialItem;
class WeaponPanelData;
class WeaponPropertyItem;
class WeaponUpGPanel;

class ShopWeaponPanel : public Component {
 public:
  // Init sets instance_, so it must have run before anyone calls this.
  static ShopWeaponPanel& instance() { return *instance_; }
  void Describe(Fields& fields) override;

  // Builds the lists afresh.
  void Init();
  // Catches up with the profile and returns to the weapons section, sorted by grade. Needs the
  // lists that Init builds.
  void Show();
  // On this device only.
  void UseWeapon(int weaponId);

  Ref<Node> m_UpWeaponBg;

 private:
  enum class Section { kWeapons, kAbilities, kMaterials };

  void OnCreate() override;
  void DescribeOperations(Fields& fields);
  void BuildLists();
  // The player's record of the weapon on show. Needs m_Weapon to be set.
  const WeaponInfo& Info() const;

  void ShowCurrentWeaponInfo(int id);
  void RefreshPanel(Section open);
  // Sets the dots of both tabs, including that of an open section, which its own method then
  // clears.
  void RefreshTabHints();
  void OnClickWeaponBtn(Section section);

  void RefreshAllDownWeapon();
  void SortBy(WeaponOrder order);
  void OnClickSort();

  void ShowWeaponProperty();
  // Draws the level button: its visibility, its picture and the count of kills.
  void OnClickUpOr();
  void OnClickUpLevelBtn();
  // `weapon` is the one the request was made for, which need not be the one on show any more.
  void OnLevelRaised(const Weapon& weapon, int kills_spent);

  void WeaponMaterialPanel();
  void RefreshMaterials();

  // These are in weapon_page_views.cpp.
  void OnClickWeaponData();
  void OnClickCloseWeaponData();
  void SlideStatView(bool open);
  void UpWeaponPanelShow();
  void UpLevelPanelBack();
  void ShowShowcaseAndTabs(bool shown);
  Tween MakeRoomForSynthesis(bool open);

  static inline Ref<ShopWeaponPanel> instance_;

  Ref<Text> m_WeaponName;
  Ref<Image> m_WeaponQu;
  Ref<Node> m_TopInfo;
  Ref<Node> m_ModelContent;
  Ref<Node> m_ModelDownObj;
  Ref<Node> m_WeaponBg1;
  Ref<Node> m_WeaponBg2;

  Ref<ShopDownWeaponItem> m_DownWeaponItem;
  Ref<Node> m_DownWeaponContent;
  Ref<WeaponPropertyItem> m_DownWeaponPropertyItem;
  Ref<Node> m_DownWeaponPropertyContent;
  Ref<WeaponMaterialItem> m_DownWeaponMaterialItem;
  Ref<Node> m_DownWeaponMaterialContent;

  // The three sections, and their tabs.
  Ref<Node> m_WeaponContent;
  Ref<Node> m_WeaponProperty;
  Ref<Node> m_WeaponMaterial;
  Ref<Image> m_WeaponContentImage;
  Ref<Image> m_WeaponPropertyImage;
  Ref<Image> m_WeaponMaterialImage;

  Ref<Text> m_SortText;
  Ref<Image> m_UpLevelBtn;
  Ref<Text> m_UpLevelBtnText;
  Ref<Node> m_UpParticle;
  Ref<WeaponPanelData> m_WeaponPanelData;
  Ref<Node> m_WeaponDataBtn;
  Ref<Node> m_WeaponDataBtn2;
  Ref<WeaponUpGPanel> m_UpGPanel;

  // The red dots of the abilities and materials tabs, and of the button in each.
  Ref<Node> m_LevelGuide;
  Ref<Node> m_GradeGuide;
  Ref<Node> m_LevelGuideBtn;
  Ref<Node> m_GradeGuideBtn;

  // Points into WeaponTable. Null until Init has called ShowCurrentWeaponInfo.
  const Weapon* m_Weapon = nullptr;
  WeaponOrder order_ = WeaponOrder::kGrade;
  WeaponModelCache models;
  // The model last taken from `models`, kept so that it can be hidden when another takes its
  // place. Empty if the weapon has no such asset.
  Ref<Node> weaponModel;
  // One slot for each weapon in the table, so that any number owned will fit. A slot's m_Id is a
  // position in the list of owned weapons, and sorting exchanges these positions.
  std::vector<Ref<ShopDownWeaponItem>> slots_;
  std::vector<Ref<WeaponPropertyItem>> abilities_;
  std::vector<Ref<WeaponMaterialItem>> materials_;
  Scope stat_moves_;
  Scope synthesis_moves_;
};

}  // namespace game

// The store's daily mall: six slots that each draw one award a day, to be claimed once.
#pragma once

#include "engine/scene/component.h"
#include "game/common.h"

namespace game {

class ShopGetPanelOne;
class WeaponDataPanel;
struct EverydayStore;
struct Materials;
struct Weapon;

// The section that holds the slots.
class ShopItem7 : public Component {
 public:
  void Describe(Fields& fields) override;
  void Init() const;

 private:
  Ref<Text> m_Title;
};

// What all slots do. They differ in what a claim takes.
class DailyAwardSlot : public Component {
 public:
  void Describe(Fields& fields) override;

 protected:
  const EverydayStore& Award() const { return Require(m_EveryDayStore, "today's award"); }

  Ref<Text> m_BtnText;
  bool isGet = false;

 private:
  virtual bool Claimable() const = 0;
  virtual void Pay() const {}
  // Writes the terms on and around the button.
  virtual void ShowTerms() const = 0;

  void OnStart() override;
  void SetLocAward();
  void RefreshAward();
  void RefreshWeaponData();
  void RefreshAwardIcon() const;
  void RefreshBtn() const;
  void OnClickGetAward();
  void GetAward() const;
  void OnClickDataBtn() const;
  const Materials& Material() const;

  int slot_ = 0;
  const EverydayStore* m_EveryDayStore = nullptr;
  const Weapon* m_Weapon = nullptr;
  Ref<Image> m_IconImage;
  Ref<Image> m_BgImage;
  Ref<Image> m_GradeImage;
  Ref<Text> m_AwardCount;
  Ref<Image> m_BtnImage;
  Ref<Node> m_Guide;
  Ref<ShopGetPanelOne> m_ShopGetPanelOne;
  Ref<WeaponDataPanel> m_WeaponDataPanel;
};

// Free.
class ShopItem7Award1 : public DailyAwardSlot {
 private:
  bool Claimable() const override { return true; }
  void ShowTerms() const override;
};

// For gold.
class ShopItem7Award2 : public DailyAwardSlot {
 public:
  void Describe(Fields& fields) override;

 private:
  bool Claimable() const override;
  void Pay() const override;
  void ShowTerms() const override;

  Ref<Node> m_GoldIcon;
  Ref<Text> m_GoldCount;
};

// For having watched enough videos today.
class ShopItem7Award3 : public DailyAwardSlot {
 public:
  void Describe(Fields& fields) override;

 private:
  bool Claimable() const override;
  void ShowTerms() const override;

  Ref<Text> m_Describe;
};

// The last three slots, for gold as well.
class ShopItem7Award456 : public ShopItem7Award2 {};

}  // namespace game

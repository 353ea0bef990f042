// The lobby's bars: the currencies above and the tabs below, which slide the strip of five pages.
#pragma once

#include "game/common.h"
#include "game/framework/config.h"
#include "game/framework/ui/hud_base.h"

namespace game {

class TopUIPanel : public HudBase {
 public:
  static TopUIPanel& instance();

  void BindElement() override;
  void InitListener() override;
  void Show() override;

  void OnClickShop() { OpenTab(page::kShop); }
  void OnClickTalent() { OpenTab(page::kTalents); }
  void OnClickFight(bool hasSound) { OpenTab(page::kMainMenu, hasSound); }
  void OnClickWeapon() { OpenTab(page::kWeapons); }
  void OnClickOffline() { OpenTab(page::kOffline); }

  // Refreshes every page, and makes `index` the current tab.
  static void ShowAllPanel(int index);
  // All pages are in sight while they slide, and afterwards only the current one's panel.
  static void SetAllPanelNearDis();
  static void SetFinalPanelDis();

  std::vector<Ref<Button>> listBotBtns;
  Ref<Node> m_UpObj;
  Ref<Node> m_DownObj;

 private:
  void OpenTab(int tab, bool with_sound = true);
  void ClickAni(int index);
  void RefreshCurrency();
  void RefreshVitTime();

  int commonBtnWitdh = 0;
  int chosenBtnWidth = 0;
  int curBtnIndex = page::kShop;        // The highlighted tab.
  int m_CurrentInex = page::kMainMenu;  // The tab whose page is in the middle of the screen.
  Tween tweenIcon;
};

// Keeps the red dots of the tabs up to date.
class TopUIPanelGuide : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnStart() override;
  void ShowGuide();

  Ref<Node> m_WeaponGuide;
  Ref<Node> m_ShopGuide;
  Ref<Node> m_TalentGuide;
  Ref<Node> m_FightGuide;
  Ref<Node> m_OfflineGuide;
};

}  // namespace game

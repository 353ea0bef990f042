// The talent page: eight slots, the sum of their bonuses, and the full re-roll.
#pragma once

#include "game/common.h"
#include "game/framework/ui/hud_base.h"

namespace game {

class Reroll;
class ShopPropertyItem;
struct Store;

// One line of the summary, hidden while its bonus is 0.
class ProperAllInfoItem : public Component {
 public:
  void Describe(Fields& fields) override;
  void Init();

  int m_Id = 0;

 private:
  Ref<Text> m_TalentName;
  Ref<Text> m_TalentValue;
};

class ShopPropertyPanel : public Component {
 public:
  static ShopPropertyPanel& instance() { return *instance_; }
  void Describe(Fields& fields) override;

  // Builds the slots afresh.
  void Init();
  void Show();
  void RefreshAllInfo();
  void SetRefreshInfo();
  const std::vector<Ref<ShopPropertyItem>>& ShopPropertyItemList() const { return m_ShopPropertyItemList; }

  // Opens the shop's price panel, with `confirm` behind its button.
  void AskPrice(const Store& price, int text_key, const std::string& text, Action confirm);
  // The same, but the button buys only what the player can afford, and else offers the missing currency.
  void AskPurchase(const Store& price, int text_key, const Action& purchase);
  // Opens the panel that offers one of today's free re-rolls.
  void AskFreeReroll(const Reroll& reroll, int text_key, Action confirm);
  Node& FreeTipsPanel() const { return *m_FreeTipsPanel; }

 private:
  void OnClickRefreshAllTalent();
  void RefreshAllTalentAni();
  void PlayEntrySound();

  static inline Ref<ShopPropertyPanel> instance_;

  Ref<Text> textTitle;
  Ref<Node> m_FreeTipsPanel;
  Ref<Text> m_FreeTipsText;
  Ref<Button> m_FreeButton;
  Ref<Text> m_TextFreeRefreshTimes;
  Ref<Text> m_TextCostRefreshTimes;
  Ref<Image> m_ImgCostRefreshIcon;

  Ref<Node> m_PlayerPropertyContent;
  std::vector<Ref<ShopPropertyItem>> m_ShopPropertyItemList;
  std::vector<Ref<ProperAllInfoItem>> m_ProperAllInfoItemList;
};

// Registered, and opened by nothing.
class TalentPanel : public HudBase {};

}  // namespace game

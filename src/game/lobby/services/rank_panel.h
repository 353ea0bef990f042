// The ranking of the endless mode: its list, the player's own place, and the weapon and cards of any run.
#pragma once

#include "game/common.h"
#include "game/framework/ui/hud_base.h"
#include "game/lobby/services/recycling_list.h"
#include "game/online/server_models.h"

namespace game {

class UseRoguelikeItem;

class RankDataPanel : public Component {
 public:
  void Describe(Fields& fields) override;
  // `index` counts from 0.
  void Refresh(const ServerGetRankModel& run, int index);

 private:
  void ShowWeapon(const std::string& uid) const;
  void ShowCards(const ServerGetRankModel& run);

  Ref<Text> m_TitleName;
  Ref<Image> m_WeaponBg;  // The rest of the weapon is below this.
  Ref<Image> m_WeaponIcon;
  Ref<Image> m_WeaponGradeIcon;
  Ref<Image> m_WeaponLevelBg;
  Ref<Text> m_Level;
  Ref<Image> m_RankIcon;
  Ref<Text> m_RankText;
  Ref<Text> m_RankTime;
  Ref<Node> m_RogueItem;
  Ref<Node> m_RogueContent;
  Ref<Node> m_HInfoObj;  // For a run with a time.
  Ref<Node> m_NInfoObj;  // For a player who has none yet.
  std::vector<Ref<UseRoguelikeItem>> m_UseRoguelikeItemList;
};

class RankPanelItem : public Component {
 public:
  void Describe(Fields& fields) override;
  void Init(const ServerGetRankModel& run, int index);

 private:
  Ref<Image> m_BgImage;
  Ref<Image> m_RankIconImage;
  Ref<Text> m_RankText;
  Ref<Text> m_RankName;
  Ref<Text> m_RankTime;
  Ref<RankDataPanel> m_RankDataPanel;
  ServerGetRankModel run_;  // A copy: any reply may replace the ranking.
  int m_Id = 0;
};

class ScrollViewItemContr : public RecyclingList {
 private:
  int EntryCount() const override;
  void FillRow(Node& row, int index) const override;
  void OnMoveBack() override;
};

class RankPanel : public HudBase {
 public:
  void InitListener() override;
  void Show() override;

 private:
  static constexpr int kUnranked = 1000;

  void InitPanel();
  void RefreshMyRank();
  static int GetMyRank();

  int m_MyRankNum = kUnranked;
};

}  // namespace game

// The list of the cards that the player holds. Its rows also show the cards of a run in the ranking.
#pragma once

#include "game/framework/ui/hud_base.h"

namespace game {

struct RougueLike;
struct ServerGetRankModel;

class UseRoguelikeItem : public Component {
 public:
  static constexpr int kNone = -1;
  static inline int m_ClickId = kNone;  // The row whose description is open.

  void Describe(Fields& fields) override;

  // Both hide the row when there is no card at its position.
  void Refresh();
  void RankRefresh(const ServerGetRankModel& run);

  int m_Id = 0;

 private:
  void OnCreate() override;
  void Fill(const RougueLike* card, int level);
  void OnClickItem() const;

  Ref<Text> m_RogueName;
  Ref<Text> m_Level;
  Ref<Image> m_Icon;
  Ref<Button> m_BtnItem;
  Ref<Text> m_TxtDetail;  // May be unset.
  const RougueLike* m_Rogue = nullptr;
};

class UseRoguelikePanel : public HudBase {
 public:
  void BindElement() override;
  void OnShow() override;

 private:
  void OnClickHideDetail() const;
};

}  // namespace game

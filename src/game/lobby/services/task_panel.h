// The lobby's list of achievements, with the totals of each tier.
#pragma once

#include "game/common.h"
#include "game/framework/ui/hud_base.h"

namespace game {

struct Achievement;

class TaskPanelItem : public Component {
 public:
  void Describe(Fields& fields) override;
  // Keeps the address of `row`, so the row must outlive the item. Call it before Refresh.
  void Init(const Achievement& row);
  void Refresh() const;

 private:
  // Counters are read for kills and survival; other kinds give 0 until fulfilled.
  int Progress() const;

  const Achievement* m_AchTable = nullptr;
  Ref<Image> m_Icon;
  Ref<Image> m_IconBg;
  Ref<Text> m_Title;
  Ref<Text> m_Describe;
  Ref<Image> m_Progress;
  Ref<Text> m_ProgressText;
};

class TaskPanel : public HudBase {
 public:
  void BindElement() override;
  void InitListener() override;
  void OnShow() override;

 private:
  void RefreshRightTaskCount() const;

  // One item per achievement row, in table order.
  std::vector<Ref<TaskPanelItem>> m_TaskPanelItem;
};

}  // namespace game

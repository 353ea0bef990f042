// The opening of a boss's chest, and what was in it.
#pragma once

#include "game/framework/ui/hud_base.h"

namespace game {

class ChestPanel : public HudBase {
 public:
  void BindElement() override;
  void Show() override;
  void Close() override;

 private:
  static constexpr int kNone = -1;

  void PlayOpening();
  void OnClickSkipAni();
  void Reveal();
  void FinishReveal();
  void EndJingle();
  void OnClickGetReward();
  // kNone, or the open item again, closes the description.
  void ShowDetail(int index);

  Scope delays_;
  bool jingle_playing_ = false;
  int m_ClickId = kNone;
};

}  // namespace game

// What the battle's video offers share: each pauses the battle while it is open.
#pragma once

#include <initializer_list>

#include "game/framework/ui/hud_base.h"

namespace game {

// Reports that these video buttons are on show.
void ReportOffers(std::initializer_list<std::string_view> ad_positions);

class BattleOffer : public HudBase {
 public:
  void Show() override;
  void Close() override;

 protected:
  void CloseOn(std::initializer_list<std::string_view> buttons);
  // The button plays a video. When that pays, `reward` runs and the offer closes.
  void RewardOn(std::string_view button, std::string_view ad_position, Action reward);
  // The same without the report.
  void PlayVideoFor(Action reward);
  // For the offers that have a watch-a-video toggle.
  void PresetToggle();
  bool ToggleIsOn() const;

 private:
  Callback<> RewardThenClose(Action reward);

  int m_OpenCount = 0;
};

}  // namespace game

/*
 * Gives the battle's video offers their common behaviour. Show stops the battle and Close resumes
 * it, so the two must be paired. Buttons either close the offer or play a video, whose reward runs
 * before the closing.
 */
#include "game/battle/screens/battle_offer.h"

#include "engine/ui/widgets.h"
#include "game/battle/player/player_ctrl.h"
#include "game/battle/roguelike/level_state.h"
#include "game/online/ad_core.h"
#include "game/online/report_core.h"

namespace game {

void ReportOffers(std::initializer_list<std::string_view> ad_positions) {
  for (const std::string_view position : ad_positions)
    ReportCore::Instance().SendAdButtonShowEvent(kRewardedVideo, position);
}

void BattleOffer::Show() {
  LevelSmoething::SetGamePlay(false);
  HudBase::Show();
}

void BattleOffer::Close() {
  HudBase::Close();
  LevelSmoething::SetGamePlay(true);
}

void BattleOffer::CloseOn(std::initializer_list<std::string_view> buttons) {
  // Close is virtual, so a panel's own override runs here and after a reward.
  for (const std::string_view button : buttons) OnClickWithSound(button, [this] { Close(); });
}

void BattleOffer::RewardOn(std::string_view button, std::string_view ad_position, Action reward) {
  // The lambda keeps a view, not the text, so ad_position must outlive the button's handler; a
  // literal does.
  OnClickWithSound(button, [this, ad_position, reward] { ADCore::Offer(ad_position, RewardThenClose(reward)); });
}

void BattleOffer::PlayVideoFor(Action reward) { ADCore::Offer(RewardThenClose(std::move(reward))); }

Callback<> BattleOffer::RewardThenClose(Action reward) {
  return {this, [this, reward] {
            reward();
            Close();
          }};
}

void BattleOffer::PresetToggle() {
  Toggle& toggle = Get<Toggle>("tglWatchAD");
  // At -1 the toggle starts on, at 0 off. At 3 it is switched on at the 3rd, 6th and 9th opening
  // and otherwise stays as it was left.
  if (PlayerCtrl::isChosen <= 0) {
    toggle.SetOn(PlayerCtrl::isChosen == -1);
  } else if (++m_OpenCount % PlayerCtrl::isChosen == 0) {
    toggle.SetOn(true);
  }
}

bool BattleOffer::ToggleIsOn() const { return Get<Toggle>("tglWatchAD").IsOn(); }

}  // namespace game

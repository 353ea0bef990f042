/*
 * Offers the hero another life and spends one revival when it is taken. OnClickRevive goes
 * straight to Revive when IsFree holds, and otherwise hands Revive to the video offer as its
 * reward. Declining leads to DeadPanel and leaves curRevivalTimes as it was.
 */
#include "game/battle/screens/revival_panel.h"

#include "engine/ui/widgets.h"
#include "game/battle/player/player_controller.h"
#include "game/battle/player/player_ctrl.h"
#include "game/battle/roguelike/level_state.h"
#include "game/battle/screens/battle_offer.h"
#include "game/framework/config.h"
#include "game/framework/ui/hud_core.h"
#include "game/online/ad_core.h"
#include "game/online/report_names.h"
#include "game/online/server_models.h"

namespace game {
namespace {

constexpr int kOkText = 6;
constexpr int kCancelText = 7;
constexpr int kForAVideoText = 225;
constexpr int kRevivalsText = 406;
constexpr int kFreeText = 965;

// Depends on the count before Revive lowers it: a VIP with 2 left revives for free, and with 1
// left needs a video.
bool IsFree() { return ServerUserData::HasVip() && Config::curRevivalTimes == 2; }

}  // namespace

void RevivalPanel::BindElement() {
  BindText("getbtnText", kOkText);
  BindText("closebtn2Text", kCancelText);
  OnClick("getbtn", [this] { OnClickRevive(); });
  OnClick("closebtn", [this] { OnCloseRevivalPanel(); });
  OnClick("closebtn2", [this] { OnCloseRevivalPanel(); });
}

void RevivalPanel::Show() {
  HudBase::Show();
  ReportOffers({AdPos::adRevive});
  Get<Text>("txtRevivalTimes")
      .SetText(fmt::format("{}({}/{})", LocalizeCore::Get(kRevivalsText), Config::curRevivalTimes,
                           Config::defaultRevivalTimes));
  BindText("describe", IsFree() ? kFreeText : kForAVideoText);
  Get("video_icon").SetActive(!IsFree());
}

void RevivalPanel::OnClickRevive() {
  if (IsFree()) return Revive();
  ADCore::Offer(AdPos::adRevive, {this, [this] { Revive(); }});
}

void RevivalPanel::Revive() {
  PlayerCtrl::playcontarl_->Revival();
  LevelSmoething::SetGamePlay(true);
  // Counted here and not at the click, so a video that brings no reward costs no revival.
  --Config::curRevivalTimes;
  Close();
}

void RevivalPanel::OnCloseRevivalPanel() {
  LevelSmoething::SetGamePlay(true);
  Close();
  HudCore::Show(HudTag::DeadPanel);
}

}  // namespace game

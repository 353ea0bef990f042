/*
 * Stores a dialog's content in NoticeCore's static fields and then shows NoticePanel, which takes
 * no arguments of its own. There is one set of fields, so a second dialog replaces the content of
 * the first.
 */
#include "game/framework/ui/notice_core.h"

#include "game/framework/ui/hud_core.h"

namespace game {
namespace {

void Open(std::string heading, std::string info, Callback<> left, Callback<> right, Callback<> mid) {
  NoticeCore::title = std::move(heading);
  NoticeCore::showinfo = std::move(info);
  NoticeCore::actLeft = std::move(left);
  NoticeCore::actRight = std::move(right);
  NoticeCore::actMid = std::move(mid);
  // Must come last, as the panel may read the fields as soon as it is shown.
  HudCore::Show(HudTag::NoticePanel);
}

}  // namespace

void NoticeCore::Show(std::string heading, std::string info, Callback<> left, Callback<> right, Callback<> mid) {
  // Clears what an earlier reward dialog set; its sprites and values stay stored.
  hasReward = false;
  Open(std::move(heading), std::move(info), std::move(left), std::move(right), std::move(mid));
}

void NoticeCore::Show(std::string heading, std::string info, std::vector<const Sprite*> sprites,
                      std::vector<int> values, Callback<> left, Callback<> right, Callback<> mid) {
  hasReward = true;
  rewardSpr = std::move(sprites);
  rewardValue = std::move(values);
  Open(std::move(heading), std::move(info), std::move(left), std::move(right), std::move(mid));
}

}  // namespace game

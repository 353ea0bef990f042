/*
 * Drives four panels. NoticePanel draws whatever NoticeCore holds at the moment it is shown, and a
 * click runs the action stored there. RewardPanel shows the front of RewardCore's queue and, once
 * closed, asks for the next reward. WaitPanel and NoNetworkPanel just start endless animations
 * when they are bound.
 */
#include "game/framework/ui/dialogs.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/framework/sound_core.h"
#include "game/framework/ui/notice_core.h"
#include "game/framework/ui/reward_core.h"

namespace game {
namespace {

constexpr int kOkText = 6;
constexpr int kCancelText = 7;
constexpr int kCollectText = 191;

constexpr float kSpinSeconds = 0.5f;
constexpr float kPulseSeconds = 1.5f;
constexpr float kPulseAlpha = 0.2f;

void ShowAtNativeSize(Image& image, const Sprite* sprite) {
  image.SetSprite(sprite);
  // The native size comes from the sprite, so it is left alone when there is none.
  if (sprite) image.SetNativeSize();
}

}  // namespace

void NoticePanel::BindElement() {
  BindText("textleft", kOkText);
  BindText("textright", kCancelText);
  BindText("textMid", kOkText);
}

void NoticePanel::InitListener() {
  // The action is read from NoticeCore at the click, not here, so one binding serves every later
  // notice.
  OnClickWithSound("btnleft", [this] { Answer(NoticeCore::actLeft); });
  OnClickWithSound("btnright", [this] { Answer(NoticeCore::actRight); });
  OnClickWithSound("btnMid", [this] { Answer(NoticeCore::actMid); });
}

void NoticePanel::Show() {
  HudBase::Show();
  PopIn(Get("bg"));
  // A button is visible only if its action is set, which also keeps Answer from calling an empty
  // one.
  Get("btnleft").SetActive(static_cast<bool>(NoticeCore::actLeft));
  Get("btnright").SetActive(static_cast<bool>(NoticeCore::actRight));
  Get("btnMid").SetActive(static_cast<bool>(NoticeCore::actMid));
  Get<Text>("textTitle").SetText(NoticeCore::title);
  Get("textinfo").SetActive(!NoticeCore::hasReward);
  Get("textTip").SetActive(NoticeCore::hasReward);
  // Two text nodes share the message: textTip when there are rewards, textinfo otherwise. The
  // unused one is hidden above.
  Get<Text>(NoticeCore::hasReward ? "textTip" : "textinfo").SetText(NoticeCore::showinfo);
  ShowRewards();
}

void NoticePanel::ShowRewards() const {
  const Node& row = Get("rewardPar");
  // Without a reward the count is 0 and all cells are hidden, including those that an earlier
  // notice filled.
  const int shown = NoticeCore::hasReward ? Count(NoticeCore::rewardSpr) : 0;
  for (int i = 0; i < row.ChildCount(); ++i) {
    Node& cell = row.Child(i);
    // The cells are fixed and reused: with five cells and three rewards the last two are hidden.
    // Rewards beyond the number of cells are not shown.
    cell.SetActive(i < shown);
    if (i >= shown) continue;
    ShowAtNativeSize(cell.Child(0).Get<Image>(), At(NoticeCore::rewardSpr, i));
    // rewardValue needs an entry for each shown sprite, as both lists are read at the same
    // position.
    cell.Child(1).Get<Text>().SetText(std::to_string(At(NoticeCore::rewardValue, i)));
  }
}

void NoticePanel::Answer(const Callback<>& action) {
  // Closing begins first, so that an action which puts up the next notice calls it off.
  PopOutAndClose(Get("bg"));
  action();
}

void RewardPanel::BindElement() {
  BindText("txtBtnConfirm", kCollectText);
  OnClickWithSound("btnConfirm", [this] { PopOut(Get("bg"), [this] { Close(); }); });
}

void RewardPanel::Show() {
  // The closing that is under way goes on to the next reward by itself.
  if (IsClosing()) return;
  // The queue must not be empty here. The reward is copied and stays in the queue.
  const RewardCore::Reward reward = At(RewardCore::queue(), 0);
  HudBase::Show();
  PopIn(Get("bg"));
  Get("bg").SetLocalScale({1, 0.2f, 0});
  node().SetActive(true);
  Get<Text>("txtReward").SetText(reward.text);
  SoundCore::PlayLock(SoundEnum::system_getitem);
  ShowAtNativeSize(Get<Image>("imgReward"), reward.sprite);
}

void RewardPanel::Close() {
  // A panel that is not shown must not ask for the next reward.
  if (!isShow) return;
  PopOut(Get("bg"), [this] {
    HudBase::Close();
    node().SetActive(false);
    // Comes last: if the next reward is put up at once, hiding the node after this call would hide
    // that reward too.
    RewardCore::ShowNextReward();
  });
}

void WaitPanel::BindElement() {
  // Two turns a second. Linear easing keeps the speed even where one loop joins the next.
  Tweens::Spin(Get("waiticon"), {0, 0, -360}, kSpinSeconds).Eased(Ease::kLinear).Looped(Tween::kEndless);
}

void NoNetworkPanel::BindElement() {
  Node& icon = Get("waiticon");
  // The icon and its first child fade to 0.2 and back, 1.5 seconds each way. The yoyo loop avoids
  // a jump in brightness at the end of each pass.
  for (Node* part : {&icon, &icon.Child(0)}) {
    Tweens::Fade(part->Get<Image>(), kPulseAlpha, kPulseSeconds)
        .Eased(Ease::kLinear)
        .Looped(Tween::kEndless, Loop::kYoyo);
  }
}

}  // namespace game

/*
 * Plays a reward video as a countdown screen and tells the listeners of each stage through
 * Inbox::Post, not inside the call that asked for it. A load stores the slot and the failure
 * planned for it, and both serve the show that follows. Skipping and running out of time both end
 * in Finish, which closes the screen and reports the outcome.
 */
#include "sandbox/ad_sdk.h"

#include "engine/core/inbox.h"
#include "sandbox/screen.h"

namespace sandbox {
namespace {

using engine::Inbox;

constexpr const char* kNetworkName = "sandbox";

engine::AdError Failed() { return {.code = 1, .message = "the sandbox has no video to give"}; }

}  // namespace

void AdSdk::SetUp(const engine::AdConfig& /*config*/) { ++set_ups_; }

void AdSdk::LoadRewardVideo(const engine::RewardVideoSlot& slot,
                            std::shared_ptr<engine::RewardVideoLoadListener> listener) {
  slot_ = slot;
  // Taking the planned failure resets it, so it spoils one load and the show after it, and the
  // next load works again.
  failure_ = std::exchange(next_failure_, Failure::kNone);
  Inbox::Post(this, [this, listener = std::move(listener)] {
    if (set_ups_ == 0 || failure_ == Failure::kLoad) return listener->OnLoadError(Failed());
    listener->OnLoaded();
    // Set before OnCached, so that a listener may show the video from inside that callback.
    ready_ = failure_ != Failure::kNotReady && !screen_;
    listener->OnCached();
  });
}

void AdSdk::ShowRewardVideo(Listener listener) {
  // Each load is good for one show. The flag is taken at the call, so a second show posted in the
  // same frame fails.
  const bool was_ready = std::exchange(ready_, false);
  Inbox::Post(this, [this, was_ready, listener = std::move(listener)] {
    if (!was_ready || screen_ || failure_ == Failure::kShow) return listener->OnShowFailed(Failed());
    if (failure_ == Failure::kRender) return listener->OnRenderFailed(Failed());
    if (failure_ == Failure::kFill) return listener->OnFillFailed(Failed());
    listener->OnShown({.expected_revenue = "0", .placement_id = slot_.code_id, .network_name = kNetworkName});
    if (failure_ == Failure::kPlay) return listener->OnPlayError();

    screen_ = OpenScreen("SandboxAd");
    OnClick(*screen_, "skip", this, [this, listener] { Finish(listener, /*watched=*/false); });
    countdown_ = engine::Routines::Start(this, CountDown(listener));
  });
}

engine::Routine AdSdk::CountDown(Listener listener) {
  // Shows 3, 2 and 1 for a second each.
  for (int left = kVideoSeconds; left > 0; --left) {
    SetText(*screen_, "seconds", std::to_string(left));
    co_await engine::Seconds(1);
  }
  Finish(listener, /*watched=*/true);
}

void AdSdk::Finish(const Listener& listener, bool watched) {
  countdown_.Stop();
  screen_->DestroyNow();
  Inbox::Post(this, [this, listener, watched] {
    if (watched) {
      listener->OnCompleted();
      listener->OnRewardVerified(true);
      // A skipped video does not advance the trade id; the first one watched gets "1".
      listener->OnRewardDetails({.name = slot_.reward_name,
                                 .amount = slot_.reward_amount,
                                 .trade_id = std::to_string(++videos_watched_),
                                 .verified = true,
                                 .network_name = kNetworkName});
    } else {
      listener->OnSkipped();
    }
    listener->OnClosed();
  });
}

}  // namespace sandbox

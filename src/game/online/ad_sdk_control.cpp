/*
 * Runs a rewarded video from request to reward while an overlay keeps the player waiting. The load
 * request hands the SDK one listener, and once the video is cached that listener starts the show
 * with a second one. The overlay goes up before the load and comes down on a failure, on the
 * reward or on closing. Both listeners reach the shared load flag through the singleton, and the
 * reward reaches the rest of the game as a flag on the profile.
 */
#include "game/online/ad_sdk_control.h"

#include "engine/platform/ads.h"
#include "game/data/json_core.h"
#include "game/data/profile/user_data.h"
#include "game/framework/ui/hud_core.h"
#include "game/settings.h"

namespace game {
namespace {

constexpr const char* kRewardName = "金币";
constexpr int kRewardAmount = 3;

void StopWaiting() { HudCore::CloseHud(HudTag::WaitPanel); }

// The SDK need not send a closing event after a failure, and the overlay blocks the whole game.
void GiveUp(std::string_view step, const AdError& error) {
  Log::Info("The video failed to {}: {} {}", step, error.code, error.message);
  StopWaiting();
}

}  // namespace

class AdSdkControl::RewardVideoShowCallbacks : public RewardVideoShowListener {
 public:
  void OnShown(const AdShowInfo& info) override {
    Instance().rewardVideoAdLoadSuccess = false;
    Log::Info("Video shown: expected revenue {}, placement {}, network {}", info.expected_revenue, info.placement_id,
              info.network_name);
  }
  void OnShowFailed(const AdError& error) override { GiveUp("show", error); }
  void OnRenderFailed(const AdError& error) override { GiveUp("render", error); }
  void OnFillFailed(const AdError& error) override { GiveUp("fill", error); }
  // This event brings no details, so the log line is written from a default AdError.
  void OnPlayError() override { GiveUp("play", {}); }
  void OnBarClicked() override { Log::Info("Video bar clicked"); }
  void OnSkipped() override { Log::Info("Video skipped"); }
  void OnCompleted() override { Log::Info("Video completed"); }
  void OnRewardVerified(bool verified) override { Log::Info("Video reward verified: {}", verified); }

  // The reward never runs inside the SDK's callback: the profile's next frame announces it.
  void OnRewardDetails(const AdReward& reward) override {
    // OnClosed takes the overlay down too, so the player need not wait for the second of the two
    // events.
    StopWaiting();
    UserData::instance().IsAdCallBack = true;
    Instance().rewardVideoAdLoadSuccess = false;
    Log::Info(
        "Video reward: {} x{}, trade {}, verified {}, by server {}, network {}, reason {}, error {} {}, type {}, "
        "proposed {}",
        reward.name, reward.amount, reward.trade_id, reward.verified, reward.verified_by_server, reward.network_name,
        reward.reason, reward.error.code, reward.error.message, reward.type, reward.proposed_value);
  }
  void OnClosed() override { StopWaiting(); }
};

class AdSdkControl::RewardVideoLoadCallbacks : public RewardVideoLoadListener {
 public:
  void OnLoadError(const AdError& error) override {
    Log::Error("The video failed to load: {} {}", error.code, error.message);
    StopWaiting();
  }
  void OnLoaded() override { Log::Info("Video loaded"); }

  void OnCached() override {
    Instance().rewardVideoAdLoadSuccess = true;
    // If the video is not ready no show is started, so no show callback would come to close the
    // overlay, and it has to be closed here.
    if (!AdService::Provider().IsRewardVideoReady()) {
      Log::Info("请先加载广告或等广告加载完成");
      return StopWaiting();
    }
    AdService::Provider().ShowRewardVideo(std::make_shared<RewardVideoShowCallbacks>());
    // From here the cached video counts as used, even if OnShown has not come yet.
    Instance().rewardVideoAdLoadSuccess = false;
  }
};

void AdSdkControl::SdkInit() {
  const AdSettings& settings = Settings::Current().ads;
  AdService::Provider().SetUp({.app_id = settings.app_id, .app_name = settings.app_name, .logging = true});
}

void AdSdkControl::LoadNormalRewardAdV() {
  // The overlay goes up before the load is asked for, so that a callback that ends the wait finds
  // it already open.
  HudCore::Show(HudTag::WaitPanel, HudOpenType::AddOpen);
  const AdSettings& settings = Settings::Current().ads;
  Log::Info("Loading a video for slot {}", settings.code_id);
  RewardVideoSlot slot{.code_id = settings.code_id,
                       .reward_name = kRewardName,
                       .reward_amount = kRewardAmount,
                       .user_id = settings.user_id,
                       .scenario_id = settings.scenario_id};
  // Each network in the settings gets the same JSON under its own name; with no networks the map
  // stays empty.
  for (const std::string& network : settings.networks)
    slot.custom_data[network] = JsonCore::ToJson(settings.custom_data);
  AdService::Provider().LoadRewardVideo(slot, std::make_shared<RewardVideoLoadCallbacks>());
}

}  // namespace game

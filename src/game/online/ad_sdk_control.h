// Loads and shows one rewarded video a request through the ad-mediation SDK.
#pragma once

#include "game/common.h"
#include "game/framework/singleton.h"

namespace game {

class AdSdkControl : public CSingleton<AdSdkControl> {
 public:
  void SdkInit();
  void ShowRewardAd() { LoadNormalRewardAdV(); }
  void LoadNormalRewardAdV();

  // A video is cached and has not been shown.
  bool rewardVideoAdLoadSuccess = false;

 private:
  class RewardVideoLoadCallbacks;
  class RewardVideoShowCallbacks;
};

}  // namespace game

// Holds the reward of the offer whose video is playing, and pays it when the bus says that the video was watched.
#pragma once

#include "game/common.h"
#include "game/online/report_names.h"

namespace game {

class ADCore : public Component {
 public:
  static ADCore& Instance() { return *instance_; }

  // What every offer does: stores its reward and plays a video. Given an AdPos name, it first reports the click.
  static void Offer(Callback<> reward);
  static void Offer(std::string_view ad_pos, Callback<> reward);

  void Init();
  void InitMsg();
  void ShowReward() { Reward(); }
  void Reward();
  void NoReward();
  void HandleRewardAdEnd();
  void InterruptAD();
  void CloseAD();
  void DelayCloseAD();
  void AddADTimes();
  void ShowAD() { m_HasReward = false; }
  void ChoseFre();
  void CoinADCoolDown();
  bool CheckCanWatchAD() const { return true; }

  // The game has no ads but rewarded videos, and no limit on those.
  void ShowSplash() { ShowAD(); }
  void ShowIntersitial() { ShowAD(); }
  void LoadSplash() {}
  void LoadReward() {}
  void LoadIntersitial() {}
  void ShowBanner() {}
  void HideBanner() {}
  void ShowCustom() {}
  void HideCustom() {}
  void InitSDK() {}
  void ResetCoinADCD() {}
  void CheckResetADTimes() {}

  void Describe(Fields& fields) override;

  bool m_HasAD = false;  // Without it no reward is ever paid.
  bool m_IsADRequst = false;
  bool m_HasReward = false;
  std::array<int, 2> m_InterstitialFre = {3, 6};
  int m_ChosedFre = 0;
  int m_CurGameTimes = 0;
  Callback<> m_RewardAct;
  Callback<> m_NoRewardAct;
  bool m_IsRewardAd = false;

 private:
  void OnCreate() override;
  void OnPause(bool paused) override;

  static inline Ref<ADCore> instance_;
};

}  // namespace game

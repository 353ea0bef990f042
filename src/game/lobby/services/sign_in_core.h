// The rules of the seven-day sign-in. The server counts the claims; the rewards are granted from here.
#pragma once

#include "game/common.h"

namespace game {

struct Daily;

// The kinds of reward in the Daily table.
namespace sign_in_reward {
inline constexpr int kGold = 1;
inline constexpr int kDiamonds = 2;
inline constexpr int kTalentSlot = 3;
inline constexpr int kWeapon = 4;
inline constexpr int kRandomWeapon = 5;
}  // namespace sign_in_reward

class SignInCore {
 public:
  static constexpr int kDays = 7;
  static inline int testOffsetDay = 0;  // The developer panel sets it; no rule reads it.

  static int ClaimedDays();
  static bool IsSignInRewardEnd() { return ClaimedDays() >= kDays; }
  // There is nothing to claim today.
  static bool IsTodaySignIn();

  // Offers the day's bonus for a video. `callBack` runs when the claim goes ahead, with it or without.
  static void ShowDoubleRewardNotice(const Callback<>& callBack);

 private:
  static void GetDirectly(const Callback<>& callBack);
  static void ShowRewardAD(const Callback<>& callBack);
  static void GetTodayReward(bool hasExternalReward);
  static void GrantDay(const Daily& day, bool with_bonus);

  static void GetReward(int type, int quantity);
  static void RewardCoin(int amount);
  static void RewardDiamond(int amount);
  static void RewardTalentQuali();
  static void RewardWeapon();
  static void RewardRandomWeapon();
  static const Sprite* GetNoticeRewardIcon(int type);

  static inline const Daily* reward = nullptr;  // The day being claimed.
};

}  // namespace game

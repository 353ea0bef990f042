// The interface of an ad-mediation SDK, as far as rewarded video goes. Its events come at the start of a frame.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/ref.h"

namespace engine {

struct AdConfig {
  std::string app_id;
  std::string app_name;
  bool logging = false;
};

// Given to LoadRewardVideo only; ShowRewardVideo takes no slot, so what is asked for here is
// settled at load time.
struct RewardVideoSlot {
  std::string code_id;
  std::string reward_name;
  int reward_amount = 0;
  std::string user_id;
  std::string scenario_id;
  std::map<std::string, std::string> custom_data;  // By ad network.
};

struct AdError {
  int code = 0;
  std::string message;
};

struct AdShowInfo {
  std::string expected_revenue;
  std::string placement_id;
  std::string network_name;
};

// The whole record handed to OnRewardDetails. Its name and amount are separate from the slot's
// reward_name and reward_amount.
struct AdReward {
  std::string name;
  int amount = 0;
  std::string trade_id;
  bool verified = false;
  bool verified_by_server = false;
  std::string network_name;
  int reason = 0;
  AdError error;
  int type = 0;
  float proposed_value = 0;
};

// A provider receives it as a shared pointer, so it can keep the listener alive until events that
// come in a later frame.
class RewardVideoLoadListener {
 public:
  virtual ~RewardVideoLoadListener() = default;
  virtual void OnLoadError(const AdError& error) = 0;
  virtual void OnLoaded() = 0;
  virtual void OnCached() = 0;
};

class RewardVideoShowListener {
 public:
  virtual ~RewardVideoShowListener() = default;
  virtual void OnShown(const AdShowInfo& info) = 0;
  virtual void OnShowFailed(const AdError& error) = 0;
  virtual void OnRenderFailed(const AdError& error) = 0;
  virtual void OnFillFailed(const AdError& error) = 0;
  virtual void OnPlayError() = 0;
  virtual void OnBarClicked() = 0;
  virtual void OnSkipped() = 0;
  virtual void OnCompleted() = 0;
  // Carries the bare verdict, while OnRewardDetails carries the full record; a listener must
  // implement both.
  virtual void OnRewardVerified(bool verified) = 0;
  virtual void OnRewardDetails(const AdReward& reward) = 0;
  virtual void OnClosed() = 0;
};

// Being Tracked lets AdService point to it through a Ref. Loading and showing are separate calls,
// each with its own listener, and IsRewardVideoReady can be asked in between.
class AdProvider : public Tracked {
 public:
  virtual ~AdProvider() = default;
  virtual void SetUp(const AdConfig& config) = 0;
  virtual void LoadRewardVideo(const RewardVideoSlot& slot, std::shared_ptr<RewardVideoLoadListener> listener) = 0;
  virtual bool IsRewardVideoReady() const = 0;
  virtual void ShowRewardVideo(std::shared_ptr<RewardVideoShowListener> listener) = 0;
};

class AdService {
 public:
  // Takes a reference, so the provider is made and kept elsewhere. A second call replaces the
  // first provider.
  static void Install(AdProvider& provider) { provider_ = provider; }
  // A fault while there is none.
  static AdProvider& Provider() { return *provider_; }

 private:
  static inline Ref<AdProvider> provider_;
};

}  // namespace engine

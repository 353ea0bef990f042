// The stand-in for the ad-mediation SDK: in place of a video, a short countdown that can be skipped.
#pragma once

#include <memory>

#include "engine/platform/ads.h"
#include "engine/scene/node.h"
#include "engine/scene/routine.h"

namespace sandbox {

class AdSdk : public engine::AdProvider {
 public:
  enum class Failure { kNone, kLoad, kNotReady, kShow, kRender, kFill, kPlay };
  static constexpr int kVideoSeconds = 3;

  void SetUp(const engine::AdConfig& config) override;
  void LoadRewardVideo(const engine::RewardVideoSlot& slot,
                       std::shared_ptr<engine::RewardVideoLoadListener> listener) override;
  bool IsRewardVideoReady() const override { return ready_; }
  void ShowRewardVideo(std::shared_ptr<engine::RewardVideoShowListener> listener) override;

  // For tests: the step at which the next video fails.
  void FailNext(Failure failure) { next_failure_ = failure; }
  const engine::RewardVideoSlot& last_slot() const { return slot_; }
  // How often the game has set the SDK up; once a run is right.
  int set_ups() const { return set_ups_; }

 private:
  using Listener = std::shared_ptr<engine::RewardVideoShowListener>;

  engine::Routine CountDown(Listener listener);
  void Finish(const Listener& listener, bool watched);

  int set_ups_ = 0;
  bool ready_ = false;
  Failure next_failure_ = Failure::kNone;
  Failure failure_ = Failure::kNone;
  engine::RewardVideoSlot slot_;
  engine::Ref<engine::Node> screen_;
  engine::RoutineHandle countdown_;
  int videos_watched_ = 0;
};

}  // namespace sandbox

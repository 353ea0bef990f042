// The queue of rewards that "RewardPanel" presents one after another. Queue first, then show the panel.
#pragma once

#include "game/common.h"

namespace game {

class RewardCore {
 public:
  struct Reward {
    const Sprite* sprite;
    std::string text;
  };

  static void RewardEnQueue(const Sprite* sprite, std::string text);
  static void InsertQueueHead(const Sprite* sprite, std::string text);
  static void RemoveDeQueue();
  // Drops the reward on display and shows the next, if there is one.
  static void ShowNextReward();

  static const std::vector<Reward>& queue() { return queue_; }

 private:
  static inline std::vector<Reward> queue_;
};

}  // namespace game

/*
 * Keeps the rewards in a static list whose front is the one on display. Moving on erases the front
 * and shows the panel again only if something is left.
 */
#include "game/framework/ui/reward_core.h"

#include "game/framework/ui/hud_core.h"

namespace game {

void RewardCore::RewardEnQueue(const Sprite* sprite, std::string text) { queue_.push_back({sprite, std::move(text)}); }

void RewardCore::InsertQueueHead(const Sprite* sprite, std::string text) {
  queue_.insert(queue_.begin(), {sprite, std::move(text)});
}

void RewardCore::RemoveDeQueue() {
  if (!queue_.empty()) queue_.erase(queue_.begin());
}

void RewardCore::ShowNextReward() {
  RemoveDeQueue();
  if (!queue_.empty()) HudCore::Show(HudTag::RewardPanel);
}

}  // namespace game

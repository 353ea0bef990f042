// Puts an amount of a currency on the queue of the reward popup.
#pragma once

#include "game/data/profile/setting_core.h"
#include "game/framework/sprite_manager.h"
#include "game/framework/ui/reward_core.h"

namespace game {

inline constexpr char kGoldRewardIcon[] = "img_window_icon8";
inline constexpr char kDiamondRewardIcon[] = "img_window_icon7";

inline void QueueRewardAmount(std::string_view icon, int amount) {
  const char* gap = SettingCore::langetype == SettingCore::kChinese ? "" : " ";
  RewardCore::RewardEnQueue(SpriteManager::LoadSprite(icon), std::to_string(amount) + gap);
}

}  // namespace game

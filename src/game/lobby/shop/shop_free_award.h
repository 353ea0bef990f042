// What the store has ready for free, for the lobby's red dots and countdowns.
#pragma once

#include "game/data/profile/user_data.h"
#include "game/lobby/shop/store_goods.h"

namespace game {

class ShopFreeAward {
 public:
  static bool GetDayFreeAwardBool() { return UserData::GetData(store_key::DailyAwardClaimed(0)) == "0"; }
  static bool GetDayWeaponBox1() { return VideoGoods::kSClassBox.Ready(); }
  static bool GetDayWeaponBox2() { return VideoGoods::kAClassBox.Ready(); }
};

}  // namespace game

// The plain values that the sandbox's server keeps and that tests hand to it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace sandbox {

using AccountId = std::int64_t;

// An item's type id is its identifier in the tables, read as hexadecimal.
namespace type_id {
inline constexpr int kGold = 0x10001;
inline constexpr int kDiamond = 0x20001;
inline constexpr int kEnergy = 0x30001;
inline constexpr int kLowMaterial = 0x10002;
inline constexpr int kMiddleMaterial = 0x20002;
inline constexpr int kHighMaterial = 0x30002;
}  // namespace type_id

// A weapon or a stack of one material in a backpack.
struct Item {
  int type_id = 0;
  int level = 0;
  int quality = 0;
  int count = 1;
  int exp = 0;

  bool operator==(const Item&) const = default;
};

// An amount of anything, as a mail, a gift code or a store row names it.
struct Gift {
  int type_id = 0;
  int count = 1;
};

struct Mail {
  std::string title;
  std::string text;
  std::vector<Gift> gifts = {};
};

enum class GiftCodeState {
  kAccepted = 1,
  kUnknown = 2,
  kExpired = 4,
  kOutOfStock = 5,
  kAlreadyRedeemed = 6,
  kNotOpenYet = 7,
};

struct AccountState {
  int flags = 0;
  int gold = 0;
  int diamond = 0;
  int energy = 0;
  bool vip = false;
  std::string nick_name;
  bool renamed = false;
  std::int64_t created_ticks = 0;
  int normal_levels = 0;
  int difficult_levels = 0;
  int sign_ins = 0;
  int last_sign_in_day = 0;
};

}  // namespace sandbox

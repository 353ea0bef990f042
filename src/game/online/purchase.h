// The paid products: their codes, and the description of a payment that travels through the channel to the server.
#pragma once

#include <map>

#include "game/common.h"

namespace game {

// The ItemID of a paid Store2 row.
namespace product_code {
inline constexpr int kGiftPack = 3162;
inline constexpr int kVipPack = 3163;
inline constexpr int kFirstDiamondPack = 3164;
inline constexpr int kLastDiamondPack = 3169;
inline constexpr int kRandomSRPack = 3189;
inline constexpr int kRandomSSRPack = 3190;
inline constexpr int kFirstDailyGift = 3191;
inline constexpr int kLastDailyGift = 3194;

constexpr bool IsDiamondPack(int code) { return code >= kFirstDiamondPack && code <= kLastDiamondPack; }
constexpr bool IsRandomPack(int code) { return code == kRandomSRPack || code == kRandomSSRPack; }
constexpr bool IsDailyGift(int code) { return code >= kFirstDailyGift && code <= kLastDailyGift; }
// The bit of the account's flags that marks a diamond pack's first-purchase bonus as used.
constexpr int DiamondPackBit(int code) { return code - kFirstDiamondPack + 1; }
// The Id of a paid daily gift's Store2 row.
constexpr int DailyGiftRow(int code) { return code - kFirstDailyGift + 23; }
}  // namespace product_code

// The bit of the account's flags that marks the gift pack as bought.
inline constexpr int kGiftPackBit = 17;

enum class ProductType { Unknow, Diamond, Vip, DailyGift, RandomGift };

struct ProductPay {
  // `fcount` is a diamond pack's first-purchase bonus and `nfcount` what it always holds.
  static ProductPay For(int store_id, const std::string& description, int flags, int fcount, int nfcount);
  std::string Text() const;

  game::ProductType ProductType = game::ProductType::Unknow;
  std::optional<std::string> Value;
  std::string Description;
  std::optional<std::string> ServerCallBack;  // The server hands it back with the payout.
};

class PurchaseAction {
 public:
  static void AddPurchaseAction(const std::string& productId, Callback<> action) {
    purchasesActions[productId] = std::move(action);
  }

  // Only a record: a purchase completes through the hub's bus keys.
  static inline std::map<std::string, Callback<>> purchasesActions;
};

}  // namespace game

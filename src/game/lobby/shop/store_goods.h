// The store's rows by their positions, and what all of its pages share: prices, cool-downs and composed texts.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/common.h"

namespace game {

struct Store2;

// Positions in the Store2 table.
namespace store_row {
inline constexpr int kGiftPack = 0;
inline constexpr int kVipPack = 1;
inline constexpr int kFirstDiamondPack = 10;
inline constexpr int kFirstGoldPack = 16;
}  // namespace store_row

namespace shop_text {
inline constexpr int kTips = 524;
inline constexpr int kOwned = 996;
inline constexpr int kFree = 1000;
inline constexpr int kMoneySign = 1014;
}  // namespace shop_text

enum class Currency { kGold = 1, kDiamond = 2 };

const Store2& StoreRow(int position);

// The price in money that the player's language shows, and the same with its sign.
float GetSpendNum(const Store2& row);
std::string MoneyText(const Store2& row);

// What the store shows of a paid product in the player's language, for whoever else shows it: the heading of the card
// that sells it, the line that describes it, and MoneyText.
struct ShownProduct {
  std::string name;
  std::string description;  // Empty where the product has none in this language.
  std::string price;
};
// None for a code that no row sells.
std::optional<ShownProduct> ProductAsShown(std::string_view product_code);

int BalanceOf(Currency currency);
// Both send the difference to the server, and report it.
void Spend(Currency currency, int price, std::string_view reason);
void Gain(Currency currency, int amount, std::string_view reason);
// The large picture of a currency.
const Sprite* PileOf(Currency currency);

// Goods that a video pays for, and that then rest for their row's cool-down.
struct VideoGoods {
  const char* stamp_key;
  int position;
  const char* placement;

  bool Ready() const;
  int64_t SecondsLeft() const;
  // Plays the video, unless the goods are resting.
  void Offer(Owner owner, Action reward) const;

  static const VideoGoods kSClassBox;
  static const VideoGoods kAClassBox;
  static const VideoGoods kGold;
};

// Replaces the "$" marks in order. Those beyond the values become `rest`.
std::string FillMarks(std::string_view pattern, const std::vector<std::string>& values, std::string_view rest = "");

}  // namespace game

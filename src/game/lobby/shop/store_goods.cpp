/*
 * Turns rows of the Store2 table into texts and prices, moves gold and diamonds, and times the
 * goods that a video pays for. Spend and Gain both go through Change and then report the amount,
 * so a balance moved through them also leaves a report. VideoGoods keeps no state of its own: the
 * time of the last payment lies in UserData under stamp_key, and Ready, SecondsLeft and Offer work
 * from that stamp and the row's cool-down.
 */
#include "game/lobby/shop/store_goods.h"

#include <algorithm>
#include <chrono>

#include "engine/core/clock.h"
#include "engine/core/numbers.h"
#include "game/data/profile/setting_core.h"
#include "game/data/profile/user_data.h"
#include "game/data/tables/shop_tables.h"
#include "game/framework/localize.h"
#include "game/framework/sprite_manager.h"
#include "game/lobby/shop/daily_shop_mall_panel.h"
#include "game/online/ad_core.h"
#include "game/online/purchase.h"
#include "game/online/report_core.h"

namespace game {
namespace {

int64_t UnixNow() { return std::chrono::floor<std::chrono::seconds>(Clock::Wall()).time_since_epoch().count(); }
// A stamp that does not parse as a number becomes 0, which Ready takes as never used.
int64_t StampOf(const VideoGoods& goods) { return TryParseInt64(UserData::GetData(goods.stamp_key)).value_or(0); }
int ReportKind(Currency currency) { return currency == Currency::kGold ? res_type::kCoin : res_type::kGem; }

// The texts of the store's cards, as their layouts show them.
constexpr int kGiftPackTitle = 876;
constexpr int kGiftPackLine = 875;
constexpr int kVipPackTitle = 877;
constexpr int kWeaponOfferTitle = 3711;
constexpr int kBundleTitle = 3713;
constexpr int kBundleLine = 3714;
constexpr int kDiamondsText = 302;

// The heading and the describing line of the card that sells a paid row.
ShownProduct CardOf(const Store2& row) {
  const auto text = [](int key) { return LocalizeCore::Get(key); };
  const int code = row.ItemID;
  if (code == product_code::kGiftPack) return {.name = text(kGiftPackTitle), .description = text(kGiftPackLine)};
  if (code == product_code::kVipPack) return {.name = text(kVipPackTitle)};
  // A diamond pack's card shows how many diamonds it holds.
  if (product_code::IsDiamondPack(code)) return {.name = std::to_string(At(row.GetNum, 0)) + text(kDiamondsText)};
  if (product_code::IsRandomPack(code)) return {.name = text(kWeaponOfferTitle)};
  if (row.Id == DailyShopMallPanel::kBundle) return {.name = text(kBundleTitle), .description = text(kBundleLine)};
  if (product_code::IsDailyGift(code)) return {.name = DailyShopMallPanel::GiftTitle(row)};
  // On no card of its own.
  return {.name = row.Name};
}

// Adds in 64 bits and saturates, so a gain near the top of int stops at the limit instead of
// wrapping to a negative balance. It does not compare the price with the balance; callers do that
// first.
void Change(Currency currency, int difference) {
  const int balance = Saturate(int64_t{BalanceOf(currency)} + difference);
  currency == Currency::kGold ? UserData::SetGold(balance) : UserData::SetDiamond(balance);
}

}  // namespace

// Takes a place in the list, counted from 0, and not the row's Id.
const Store2& StoreRow(int position) { return At(Store2Table::list, position); }

float GetSpendNum(const Store2& row) {
  return static_cast<float>(SettingCore::langetype == SettingCore::kEnglish ? row.SpendNumUSD : row.SpendNum);
}

std::string MoneyText(const Store2& row) {
  return LocalizeCore::Get(shop_text::kMoneySign) + FormatShortest(GetSpendNum(row));
}

// Codes that are not numbers give nothing. Neither does 0, which is turned away before the search
// so that it cannot match a row whose ItemID is 0. Where several rows share a code, the first one
// is shown.
std::optional<ShownProduct> ProductAsShown(std::string_view product_code) {
  const std::optional<int> code = TryParseInt(product_code);
  if (!code || *code == 0) return std::nullopt;
  const auto row = std::ranges::find(Store2Table::list, *code, &Store2::ItemID);
  if (row == Store2Table::list.end()) return std::nullopt;
  ShownProduct shown = CardOf(*row);
  // A row's own texts are written in English.
  if (shown.description.empty() && SettingCore::langetype == SettingCore::kEnglish) {
    // Fills in only for a card without a line of its own; in other languages the description stays
    // empty.
    shown.description = row->ItemDescribe;
  }
  shown.price = MoneyText(*row);
  return shown;
}

int BalanceOf(Currency currency) { return currency == Currency::kGold ? UserData::Gold() : UserData::Diamond(); }

// Takes the price as a positive number: it is negated for the balance and reported as it is.
void Spend(Currency currency, int price, std::string_view reason) {
  Change(currency, -price);
  ReportCore::Instance().SendCostResEvent(ReportKind(currency), price, reason, 0);
}

void Gain(Currency currency, int amount, std::string_view reason) {
  Change(currency, amount);
  ReportCore::Instance().SendGetResEvent(ReportKind(currency), amount, reason);
}

const Sprite* PileOf(Currency currency) {
  return SpriteManager::LoadSprite(currency == Currency::kGold ? "img_shop_jb" : "img_shop_zs");
}

const VideoGoods VideoGoods::kSClassBox = {store_key::kSClassVideoBoxTime, 4, AdPos::adS_ClassSuply};
const VideoGoods VideoGoods::kAClassBox = {store_key::kAClassVideoBoxTime, 5, AdPos::adA_ClassSuply};
const VideoGoods VideoGoods::kGold = {store_key::kVideoGoldTime, store_row::kFirstGoldPack, AdPos::adShop2000Coin};

// The test for 0 lets goods that were never used through, whatever the clock says.
bool VideoGoods::Ready() const { return StampOf(*this) == 0 || SecondsLeft() <= 0; }

// CoolDonwTime is in minutes. A stamp of 1000 with a cool-down of 30 ends at 2800, so at 1600
// there are 1200 seconds left. The result turns negative once the rest is over.
int64_t VideoGoods::SecondsLeft() const {
  return StampOf(*this) + int64_t{StoreRow(position).CoolDonwTime} * 60 - UnixNow();
}

void VideoGoods::Offer(Owner owner, Action reward) const {
  if (!Ready()) return;
  // The stamp is written when the video pays, so one that pays nothing does not start the
  // cool-down. It is written before the reward runs, so a page that the reward redraws already
  // finds the new stamp. The callback copies the key and needs nothing else of this object.
  ADCore::Offer(placement, {std::move(owner), [key = stamp_key, reward = std::move(reward)] {
                              UserData::SetData(key, std::to_string(UnixNow()));
                              reward();
                            }});
}

// "$ of $" with the values 3 and 5 gives "3 of 5"; with 3 alone and the default `rest` it gives "3
// of ". Surplus values are ignored, and a "$" inside a value is not replaced in turn.
std::string FillMarks(std::string_view pattern, const std::vector<std::string>& values, std::string_view rest) {
  std::string filled;
  auto next = values.begin();
  for (const char letter : pattern) {
    if (letter != '$') {
      filled += letter;
    } else {
      filled += next == values.end() ? rest : *next++;
    }
  }
  return filled;
}

}  // namespace game

/*
 * Turns the body of a payment report into a Payment, closes the matching order and credits what
 * was bought. Parsing comes first and changes nothing. The update of the order then acts as the
 * gate: flags, VIP and goods follow only if it changed a row. Pay relies on its caller's
 * transaction, since a good refused late must also undo the paid order and the goods granted
 * before it.
 */
#include "sandbox/server/payment.h"

#include "engine/core/numbers.h"
#include "engine/core/strings.h"
#include "sandbox/server/wire.h"

namespace sandbox {
namespace {

using engine::Json;

enum ProductType { kUnknown, kDiamond, kVip, kDailyGift, kRandomGift };
// Bit 31 would be the sign of an int, so the usable bits are 1 to 30, with 0 kept for none.
constexpr int kFlagBits = 31;

struct Payment {
  std::string order_id;
  std::string product;
  int flag_bit = 0;  // 0 is none.
  bool vip = false;
  std::vector<Item> goods;
};

// The item text lies inside a JSON string and has single quotes of its own: {'a':1} becomes
// {"a":1} before parsing.
Json Embedded(const std::string& text) { return Json::Parse(engine::ReplaceAll(text, "'", "\"")); }

Item Currency(int type, const std::string& amount) { return {.type_id = type, .count = engine::ParseInt(amount)}; }

// "bit;diamonds" or "bit;diamonds;ITEM".
void ReadDiamondPack(const std::vector<std::string>& value, Payment& payment) {
  Demand(value.size() == 2 || value.size() == 3, "not a diamond pack");
  payment.flag_bit = engine::ParseInt(value[0]);
  payment.goods.push_back(Currency(type_id::kDiamond, value[1]));
  if (value.size() == 3) payment.goods.push_back(ItemFrom(Embedded(value[2])));
}

// "gold;diamonds;energy;[ITEM]".
void ReadGift(const std::vector<std::string>& value, Payment& payment) {
  Demand(value.size() == 4, "not a gift");
  // The assignment replaces the whole list, so it has to come before the currencies are appended.
  payment.goods = ItemsFrom(Embedded(value[3]));
  payment.goods.push_back(Currency(type_id::kGold, value[0]));
  payment.goods.push_back(Currency(type_id::kDiamond, value[1]));
  payment.goods.push_back(Currency(type_id::kEnergy, value[2]));
}

Payment PaymentFrom(const Json& body) {
  Payment payment{.order_id = body["orderId"].String(), .product = body["product"].String()};
  const Json product = Json::Parse(payment.product);
  // Split only on demand: an unknown or VIP product never has its "Value" read, so it may lack
  // one.
  const auto value = [&] { return engine::Split(product["Value"].String(), ";"); };
  const int type = product["ProductType"].Int();
  Demand(type >= kUnknown && type <= kRandomGift, "no such product type");
  payment.vip = type == kVip;
  if (type == kDiamond) ReadDiamondPack(value(), payment);
  if (type == kDailyGift || type == kRandomGift) ReadGift(value(), payment);
  return payment;
}

}  // namespace

void Pay(engine::Database& database, Account account, const std::string& body) {
  const Payment payment = ReadOrRefuse(body, PaymentFrom);
  Demand(payment.flag_bit >= 0 && payment.flag_bit < kFlagBits, "no such flag");
  database.Run("UPDATE orders SET paid = 1, product = ? WHERE id = ? AND account = ? AND NOT paid",
               {payment.product, payment.order_id, account.id()});
  // A repeated report finds the order paid, changes no row and is refused here, so one order is
  // credited once.
  Demand(database.ChangedRows() == 1, "no such open order");

  account.Edit([&](AccountState& state) {
    // Bit 3 adds 8 to the flags; a bit that is set already stays set.
    if (payment.flag_bit != 0) state.flags |= 1 << payment.flag_bit;
    if (payment.vip) state.vip = true;
  });
  for (const Item& good : payment.goods) {
    Demand(good.count >= 0, "a negative amount");
    account.Grant(good);
  }
}

}  // namespace sandbox

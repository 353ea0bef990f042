/*
 * Builds the description of a paid product that is handed to the channel. For picks the product
 * type from the store id, and each type has its own layout of Value, with fields parted by
 * semicolons. A daily gift's contents are gathered from its Store2 row, currencies as sums and
 * weapons and materials as a list. Text then writes the whole record as JSON.
 */
#include "game/online/purchase.h"

#include "engine/core/strings.h"
#include "game/data/json_core.h"
#include "game/data/profile/inventory.h"
#include "game/data/profile/load_data_control.h"
#include "game/data/tables/shop_tables.h"

namespace game {
namespace {

constexpr int kGiftPackDiamonds = 600;
constexpr BackPackData kGiftPackWeapon = {.typeId = 0x40003, .quality = grade::kSr, .count = 1};

// The server expects apostrophes in JSON that travels inside a text.
template <class Record>
std::string Embed(const Record& record) {
  // Every double quote is replaced, even one inside a value: {"a":1} becomes {'a':1}.
  return ReplaceAll(JsonCore::ToJson(record), "\"", "'");
}

struct GiftContents {
  void Add(const std::string& id, int amount) {
    const int kind = LoadDataControl::ReturnType(id);
    if (id == item_id::kGold) gold += amount;
    if (id == item_id::kDiamond) diamonds += amount;
    if (id == item_id::kEnergy) vitality += amount;
    if (kind == item_kind::kWeapon) AddItem(id, LoadDataControl::GetWeaponQ(id));
    if (kind == item_kind::kMaterial) AddItem(id, LoadDataControl::GetMaterialsQ3(id));
  }
  void AddItem(const std::string& id, int quality) {
    items.push_back({.typeId = ParseHex(id), .quality = quality, .count = 1});
  }
  // The order of the fields is fixed, and zeros are written too: 500 gold and 20 diamonds begin
  // the text with "500;20;0;".
  std::string Text() const { return fmt::format("{};{};{};{}", gold, diamonds, vitality, Embed(items)); }

  int gold = 0;
  int diamonds = 0;
  int vitality = 0;
  std::vector<BackPackData> items;
};

GiftContents ContentsOf(const Store2& row) {
  GiftContents contents;
  const std::vector<std::string> ids = Split(row.GetItemID, ",");
  // Amounts belong to ids by position. An id of no known kind is skipped but keeps its place, so
  // the later amounts still match.
  for (int i = 0; i < Count(ids); ++i) {
    if (LoadDataControl::ReturnType(At(ids, i)) != item_kind::kNone) contents.Add(At(ids, i), At(row.GetNum, i));
  }
  return contents;
}

// A clear bit means that the bonus is still to be had. With bit 2, a bonus of 60 and 60 diamonds,
// flags 0 give "2;120" and flags 4 give "0;60". Pack bits start at 1, so a leading 0 names no
// pack.
std::string DiamondPackValue(int bit, int flags, int bonus, int diamonds) {
  const bool first_purchase = ((flags >> bit) & 1) == 0;
  return first_purchase ? fmt::format("{};{}", bit, bonus + diamonds) : fmt::format("0;{}", diamonds);
}

}  // namespace

ProductPay ProductPay::For(int store_id, const std::string& description, int flags, int fcount, int nfcount) {
  using Type = game::ProductType;
  // The callback text is the store id and a detail: "3163/1" for the VIP pack, "3165/2;120" for a
  // diamond pack, which repeats its value there.
  const auto product = [&](Type type, std::optional<std::string> value, std::string_view detail = "1") {
    return ProductPay{type, std::move(value), description, fmt::format("{}/{}", store_id, detail)};
  };
  if (store_id == product_code::kGiftPack) {
    return product(Type::Diamond, fmt::format("{};{};{}", kGiftPackBit, kGiftPackDiamonds, Embed(kGiftPackWeapon)));
  }
  if (store_id == product_code::kVipPack) return product(Type::Vip, std::nullopt);
  if (product_code::IsDiamondPack(store_id)) {
    const std::string value = DiamondPackValue(product_code::DiamondPackBit(store_id), flags, fcount, nfcount);
    return product(Type::Diamond, value, value);
  }
  if (product_code::IsRandomPack(store_id)) return product(Type::RandomGift, GiftContents{}.Text());
  if (product_code::IsDailyGift(store_id)) {
    return product(Type::DailyGift, ContentsOf(Store2Table::Get(product_code::DailyGiftRow(store_id))).Text());
  }
  // An unknown code keeps the type Unknow and has neither Value nor ServerCallBack.
  return {.Description = description};
}

std::string ProductPay::Text() const {
  // The type goes out as its number, Vip as 2, so the order of the enumerators is part of the
  // format.
  return Json::Object({{"ProductType", static_cast<int>(ProductType)},
                       {"Value", JsonCore::Write(Value)},
                       {"Description", Description},
                       {"ServerCallBack", JsonCore::Write(ServerCallBack)}})
      .Dump();
}

}  // namespace game

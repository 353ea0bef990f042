// The rules of the shop, the video offers and the energy.
#include "content/table_rules/table_check.h"
#include "engine/core/strings.h"
#include "game/data/profile/load_data_control.h"
#include "game/data/profile/user_data.h"
#include "game/data/tables/all_tables.h"

namespace content {
namespace {

constexpr int kProducts = 26;
constexpr int kBoxes = 3;
// A weapon that CheckCandidates keeps out of the boxes, whatever its quality.
constexpr int kGiftPackWeapon = 4;
// Values of EverydayStore.GetType, which decides what ItemId and GetNum must look like.
constexpr int kMallGold = 1;
constexpr int kMallMaterial = 2;
constexpr int kMallWeapon = 3;

// The kind of a product follows from its row number alone, so moving a row changes the rules it
// must meet. Rows 1, 2 and 17 to 19 fall in none of these four groups.
bool IsBox(int id) { return id >= 3 && id <= 10; }
bool IsDiamondPack(int id) { return id >= 11 && id <= 16; }
bool IsWeaponOffer(int id) { return id == 20 || id == 21; }
bool IsDailyGift(int id) { return id >= 22; }

// The code by which the payment service knows a row; none for one that money does not buy.
std::optional<int> ProductCode(int id) {
  // Codes run on within each group: row 2 gives 3163, row 11 gives 3164, row 16 gives 3169, row 21
  // gives 3190 and row 26 gives 3194. The boxes, rows 17 to 19 and the daily gift in row 22 get no
  // code.
  if (id <= 2) return 3162 + id - 1;
  if (IsDiamondPack(id)) return 3164 + id - 11;
  if (IsWeaponOffer(id)) return 3189 + id - 20;
  if (id >= 23) return 3191 + id - 23;
  return std::nullopt;
}

// Only a row with a product code must have both money prices above 0. What the product hands out
// is listed in two parallel fields, GetItemID and GetNum.
void CheckProduct(const Store2& product, const RowCheck& row) {
  if (const auto code = ProductCode(product.Id)) {
    row.Is("ItemID", product.ItemID, *code);
    row.Above("SpendNum", product.SpendNum, 0);
    row.Above("SpendNumUSD", product.SpendNumUSD, 0);
  }
  if (IsBox(product.Id)) row.Names<OpenBoxTable>("CardID", product.CardID);

  const std::vector<std::string> items = Split(product.GetItemID, ",");
  // The code below reads GetNum at the positions of the items, so it must not run when the lengths
  // differ.
  if (!row.Length("GetNum", product.GetNum, Count(items))) return;
  for (int i = 0; i < Count(items); ++i) {
    const int kind = LoadDataControl::ReturnType(items[i]);
    // "0" is accepted as an entry that gives nothing.
    row.Expect("GetItemID", kind != item_kind::kNone || items[i] == "0",
               fmt::format("has the unknown item \"{}\"", items[i]));
    if (!IsDailyGift(product.Id)) continue;
    row.Expect("GetItemID", kind == item_kind::kMoney || kind == item_kind::kMaterial,
               "may hold currencies and materials only");
    row.Expect("GetNum", kind != item_kind::kMaterial || product.GetNum[i] == 1, "must be 1 for a material");
  }
  // Row 1 is pinned to its exact contents: one 40003 and 600 of 20001. 40003 is the WeaponUID that
  // the weapon rules demand of weapon 4.
  if (product.Id == 1) {
    row.Expect("GetItemID", product.GetItemID == "40003,20001", "must be \"40003,20001\"");
    row.Expect("GetNum", product.GetNum == std::vector{1, 600}, "must be [1, 600]");
  }
  // The pack states its amount twice, and the two fields must agree.
  if (IsDiamondPack(product.Id)) row.Is("GiftNum", product.GiftNum, product.GetNum[0]);
  if (IsWeaponOffer(product.Id)) {
    // With three entries, two must be "0" and the first must not be: "X,0,0" passes, while "X,Y,0"
    // and "0,X,0" are reported.
    row.Expect("GetItemID", items[0] != "0" && std::count(items.begin(), items.end(), "0") == Count(items) - 1,
               "must be one real item and no extras");
  }
  if (IsDailyGift(product.Id)) row.Expect("GetItemID", Count(items) >= 2, "needs two items or more");
}

// Each listed identifier must lead to a weapon of exactly the given quality. One problem is noted
// for each entry that fails, so a list with two bad entries gives two lines.
void CheckCandidates(const RowCheck& row, std::string_view field, const std::string& list, int quality) {
  for (const std::string& uid : Split(list, ",")) {
    const Weapon* weapon = WeaponTable::Find(LoadDataControl::GetWeaponId(uid));
    row.Expect(field, weapon != nullptr && weapon->Quality == quality && weapon->Id != kGiftPackWeapon,
               fmt::format("has \"{}\", which is no weapon of quality {} that a box may hold", uid, quality));
  }
}

void CheckBox(const OpenBox& box, const RowCheck& row) {
  CheckCandidates(row, "ItemIncludeR", box.ItemIncludeR, grade::kR);
  CheckCandidates(row, "ItemIncludeSR", box.ItemIncludeSR, grade::kSr);
  CheckCandidates(row, "ItemIncludeSSR", box.ItemIncludeSSR, grade::kSsr);
  // The limit itself is refused: 10 is reported and 11 passes.
  row.Above("SSRtimes", box.SSRtimes, 10);
  row.Length("QualityType", box.QualityType, 3);
  // The SSR share is what the first two entries leave of 100. 70 and 28 leave 2 and pass; 70 and
  // 29 leave 1 and are reported. The length test guards the indexing.
  if (row.Length("Probability", box.Probability, 3)) {
    row.Expect("Probability", box.Probability[0] + box.Probability[1] <= 98, "must leave SSR a share of 2 or more");
  }
}

void CheckMallOffer(const EverydayStore& offer, const RowCheck& row) {
  row.Within("TypeOfDaily", offer.TypeOfDaily, 1, store_key::kDailyAwardSlots);
  // A material fits any slot. Gold fits slot 1 alone, and a weapon fits any slot but slot 1.
  row.Expect("GetType",
             offer.GetType == kMallMaterial || offer.GetType == (offer.TypeOfDaily == 1 ? kMallGold : kMallWeapon),
             "must be a material, or else gold in the free slot and a weapon in the others");
  if (offer.GetType == kMallGold) {
    row.Expect("ItemId", offer.ItemId == item_id::kGold, "must be gold");
    row.Length("GetNum", offer.GetNum, 1);
  }
  if (offer.GetType == kMallMaterial) {
    row.Expect("ItemId", LoadDataControl::GetMaterialsId2(offer.ItemId) != 0, "must name a material");
  }
}

// CheckMallOffer judges single offers, so the counts here make sure that no slot is left without
// an offer.
void CheckMall(TableCheck& check) {
  check.Dense<EverydayStoreTable>(1);
  check.EachRow<EverydayStoreTable>(CheckMallOffer);
  const auto& offers = EverydayStoreTable::list;
  for (int type = 1; type <= store_key::kDailyAwardSlots; ++type) {
    check.Expect<EverydayStoreTable>(CountIf(offers, [&](const auto& offer) { return offer.TypeOfDaily == type; }) > 0,
                                     fmt::format("no row has TypeOfDaily {}", type));
  }
  // The rows could meet the other rules with materials alone, so the weapon offer needs a test of
  // its own.
  check.Expect<EverydayStoreTable>(CountIf(offers, [](const auto& offer) { return offer.GetType == kMallWeapon; }) > 0,
                                   "no row offers a weapon");
}

void CheckAdOffer(const Ads& offer, const RowCheck& row) {
  using namespace ad_kind;
  // Kinds by row: entry 0 belongs to row 1, so rows 6 to 8 must be gold and row 9 diamond. Rows
  // after the ninth may have any kind.
  constexpr std::array kKinds = {kAttack, kCrit, kCheapFullReroll, kCheapValueReroll, kHealth, kGold,
                                 kGold,   kGold, kDiamond};
  if (offer.Id >= 1 && offer.Id <= Count(kKinds)) row.Is("Taype", offer.Taype, At(kKinds, offer.Id - 1));
  // The count includes the row itself, so 1 means that no other row shares the name.
  const int namesakes = CountIf(AdsTable::list, [&](const Ads& other) { return other.Name == offer.Name; });
  row.Expect("Name", !offer.Name.empty() && namesakes == 1, "must be a store key of its own");
  if (offer.Taype == kGold || offer.Taype == kDiamond) row.Sprite("IconName", offer.IconName);
}

}  // namespace

// The products and boxes have fixed numbers of rows, because their rules go by row number. The
// offers and the energy rules have only a minimum.
void CheckShop(TableCheck& check) {
  check.Dense<Store2Table>(kProducts, kProducts);
  check.EachRow<Store2Table>(CheckProduct);
  check.Dense<OpenBoxTable>(kBoxes, kBoxes);
  check.EachRow<OpenBoxTable>(CheckBox);
  CheckMall(check);
  check.Dense<AdsTable>(9);
  check.EachRow<AdsTable>(CheckAdOffer);
  check.Dense<vigourTable>(1);
  check.EachRow<vigourTable>([](const vigour& rules, const RowCheck& row) { row.Above("ReMin", rules.ReMin, 0); });
}

}  // namespace content

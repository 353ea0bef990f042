// The rules of the items, the talents, the sign-in, the achievements and the offline income.
#include <set>

#include "content/table_rules/table_check.h"
#include "engine/core/strings.h"
#include "game/data/profile/inventory.h"
#include "game/data/profile/load_data_control.h"
#include "game/data/profile/store_keys.h"
#include "game/data/tables/all_tables.h"

namespace content {
namespace {

// IncreaseProb, Increase and GIncrease each hold one entry per level, so CheckTalent wants this
// length of all three lists.
constexpr int kTalentLevels = 5;
constexpr int kTalentQualities = 4;
constexpr int kTalentSlots = 8;
// The one Type that exists at the top quality alone. CheckTalent and CheckTalents both make an
// exception for it.
constexpr int kExtraCardTalent = 12;
constexpr int kPrices = 42;
// Price rows 1 to 23 are left out of the price rule, and rows 24 to 42 must follow it.
constexpr int kFirstUpgradePrice = 24;
constexpr int kSignInDays = 7;
// Values of Daily.Taype. Ordinary days may hold 1 to 3, day 2 must hold 4 and day 7 must hold 5.
constexpr int kSlotPermitReward = 3;
constexpr int kFixedWeaponReward = 4;
constexpr int kRandomWeaponReward = 5;
// Values of Achievement.Type. 2 and 3 are not among them, so KeyOf gives such a row an empty key
// and the row is reported.
constexpr int kKillGoal = 1;
constexpr int kLevelGoal = 4;
constexpr int kDifficultGoal = 5;
constexpr int kSurvivalGoal = 6;
constexpr int kNormalLevels = 10;

// Ties each currency and material to a fixed row: row i + 1 must hold entry i of the arrays below.
// Reordering either array therefore changes what the tables must contain.
void CheckItems(TableCheck& check) {
  static constexpr std::array kCurrencies = {item_id::kGold, item_id::kDiamond, item_id::kEnergy};
  static constexpr std::array kMaterials = {item_id::kLowMaterial, item_id::kMiddleMaterial, item_id::kHighMaterial};
  check.Dense<MoneyTable>(3, 3);
  check.Dense<MaterialsTable>(3, 3);
  for (int i = 0; i < 3; ++i) {
    check.OneRow<MoneyTable>(i + 1, [&](const Money& money, const RowCheck& row) {
      row.Expect("UID", money.UID == At(kCurrencies, i), fmt::format("must be \"{}\"", At(kCurrencies, i)));
    });
    check.OneRow<MaterialsTable>(i + 1, [&](const Materials& material, const RowCheck& row) {
      row.Expect("UID", material.UID == At(kMaterials, i), fmt::format("must be \"{}\"", At(kMaterials, i)));
      // Grades climb with the row: row 1 is kR, row 2 one above it and row 3 two above it.
      row.Is("Quality", material.Quality, grade::kR + i);
      row.Sprite("ItemID", material.ItemID);
      row.Names<LanguageTable>("LanguageID1", material.LanguageID1);
      row.Names<LanguageTable>("LanguageID2", material.LanguageID2);
      row.Names<LanguageTable>("LanguageID3", material.LanguageID3);
    });
  }
}

// A recipe raises one item and takes exactly two cost entries, with their amounts in
// ComplexItemNum at the same positions.
void CheckRecipe(const Complex& recipe, const RowCheck& row) {
  const int kind = LoadDataControl::ReturnType(recipe.ItemID);
  row.Expect("ItemID", kind == item_kind::kWeapon || kind == item_kind::kMaterial, "must name a weapon or a material");
  const std::vector<std::string> costs = Split(recipe.ComplexItemID, ",");
  row.Length("ComplexItemID", costs, 2);
  row.Length("ComplexItemNum", recipe.ComplexItemNum, 2);
  for (const std::string& cost : costs) {
    row.Expect("ComplexItemID", LoadDataControl::GetMaterialsId2(cost) != 0, "must name materials");
    // A weapon may cost any materials, but a material is raised from itself alone, so for it both
    // cost entries must repeat ItemID.
    row.Expect("ComplexItemID", kind != item_kind::kMaterial || cost == recipe.ItemID, "must be the material itself");
  }
}

// CheckRecipe tests the rows that exist; the two loops here look for rows that are absent. An item
// with no fitting recipe would break no rule of CheckRecipe.
void CheckRecipes(TableCheck& check) {
  check.EachRow<ComplexTable>(CheckRecipe);
  for (const Weapon& weapon : WeaponTable::list) {
    // A weapon needs a recipe for each grade from its own up to the one just below kUr. A weapon
    // that starts at kSsr needs a single step, one that starts at kR needs them all. The max keeps
    // the search from starting below kR.
    for (int from = std::max(weapon.Quality, grade::kR); from < grade::kUr; ++from) {
      const auto fits = [&](const Complex& recipe) {
        return recipe.ItemID == weapon.WeaponUID && recipe.ItemQuanlity == from;
      };
      check.Expect<ComplexTable>(CountIf(ComplexTable::list, fits) > 0,
                                 fmt::format("no row raises weapon {} from grade {}", weapon.Id, from));
    }
  }
  // The high material is left out because it is the last of the three and has nothing to be raised
  // to here.
  for (const char* material : {item_id::kLowMaterial, item_id::kMiddleMaterial}) {
    const auto fits = [&](const Complex& recipe) { return recipe.ItemID == material; };
    check.Expect<ComplexTable>(CountIf(ComplexTable::list, fits) > 0,
                               fmt::format("no row raises material {}", material));
  }
}

void CheckTalent(const Talent& talent, const RowCheck& row) {
  row.Within("Type", talent.Type, 1, kExtraCardTalent);
  // For Type 12 the lowest allowed quality becomes 4, the same as the highest, so only 4 passes.
  // The other types may use 1 to 4.
  row.Within("Quality", talent.Quality, talent.Type == kExtraCardTalent ? kTalentQualities : 1, kTalentQualities);
  row.Length("IncreaseProb", talent.IncreaseProb, kTalentLevels);
  // Equal neighbours pass: 5, 5, 8, 8, 10 is fine, while 5, 4, 8, 8, 10 is reported.
  row.Expect("IncreaseProb", std::is_sorted(talent.IncreaseProb.begin(), talent.IncreaseProb.end()), "must not fall");
  row.Length("Increase", talent.Increase, kTalentLevels);
  row.Length("GIncrease", talent.GIncrease, kTalentLevels);
  row.Names<LanguageTable>("NameID", talent.NameID);
  // The text may not exist, so the null test has to come first in the condition below.
  const Language* text = LanguageTable::Find(talent.DescribeID);
  row.Expect("DescribeID", text != nullptr && Contains(text->Chinese, "%") && Contains(text->English, "%"),
             "must name a text with a \"%\" in both languages");
  // Qualities of a type sit in consecutive rows. A row 10 with Type 3 and quality 2 needs a row 11
  // with Type 3 and quality 3. Quality 4 ends the run, so the last row of the table needs no
  // successor if it has that quality.
  if (talent.Quality < kTalentQualities) {
    const Talent* next = TalentTable::Find(talent.Id + 1);
    row.Expect("Quality", next != nullptr && next->Type == talent.Type && next->Quality == talent.Quality + 1,
               "needs the same Type at the next quality in the next row");
  }
}

// Checks the talents as a whole as well as row by row. Eleven types with four rows each and one
// row of Type 12 make 45 rows when the counts hold.
void CheckTalents(TableCheck& check) {
  check.Dense<TalentTable>(1);
  check.EachRow<TalentTable>(CheckTalent);
  for (int type = 1; type <= kExtraCardTalent; ++type) {
    const int wanted = type == kExtraCardTalent ? 1 : kTalentQualities;
    check.Expect<TalentTable>(
        CountIf(TalentTable::list, [&](const Talent& talent) { return talent.Type == type; }) == wanted,
        fmt::format("needs {} rows of Type {}", wanted, type));
  }
  check.Dense<Talent1Table>(kTalentSlots, kTalentSlots);
  check.EachRow<Talent1Table>(
      [](const Talent1& slot, const RowCheck& row) { row.Names<TalentTable>("StarID", slot.StarID); });
  check.Dense<StoreTable>(kPrices, kPrices);
  check.EachRow<StoreTable>([](const Store& price, const RowCheck& row) {
    // Earlier rows are accepted whatever their prices are.
    if (price.Id < kFirstUpgradePrice) return;
    row.Above("Scoins", price.Scoins, 0);
    row.Is("Gcoins", price.Gcoins, 0);
  });
}

void CheckSignIn(TableCheck& check) {
  check.Dense<DailyTable>(kSignInDays, kSignInDays);
  check.EachRow<DailyTable>([](const Daily& day, const RowCheck& row) {
    row.Within("Taype2", day.Taype2, 1, 2);
    // Days 2 and 7 are the weapon days. The other days return early, so LanguageID1 is tested on
    // the weapon days alone.
    if (day.Id != 2 && day.Id != kSignInDays) {
      row.Within("Taype", day.Taype, 1, kSlotPermitReward);
      return;
    }
    row.Is("Taype", day.Taype, day.Id == 2 ? kFixedWeaponReward : kRandomWeaponReward);
    row.Names<LanguageTable>("LanguageID1", day.LanguageID1);
  });
  // The range test above lets any ordinary day hold a 3, so the total has to be counted over the
  // whole table.
  check.Expect<DailyTable>(
      CountIf(DailyTable::list, [](const Daily& day) { return day.Taype == kSlotPermitReward; }) == 2,
      "needs two rows of Taype 3, one for each slot that needs a permit");
}

// Empty for an unknown kind of goal.
std::string KeyOf(const Achievement& goal) {
  // The key is built from just the fields that tell goals of one kind apart. Two survival rows
  // with the same quantity get the same key even if their icons and texts differ.
  switch (goal.Type) {
    case kKillGoal:
      return store_key::KillAchievement(goal.MonsterType, goal.MonsterSort, goal.quantity);
    case kLevelGoal:
      return store_key::LevelAchievement(goal.LevelId);
    case kDifficultGoal:
      // This key does not depend on the row, so a second row of Type 5 is reported as a repeated
      // goal.
      return store_key::kDifficultAchievement;
    case kSurvivalGoal:
      return store_key::SurvivalAchievement(goal.quantity);
    default:
      return "";
  }
}

void CheckAchievements(TableCheck& check) {
  // Filled while the rows are visited and read again by the level loop at the end, which must
  // therefore stay after EachRow.
  std::set<std::string> keys;
  check.Dense<AchievementTable>(1);
  check.EachRow<AchievementTable>([&](const Achievement& goal, const RowCheck& row) {
    const std::string key = KeyOf(goal);
    // An empty key is not inserted. Otherwise a second row of an unknown Type would also be
    // reported as a duplicate.
    if (row.Expect("Type", !key.empty(), "must be 1, 4, 5 or 6")) {
      row.Expect("Type", keys.insert(key).second, "has the same goal as an earlier row");
    }
    row.Above("quantity", goal.quantity, 0);
    row.Within("AchLevel", goal.AchLevel, 1, 3);
    row.Within("MonsterSort", goal.MonsterSort, 0, 2);
    // 0 stands for no particular enemy here and is not looked up.
    if (goal.MonsterType != 0) row.Names<EnemyTable>("MonsterType", goal.MonsterType);
    if (goal.Type == kLevelGoal) row.Names<GameLevelDataTable>("LevelId", goal.LevelId);
    row.Sprite("IconName", goal.IconName);
    row.Names<LanguageTable>("LangugageID1", goal.LangugageID1);
    row.Names<LanguageTable>("LanguageID2", goal.LanguageID2);
  });
  // Looks up the same key that KeyOf makes for a Type 4 row, so levels 1 to 10 each need such a
  // row. Rows for further levels are allowed.
  for (int level = 1; level <= kNormalLevels; ++level) {
    check.Expect<AchievementTable>(keys.contains(store_key::LevelAchievement(level)),
                                   fmt::format("needs a row of Type 4 for level {}", level));
  }
}

}  // namespace

// Expects the tables to be filled already, since these rules look up rows of other tables such as
// LanguageTable and EnemyTable. The order of the calls does not matter, because each one only
// reads the tables and adds its own problems.
void CheckProgression(TableCheck& check) {
  CheckItems(check);
  CheckRecipes(check);
  CheckTalents(check);
  CheckSignIn(check);
  CheckAchievements(check);
  check.Dense<OfflineTable>(1);
  check.EachRow<OfflineTable>(
      [](const Offline& rates, const RowCheck& row) { row.Is("BonusProMul", rates.BonusProMul, 1); });
}

}  // namespace content

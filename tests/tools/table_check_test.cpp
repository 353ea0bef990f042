/*
 * Runs TableCheck::Run over the shipped tables and over damaged copies of them, and looks for the
 * expected text in the list of problems it returns. ShippedFiles reads the tables, Edited changes
 * one row in a copy, and Problems runs the check with a made-up answer to whether an asset exists.
 * The tests that edit a row also check the unedited tables, so problems that were there before
 * neither hide nor fake a result.
 */
#include "content/table_rules/table_check.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/json.h"

namespace content {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

TableCheck::Files ShippedFiles() { return TableCheck::ReadFiles(Path(QUELVANE_SOURCE_DIR) / "content"); }

// Checks the files as if only the asset named missing were absent, and no asset had an empty key.
std::vector<std::string> Problems(const TableCheck::Files& files, std::string_view missing = "lost") {
  // An edit that writes "lost" into an asset field therefore points at an absent asset. Any other
  // key that is not empty counts as present, so no result depends on which assets are on disk.
  return TableCheck::Run(files,
                         [&](std::string_view, const std::string& key) { return !key.empty() && key != missing; });
}

// The files with one row of "tables/{table}.json" changed.
TableCheck::Files Edited(TableCheck::Files files, std::string_view table, int position,
                         const std::function<void(Json&)>& edit) {
  // The map was taken by value, so the caller's copy stays intact and one shipped set can serve
  // every case. A table that is not in the map makes at() throw.
  const std::string name = fmt::format("tables/{}.json", table);
  std::vector<Json> rows = Json::Parse(files.at(name)).Items();
  edit(At(rows, position));
  files[name] = Json(rows).Dump();
  return files;
}

// The field that is blamed need not be the one that was edited: HaveBoss set to true in Basic1 is
// reported at Boss, and ExpUp set to 0 is reported at Enemy.
TEST(TableCheck, NamesTheFileRowAndFieldOfOneWrongCell) {
  struct Case {
    std::string file;
    // Counts from 0, while the problem gives the row's key. Weapon position 1 is reported as row 2
    // and Language/weapons position 0 as row 2000. A changed Id shows up as the new key, so Enemy
    // position 21 becomes row 30.
    int position;
    std::string field;
    // JSON text, so a string brings its own quotes inside the raw literal, while 3.5 or [1, 60]
    // stand as they are.
    std::string value;
    // Only the start of the message after the path, so "row 1: Quantity needs" leaves the count
    // open.
    std::string problem;
  };
  const std::vector<Case> cases = {
      {"Weapon", 1, "Atack", "3", "row 2: Atack: no such entry"},
      {"Weapon", 1, "Atk", "3.5", "row 2: Atk: must be a whole number"},
      {"Weapon", 1, "Id", "1", "row 1: key is already used in tables/Weapon.json"},
      {"Weapon", 1, "Ability", "[1, 2, 3, 4, 5, 9999]", "row 2: Ability names RougueLike row 9999"},
      {"Weapon", 1, "WeaponID", R"("lost")", "row 2: WeaponID names \"lost\""},
      {"Weapon", 20, "BulletType", "[24]", "row 21: BulletType needs 25 directly after 24"},
      {"Enemy", 21, "Id", "30", "row 30: key must be 22"},
      {"Basic1", 0, "HaveBoss", "true", "row 1: Boss names Enemy row 0"},
      {"Basic1", 0, "ExpUp", "0", "row 1: Enemy must bring the first level-up"},
      {"GameLevelData", 1, "UnLock", "[1, 60]", "row 2: UnLock must end with minutes"},
      {"RougueLike", 0, "Quantity", "[]", "row 1: Quantity needs"},
      {"Talent", 1, "Type", "3", "row 2: Quality needs the same Type"},
      {"Store2", 22, "GetNum", "[1, 1, 2]", "row 23: GetNum must be 1 for a material"},
      {"OpenBox", 0, "ItemIncludeSR", R"("40003")", "row 1: ItemIncludeSR has \"40003\""},
      {"Achievement", 1, "quantity", "100", "row 2: Type has the same goal"},
      {"Achievement", 1, "Id", "40", "row 40: key must be 2"},
      {"OperationGuide", 2, "nextStep", "1", "row 3: nextStep must lead to a step that ends"},
      {"Language/weapons", 0, "English", R"("")", "row 2000: English is empty"},
  };
  const TableCheck::Files shipped = ShippedFiles();
  const std::vector<std::string> before = Problems(shipped);
  for (const Case& wrong : cases) {
    const TableCheck::Files files =
        Edited(shipped, wrong.file, wrong.position, [&](Json& row) { row.Set(wrong.field, Json::Parse(wrong.value)); });
    const auto reported = Contains(StartsWith(fmt::format("tables/{}.json: {}", wrong.file, wrong.problem)));
    // Without this, a problem the shipped tables already had would let the case pass even if the
    // edit went unnoticed.
    EXPECT_THAT(before, Not(reported));
    EXPECT_THAT(Problems(files), reported);
  }
}

TEST(TableCheck, ReportsMissingBrokenAndStrayFilesWithoutStopping) {
  // One run has to report a row that is no object, text that breaks off, a file name that no table
  // uses, an empty array and tables left out of the map. All are sought in the same list, so a
  // check that gave up at the first bad file would fail here.
  const auto problems = Problems({{"tables/Weapon.json", "[{}, 7]"},
                                  {"tables/Ads.json", "[{"},
                                  {"tables/Wepon.json", "[]"},
                                  {"tables/GameLevelData.json", "[]"}});
  for (const char* expected : {"tables/Ads.json: must be a JSON array", "tables/Wepon.json: belongs to no table",
                               "tables/Enemy.json: is missing", "needs 23 rows", "tables/Sound.json: needs 200 rows",
                               "tables/GameLevelData.json: needs 20 rows, not 0"}) {
    EXPECT_THAT(problems, Contains(HasSubstr(expected)));
  }
}

constexpr std::string_view kCards = "tables/RougueLike.json";

// Each rule of a card reads only its own fields: a card emptied in one is still checked in all the others.
TEST(CardCheck, NamesEachEmptiedFieldOfACardWithoutStopping) {
  constexpr int kTimed = 35;  // Lasts 10 s, and its text shows that and one value.
  // Name may be empty on card 35, as the second list of fields shows, so an empty Name is tried on
  // this card, where it is a problem.
  constexpr int kSlotCard = 31;
  // Emptying Taype or propertyTime on card 35 takes away a value that its text shows, which leaves
  // a "$" with nothing to fill it.
  const std::string more_marks = "LanguageID2 has more \"$\" than the card has values";
  struct Case {
    int id;  // At position id - 1.
    std::string field;
    std::string empty;
    // When this is empty the field may be blank, and the whole list of problems must then equal
    // the one from the unedited tables.
    std::vector<std::string> problems;  // Each after "row N: ".
  };
  // The entries in Taype set how many the lists beside it need. While Taype keeps its one entry,
  // an emptied UseType is short: it needs 1, not 0. Once Taype is emptied, the entry still in
  // UseType is one too many, and it needs 0.
  std::vector<Case> cases = {
      {kTimed, "Id", "0", {"row 0: key must be 35", "row 0: NextId must start with the card itself"}},
      {kSlotCard, "Name", R"("")", {"row 31: Name must not be empty"}},
      {kTimed, "UseType", "[]", {"row 35: UseType needs 1 entries, not 0"}},
      {kTimed, "RogueRemoveType", "[]", {"row 35: RogueRemoveType needs 1 entries, not 0"}},
      {kTimed, "Preconditions", "[]", {"row 35: Preconditions must not be empty"}},
      {kTimed,
       "Taype",
       "[]",
       {"row 35: Taype must not be empty", "row 35: UseType needs 0 entries", "row 35: " + more_marks}},
      {kTimed, "propertyTime", "[]", {"row 35: propertyTime must not be empty", "row 35: " + more_marks}},
      {kTimed, "QuantityTaype", "[]", {"row 35: QuantityTaype needs 1 entries, not 0"}},
      {kTimed, "valuetype", "[]", {"row 35: valuetype needs 1 entries, not 0"}},
      {kTimed, "Quantity", "[]", {"row 35: Quantity needs 1 entries, not 0"}},
      {kTimed, "QuantityAddValuetype", "[]", {"row 35: QuantityAddValuetype needs 1 entries, not 0"}},
      {kTimed, "QuantityAdd", "[]", {"row 35: QuantityAdd needs 1 entries, not 0"}},
      {kTimed, "LanguageID1", "0", {"row 35: LanguageID1 names Language row 0"}},
      {kTimed, "LanguageID2", "0", {"row 35: LanguageID2 names Language row 0"}},
      {kTimed, "IconID", R"("")", {"row 35: IconID names \"\""}},
      {kTimed, "NextId", "[]", {"row 35: NextId must start with the card itself"}},
  };
  // These may be empty on this card.
  for (const char* field : {"Name", "CardType", "RogueStack", "RogueStackTime", "Weights", "WeaponTaype", "LevelLimit",
                            "CardATK", "CardUp", "CardCool", "BackpackSpeed", "SkillRange", "HurtTimes", "HurtRange",
                            "FireFlySpeed", "FireTime", "Repel", "LimitTime", "LanguageID3"}) {
    // Picks the empty value that suits the field: an empty string for Name, an empty list for
    // WeaponTaype and 0 for the others.
    const bool text = std::string_view(field) == "Name";
    const bool list = std::string_view(field) == "WeaponTaype";
    cases.push_back({kTimed, field, text ? R"("")" : list ? "[]" : "0", {}});
  }

  const TableCheck::Files shipped = ShippedFiles();
  const std::vector<std::string> before = Problems(shipped);
  for (const Case& emptied : cases) {
    // A field that is absent must be judged like one that is empty, so both forms are held against
    // the same expected problems.
    for (const bool left_out : {false, true}) {
      SCOPED_TRACE(fmt::format("row {}, {} {}", emptied.id, emptied.field, left_out ? "left out" : "empty"));
      const TableCheck::Files files = Edited(shipped, "RougueLike", emptied.id - 1, [&](Json& row) {
        left_out ? row.Erase(emptied.field) : row.Set(emptied.field, Json::Parse(emptied.empty));
      });
      std::vector<std::string> problems;
      // An exception fails this case only, and the loop goes on to the remaining fields.
      EXPECT_NO_THROW(problems = Problems(files));
      if (emptied.problems.empty()) {
        EXPECT_EQ(problems, before);
      }
      for (const std::string& problem : emptied.problems) {
        const auto reported = Contains(StartsWith(fmt::format("{}: {}", kCards, problem)));
        EXPECT_THAT(before, Not(reported));
        EXPECT_THAT(problems, reported);
      }
    }
  }
}

TEST(CardCheck, RefusesCardsThatSetEnemiesAlightWithoutTheBurnsEffect) {
  // No row is edited here. Card 130 raises no such problem while its effect exists, and is
  // reported as soon as fx_RL_BeFire is the absent asset.
  const TableCheck::Files files = ShippedFiles();
  const auto burning = Contains(StartsWith(fmt::format("{}: row 130: Taype has code 75, which sets", kCards)));
  EXPECT_THAT(Problems(files), Not(burning));
  const std::vector<std::string> problems = Problems(files, "fx_RL_BeFire");
  EXPECT_THAT(problems, burning);
  for (const int code : {90, 100, 106}) {
    // The row is left open for these codes, so only the code itself has to turn up in a problem.
    EXPECT_THAT(problems, Contains(HasSubstr(fmt::format("Taype has code {}, which sets", code))));
  }
}

}  // namespace
}  // namespace content

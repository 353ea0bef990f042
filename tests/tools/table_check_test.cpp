#include "content/table_rules/table_check.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/json.h"

namespace content {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

TableCheck::Files ShippedFiles() { return TableCheck::ReadFiles(Path(QUELVANE_SOURCE_DIR) / "content"); }

// Checks the files as if only the asset named missing were absent.
std::vector<std::string> Problems(const TableCheck::Files& files, std::string_view missing = "lost") {
  return TableCheck::Run(files, [&](std::string_view, const std::string& key) { return key != missing; });
}

TEST(TableCheck, NamesTheFileRowAndFieldOfOneWrongCell) {
  struct Case {
    std::string file;
    int position;
    std::string field;
    std::string value;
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
    const std::string name = fmt::format("tables/{}.json", wrong.file);
    TableCheck::Files files = shipped;
    std::vector<Json> rows = Json::Parse(files.at(name)).Items();
    At(rows, wrong.position).Set(wrong.field, Json::Parse(wrong.value));
    files[name] = Json(rows).Dump();

    const auto reported = Contains(StartsWith(name + ": " + wrong.problem));
    EXPECT_THAT(before, Not(reported));
    EXPECT_THAT(Problems(files), reported);
  }
}

TEST(TableCheck, ReportsMissingBrokenAndStrayFilesWithoutStopping) {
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

TEST(CardCheck, RefusesACardWithNoTimeToExpireAfter) {
  TableCheck::Files files = ShippedFiles();
  std::vector<Json> rows = Json::Parse(files.at(std::string(kCards))).Items();
  At(rows, 34).Set("propertyTime", Json::Parse("[]"));
  files[std::string(kCards)] = Json(rows).Dump();
  EXPECT_THAT(Problems(files), Contains(fmt::format("{}: row 35: propertyTime must not be empty", kCards)));
}

TEST(CardCheck, RefusesCardsThatSetEnemiesAlightWithoutTheBurnsEffect) {
  const TableCheck::Files files = ShippedFiles();
  const auto burning = Contains(StartsWith(fmt::format("{}: row 130: Taype has code 75, which sets", kCards)));
  EXPECT_THAT(Problems(files), Not(burning));
  const std::vector<std::string> problems = Problems(files, "fx_RL_BeFire");
  EXPECT_THAT(problems, burning);
  for (const int code : {90, 100, 106}) {
    EXPECT_THAT(problems, Contains(HasSubstr(fmt::format("Taype has code {}, which sets", code))));
  }
}

}  // namespace
}  // namespace content

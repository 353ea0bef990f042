/*
 * Runs the table check on the shipped tables, first with one card's time emptied and then with an
 * effect reported as absent, and looks for the problem that each must bring.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "content/table_rules/table_check.h"
#include "engine/core/json.h"

namespace content {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

constexpr std::string_view kCards = "tables/RougueLike.json";

TableCheck::Files ShippedFiles() { return TableCheck::ReadFiles(Path(QUELVANE_SOURCE_DIR) / "content"); }

// The check asks this callback whether an asset exists; all do but the one named as missing.
std::vector<std::string> Problems(const TableCheck::Files& files, std::string_view missing = "lost") {
  return TableCheck::Run(files, [&](std::string_view, const std::string& key) { return key != missing; });
}

TEST(CardCheck, RefusesACardWithNoTimeToExpireAfter) {
  TableCheck::Files files = ShippedFiles();
  std::vector<Json> rows = Json::Parse(files.at(std::string(kCards))).Items();
  // Index 34 counts from 0, the reported row 35 from 1.
  At(rows, 34).Set("propertyTime", Json::Parse("[]"));
  files[std::string(kCards)] = Json(rows).Dump();
  EXPECT_THAT(Problems(files), Contains(fmt::format("{}: row 35: propertyTime must not be empty", kCards)));
}

TEST(CardCheck, RefusesCardsThatSetEnemiesAlightWithoutTheBurnsEffect) {
  const TableCheck::Files files = ShippedFiles();
  const auto burning = Contains(StartsWith(fmt::format("{}: row 130: Taype has code 75, which sets", kCards)));
  // Without this, the match below could come from a problem that the shipped tables have anyway.
  EXPECT_THAT(Problems(files), Not(burning));
  const std::vector<std::string> problems = Problems(files, "fx_RL_BeFire");
  EXPECT_THAT(problems, burning);
  for (const int code : {90, 100, 106}) {
    EXPECT_THAT(problems, Contains(HasSubstr(fmt::format("Taype has code {}, which sets", code))));
  }
}

}  // namespace
}  // namespace content

/*
 * Checks how table text becomes typed rows and what happens when that text is wrong. The fixture
 * provides an empty list for each table, a test replaces the few it needs, and Table::Init then
 * loads them all. The loaded rows are static and shared by the process, so the fixture clears them
 * after each test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/platform/engine.h"
#include "game/data/tables/all_tables.h"
#include "game/data/tables/table.h"

namespace game {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

class Tables : public ::testing::Test {
 protected:
  Tables() {
    // The table argument is used only for its type, which names the asset to provide.
    AllTables::ForEach([](auto table) { Provide(decltype(table)::Row::kTable, R"({"ls": []})"); });
  }
  ~Tables() override { Table::Clear(); }

  static void Provide(std::string_view table, std::string text) {
    Assets::Provide(TextAsset::kKind, {.key = fmt::format("Table_{}", table), .name = "", .bytes = std::move(text)});
  }

  Engine engine_;
};

TEST_F(Tables, RowsKeepTheirFileOrderAndAreFoundByTheirOwnKeyColumn) {
  Provide("LevelMG", R"({"ls": [{"LevelNum": 7, "Map": 1}, {"LevelNum": -2, "Map": 2}]})");
  Provide("Basic2", R"({"ls": [{"Id": 1, "EnemyCount": 4}]})");
  Table::Init();

  // Find points into the list itself, and the row with key 7 is first because it is first in the
  // text, not because of its value.
  EXPECT_EQ(LevelMGTable::Find(7), LevelMGTable::list.data());
  EXPECT_EQ(LevelMGTable::Get(-2).Map, 2);
  EXPECT_EQ(LevelMGTable::Find(1), nullptr);
  EXPECT_THAT([] { LevelMGTable::Get(1); }, ThrowsMessage<Fault>(HasSubstr("LevelMG")));
  EXPECT_EQ(Basic2Table::Get(1).EnemyCount, 4);
  EXPECT_TRUE(Basic1Table::list.empty());

  Table::Clear();
  EXPECT_EQ(LevelMGTable::Find(7), nullptr);
}

TEST_F(Tables, ACellOfTheWrongKindKeepsItsDefaultAndTheRowLoads) {
  // A fraction, a string and a number beyond 32 bits each leave an integer at 0, while a whole 5
  // is accepted for a floating-point cell. Column names are case-sensitive: "hp" does not fill Hp.
  Provide("Enemy", R"({"ls": [{"Id": 1, "Hp": 5.5, "Atk": "5", "Coin": 3000000000, "MSpeed": 5, "AtkSpeed": null,
                               "Name": 4, "TenacityOr": 1, "Skill": null, "SPower": [1, 2.5], "hp": 9, "AsBoss": 7}]})");
  Table::Init();

  const Enemy& row = EnemyTable::Get(1);
  EXPECT_THAT((std::array{row.Hp, row.Atk, row.Coin, row.AsBoss}), ElementsAre(0, 0, 0, 7));
  EXPECT_THAT((std::array{row.MSpeed, row.AtkSpeed}), ElementsAre(5.0, 0.0));
  EXPECT_EQ(row.Name, "");
  EXPECT_FALSE(row.TenacityOr);
  EXPECT_TRUE(row.Skill.empty());
  EXPECT_THAT(row.SPower, ElementsAre(1.0, 2.5));
}

TEST_F(Tables, LoadingStopsAtATableThatCannotBeLoaded) {
  Provide("Ads", R"({"ls": [{"Id": 1}]})");
  Provide("Player", R"({"ls": [{"Id": 1}]})");
  // The last text repeats an Id. Ads loads before Weapon and keeps its row; Player comes after it
  // and stays empty.
  for (const char* broken : {R"({"ls": [)", "{}", R"({"ls": null})", R"({"ls": [null]})", R"({"ls": [3]})",
                             R"({"ls": [{"Id": 1}, {"Id": 1}]})"}) {
    Table::Clear();
    Provide("Weapon", broken);
    EXPECT_THAT(Table::Init, ThrowsMessage<Fault>(HasSubstr("the Weapon table"))) << broken;
    EXPECT_NE(AdsTable::Find(1), nullptr);
    EXPECT_EQ(PlayerTable::Find(1), nullptr);
  }
}

}  // namespace
}  // namespace game

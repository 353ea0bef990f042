// What makes a playtest's run one that a later build plays again.
#include "playtest/battle_run.h"
#include "support/game_test.h"

namespace game {
namespace {

using Replay = GameTest;

// A seed names a run, so a run that a report names can be played again, by a later build too. Every step of the bot's
// rhythm, such as the settle after each tap, a skill's among them (the first comes at about 100 s), moves every run
// after it. A change that is meant to change the runs, of the game or of the bot, gives this its new hash.
TEST_F(Replay, TheFirstSeedPlaysTheBattleThatItPlayedBefore) {
  const BattleReport report = PlayBattle(*this, {.seconds = 110, .god = true});
  EXPECT_EQ(report.outcome, "running");
  EXPECT_EQ(report.seconds, 110);
  EXPECT_EQ(report.hash, "4db02c99f5131da8");
}

}  // namespace
}  // namespace game

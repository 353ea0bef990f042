// What only shows over many battles in one run.
#include "engine/scene/stage.h"
#include "game/framework/config.h"
#include "game/framework/frame_base.h"
#include "game/framework/localize.h"
#include "game/framework/messenger.h"
#include "playtest/battle_run.h"
#include "support/game_test.h"

namespace game {
namespace {

using Endurance = GameTest;

std::map<std::string, int> Census() {
  // Each weapon that has been on trial keeps its model.
  const int trial_models = Count(Driver::Get("MainPanel/try_model").Tree());
  return {{"nodes", Count(Stage::Root().Tree()) - trial_models},
          {"tweens", Tweens::LiveCount()},
          {"listeners", Messenger<>::ListenerCount()},
          {"bindings", LocalizeCore::BindingCount()},
          {"updated objects", FrameBase::RegisteredCount()}};
}

TEST_F(Endurance, TheLobbyDoesNotGrowOverTwentyBattles) {
  Prepare();
  server().Edit(account(), [](sandbox::AccountState& state) { state.energy = 1000; });
  const auto play_every_mode = [this](int seconds) {
    for (const int mode : {mode::kNormal, mode::kDifficult, mode::kEndless}) {
      PlayBattle(*this, {.mode = mode, .seconds = seconds, .god = true});
    }
    Run(5);
  };

  // Panels are made at their first showing, so these battles are long enough for a card.
  play_every_mode(40);
  const auto first = Census();
  for (int round = 0; round < 6; ++round) play_every_mode(8);
  EXPECT_EQ(Census(), first);
}

}  // namespace
}  // namespace game

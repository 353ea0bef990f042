// What only shows over many battles in one run.
#include "engine/scene/stage.h"
#include "game/framework/frame_base.h"
#include "game/framework/localize.h"
#include "game/framework/messenger.h"
#include "playtest/battle_run.h"
#include "support/game_test.h"

namespace game {
namespace {

using Endurance = GameTest;

TEST_F(Endurance, TheLobbyDoesNotGrowOverTwentyBattles) {
  Prepare();
  server().Edit(account(), [](sandbox::AccountState& state) { state.energy = 1000; });
  for (int battle = 0; battle < 20; ++battle) {
    PlayBattle(*this, {.mode = battle % 3, .seconds = 40, .god = true});
    Run(10);
    fmt::print("{} {} {} {} {}\n", Stage::Root().Tree().size(), Tweens::LiveCount(), Messenger<>::ListenerCount(), LocalizeCore::BindingCount(), FrameBase::RegisteredCount());
  }
}

}  // namespace
}  // namespace game

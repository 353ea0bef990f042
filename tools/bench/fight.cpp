// A level kept full of enemies, against a shotgun and every summon: a frame without drawing, and with it.
#include <numeric>

#include "engine/render/graphics.h"
#include "game/battle/enemies/enemy_manager.h"
#include "game/battle/enemies/spawn_points.h"
#include "game/battle/player/player_ctrl.h"
#include "game/battle/roguelike/cards/rogue_manager.h"
#include "game/battle/roguelike/level_state.h"
#include "game/data/tables/card_table.h"
#include "game/framework/config.h"
#include "own_process.h"
#include "playtest/driver.h"

namespace game {
namespace {

constexpr int kShotgun = 2;
constexpr std::array kSummonCards = {47, 51, 57, 61, 65, 70, 75, 79};
constexpr std::array kEnemyKinds = {1, 2, 4, 9, 17};
// Long enough for the horde to arrive and the pools to fill.
constexpr int kWarmUpFrames = 900;
constexpr int kFrames = 900;
constexpr float kHeroTurnRate = 90;

// Owns the game and holds one level at a steady load. The constructor sets the level up and runs
// the warm-up, so a caller can start timing Frame as soon as the object exists.
class FullLevel {
 public:
  FullLevel(int enemies, bool drawn) : enemies_(enemies) {
    if (drawn) game_.Draw();
    game_.GiveWeapon(kShotgun);
    game_.StartLevel(1);
    Config::canSpawnEnemy = false;
    Config::isGod = true;
    Config::isUnBlocked = true;  // No level-up stops the fight for a card pick.
    for (const int card : kSummonCards) RogueManager::Pick(RougueLikeTable::Get(card));
    for (int frame = 0; frame < kWarmUpFrames; ++frame) Frame();
  }

  void Frame() {
    // Refills the level before the frame runs, so each frame starts with at least enemies_
    // enemies. The loop ends only because Spawn lengthens the list.
    while (Count(EnemyManager::enemieslist) < enemies_) {
      // Takes the kinds in turn: spawns 0 to 4 give 1, 2, 4, 9 and 17, and spawn 5 gives 1 again.
      EnemyManager::Spawn(kEnemyKinds[spawned_++ % kEnemyKinds.size()], EnemySpawnPosManager::SetSpawnPos().Position());
    }
    // The hero turns 90 degrees for each unit of the clock, so he walks a closed loop every 4
    // units.
    const Vec3 heading = FromYaw(Clock::Now() * kHeroTurnRate) * kAxisZ;
    game_.Steer({heading.x, heading.z});
    game_.Frame();
    // A fight that has ended would give quick frames and a misleadingly good time.
    if (!LevelSmoething::IsGamePlay) Fail("the fight has stopped");
  }

 private:
  Driver game_;
  int enemies_;
  size_t spawned_ = 0;
};

bench::Measurement TimeFrames(const Action& frame) {
  // Kills from the warm-up are already in the total, so only the difference belongs to the timed
  // frames.
  const int kills_before = PlayerCtrl::killenemy;
  std::vector<double> seconds(kFrames);
  for (double& taken : seconds) taken = bench::SecondsTaken(frame);
  std::ranges::sort(seconds);
  return {std::accumulate(seconds.begin(), seconds.end(), 0.0) / kFrames,
          {{"p99_ms", 1000 * seconds[kFrames * 99 / 100]}, {"kills", PlayerCtrl::killenemy - kills_before}}};
}

void Fight(benchmark::State& state) {
  bench::MeasureInOwnProcess(state, [&] {
    FullLevel level(static_cast<int>(state.range(0)), /*drawn=*/false);
    return TimeFrames([&] { level.Frame(); });
  });
}
BENCHMARK(Fight)->Arg(300)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

void Draw(benchmark::State& state) {
  bench::MeasureInOwnProcess(state, [&] {
    FullLevel level(static_cast<int>(state.range(0)), /*drawn=*/true);
    Graphics::every_frame = true;
    int most_calls = 0;
    bench::Measurement measurement = TimeFrames([&] {
      level.Frame();
      // Inside the timed work, so the time Finish takes counts towards the frame.
      Graphics::Finish();
      most_calls = std::max(most_calls, Graphics::DrawCalls());
    });
    measurement.counters["draw_calls"] = most_calls;
    // The seconds are the mean of one frame, so 0.02 gives 50.
    measurement.counters["fps"] = 1 / measurement.seconds;
    return measurement;
  });
}
BENCHMARK(Draw)->Arg(300)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace game

// One whole battle frame, without drawing, while a horde chases a hero who circles and holds his fire.
#include "game/battle/enemies/enemy_manager.h"
#include "game/battle/enemies/enemy_obj.h"
#include "game/battle/player/player_controller.h"
#include "game/battle/player/player_ctrl.h"
#include "game/battle/player/player_input.h"
#include "game/framework/config.h"
#include "own_process.h"
#include "playtest/driver.h"

namespace game {
namespace {

constexpr int kFrames = 600;
constexpr int kPlainZombie = 1;
constexpr float kEnemySpeed = 3.5f;
constexpr float kHeroSpeed = 2;
constexpr float kCircleRadius = 10;

// Scatters the horde at random angles, 15 to 45 units from the hero. Each enemy is spawned on the
// hero's own position and then moved out, so no frame may run in between.
void Surround(const Vec3& hero, int count) {
  for (int i = 0; i < count; ++i) {
    EnemyObj& enemy = EnemyManager::Spawn(kPlainZombie, hero);
    const Vec3 direction = FromYaw(Random::Float(0, 360)) * kAxisZ;
    enemy.MoveTo(hero + direction * Random::Float(15, 45));
    enemy.m_MoveSpeed = kEnemySpeed;
    enemy.SycnMoveSpeed();
  }
}

bench::Measurement MeasureChase(int count) {
  Driver game;
  game.EnterLobby();
  Config::canSpawnEnemy = false;
  Config::isGod = true;
  game.StartEndless();
  FireCore::FireMode = FireMode::ManualAim;
  Node& hero = PlayerCtrl::playcontarl_->node();
  // The centre lies one radius behind the hero, so frame 0, at angle 0, puts him where he already
  // stands and the chase starts without a jump.
  const Vec3 centre = hero.Position() - kAxisZ * kCircleRadius;
  Surround(hero.Position(), count);

  // Only the frames are timed. Starting the game and placing the horde stay outside.
  const double seconds = bench::SecondsTaken([&] {
    for (int frame = 0; frame < kFrames; ++frame) {
      // The angle is the arc over the radius: 5 units walked on a radius of 10 make 0.5 radian,
      // about 28.6 degrees. Working from the frame number keeps rounding errors from adding up.
      const float walked = kHeroSpeed * Driver::kFrame * static_cast<float>(frame);
      hero.SetPosition(centre + FromYaw(walked / kCircleRadius * kRadToDeg) * kAxisZ * kCircleRadius);
      game.Frame();
    }
  });

  // A horde that had died or stood still would be quick too.
  double distances = 0;
  for (const EnemyObj* enemy : EnemyManager::enemieslist) distances += enemy->GetLookLen();
  return {seconds / kFrames, {{"enemies", Count(EnemyManager::enemieslist)}, {"mean_distance", distances / count}}};
}

void Chase(benchmark::State& state) {
  bench::MeasureInOwnProcess(state, [&] { return MeasureChase(static_cast<int>(state.range(0))); });
}
BENCHMARK(Chase)->Arg(300)->Arg(1000)->Arg(3000)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace game

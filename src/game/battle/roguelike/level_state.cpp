/*
 * Switches play on and off and works out how strong the enemies are at the present stage. SetLevel
 * derives v_level from the stage and the mode's threshold, and the growth getters scale the mode's
 * factors by it. The state is static and shared, so the mode and the stage have to be set before
 * growth is read.
 */
#include "game/battle/roguelike/level_state.h"

#include "game/battle/player/player_ctrl.h"
#include "game/data/tables/player_tables.h"
#include "game/framework/config.h"
#include "game/framework/msger.h"
#include "game/online/my_server_data.h"

namespace game {
namespace {

// How the enemies of one mode grow with each stage past the threshold.
struct Growth {
  int threshold;
  double hp, attack, speed;
  int speed_cap;
};

const Something& Tuning() { return At(SomethingTable::list, 0); }

// The modes share one table row but have their own columns in it. An empty result tells callers
// that the mode has none.
std::optional<Growth> ModeGrowth() {
  const Something& row = Tuning();
  switch (Config::curGameDiffiLevel) {
    case mode::kNormal:
      return Growth{row.WhichLevel, row.EHpIncre, row.EAtkIncre, row.ESpeedIncre, row.ESpeedMax};
    case mode::kDifficult:
      return Growth{row.WhichLevel2, row.EHpIncre2, row.EAtkIncre2, row.ESpeedIncre2, row.ESpeedMax2};
    case mode::kEndless:
      return Growth{row.WhichLevel3, row.EHpIncre3, row.EAtkIncre3, row.ESpeedIncre3, row.ESpeedMax3};
    default:
      return std::nullopt;
  }
}

double Grown(double Growth::*factor) {
  const std::optional<Growth> growth = ModeGrowth();
  // Growth is linear, not compound: a factor of 1.1 at 5 stages past the threshold gives 0.1 * 5 +
  // 1 = 1.5. At 0 stages it is exactly 1.
  return growth ? ((*growth).*factor - 1) * LevelSmoething::v_level + 1 : 0;
}

}  // namespace

void LevelSmoething::SetGamePlay(bool play) {
  Msger::Broadcast(play ? msg::kGameResumed : msg::kGamePaused);
  Msger::Broadcast(play ? msg::kAniTweenResume : msg::kAniTweenPause);
  IsGamePlay = play;
}

// Both must hold: a lost link stops the battle even though IsGamePlay stays true.
bool LevelSmoething::Running() { return IsGamePlay && MyServerData::IsWebSocketLink; }

void LevelSmoething::Init() {
  SetLevel(Count(PlayerCtrl::m_PassLevel));
  if (Config::levelIndex != 0) _level = Config::levelIndex;
}

void LevelSmoething::SetLevel(int level) {
  _level = level;
  // With a threshold of 10, level 13 gives 3, and level 8 gives 0 and not -2.
  if (const std::optional<Growth> growth = ModeGrowth()) v_level = std::max(0, _level - growth->threshold);
}

// Later stages stay on the last base level: with a RepeatLevel of 20, stage 25 gives 19.
int LevelSmoething::GetBaseLevel() { return std::min(_level, Tuning().RepeatLevel - 1); }

double LevelSmoething::EHpIncre() { return Grown(&Growth::hp); }

double LevelSmoething::EAtkIncre() { return Grown(&Growth::attack); }

double LevelSmoething::ESpeedIncre() {
  const std::optional<Growth> growth = ModeGrowth();
  // Of the three growths only speed has a cap. The type is spelled out because the cap is an int
  // and std::min needs both arguments alike.
  return growth ? std::min<double>(Grown(&Growth::speed), growth->speed_cap) : 0;
}

}  // namespace game

/*
 * Plays one battle from the lobby and back, and sums it up in a report. In each round of the loop
 * the bot acts, the photographer looks, and the battle's state is folded into a running hash if
 * the game's second has changed. State is read straight from the game's static members, while
 * whatever acts on the battle once it runs goes through the driver. A battle that outlasts its
 * allowed seconds is reported as "running" and is then given up on the way out.
 */
#include "playtest/battle_run.h"

#include <set>

#include "engine/core/cipher.h"
#include "game/battle/enemies/enemy_manager.h"
#include "game/battle/enemies/enemy_obj.h"
#include "game/battle/player/player_ctrl.h"
#include "game/battle/player/player_data.h"
#include "game/battle/roguelike/cards/rogue_manager.h"
#include "game/battle/roguelike/item_core.h"
#include "game/battle/roguelike/level_state.h"
#include "game/data/profile/user_data.h"
#include "game/data/tables/card_table.h"
#include "game/framework/config.h"
#include "playtest/bot.h"

namespace game {
namespace {

// Difficult levels follow the normal ones in the level table, so this is the distance between a
// level's number within its mode and its row id.
constexpr int kLevelsInAMode = 10;
constexpr int kSecondsBetweenShots = 15;
// Game seconds in which the battle's clock must move; a chest's opening is the longest thing that holds it.
constexpr float kPatience = 120;

// Enemies are written in list order, so the same enemies in another order give another text and
// another hash.
std::string BattleState() {
  const auto text = [](const Vec3& v) { return fmt::format("{} {} {};", v.x, v.y, v.z); };
  std::string state = text(PlayerCtrl::GetRealPos());
  state +=
      fmt::format("{} {} {} {} {} {} {} {} {};", PlayerData::CurrentHp, PlayerData::PlayerExp, PlayerData::CurrentAngry,
                  PlayerData::CurrentAmmoCount, PlayerData::CurrentAtk, PlayerCtrl::killenemy, ItemCore::itemcount(),
                  fmt::join(RogueManager::m_RogueIdList, ","), fmt::join(RogueManager::m_RogueLevelList, ","));
  for (const EnemyObj* enemy : EnemyManager::enemieslist) {
    state += fmt::format("{} {} {}", enemy->m_id, enemy->life, text(enemy->Position()));
  }
  return state;
}

// Takes the fight at intervals, and each panel the first time it is up.
class Photographer {
 public:
  explicit Photographer(Path folder) : folder_(std::move(folder)) {}

  // The set of names lets callers ask for the same picture in every round: only the first request
  // for a name is saved. Without a folder nothing is recorded or drawn.
  void Take(const std::string& name) {
    if (!folder_.empty() && taken_.insert(name).second) Driver::Screenshot(folder_ / (name + ".png"));
  }

  void Watch(Driver& driver, int second) {
    if (LevelSmoething::IsGamePlay) {
      if (second % kSecondsBetweenShots == 0) Take(fmt::format("fight_{:04}", second));
      return;
    }
    // The wait is the same with and without pictures, so that they do not change the run.
    driver.Run(0.5f);
    for (const char* panel : {"RoguelikePanel", "ChestPanel", "FinalBattleEffectPanel", "RevivalPanel"}) {
      if (Driver::Shown(panel)) Take(panel);
    }
  }

 private:
  Path folder_;
  std::set<std::string> taken_;
};

void Start(Driver& driver, const BattlePlan& plan) {
  if (plan.mode == mode::kEndless) {
    driver.StartEndless();
  } else {
    // Difficult level 3 becomes row 13, while 13 is taken as a row id already and stays 13.
    const bool counted_within_mode = plan.mode == mode::kDifficult && plan.level <= kLevelsInAMode;
    driver.StartLevel(counted_within_mode ? plan.level + kLevelsInAMode : plan.level);
  }
  Config::isGod = plan.god;
  for (const int card : plan.cards) RogueManager::Pick(RougueLikeTable::Get(card));
}

}  // namespace

BattleReport PlayBattle(Driver& driver, const BattlePlan& plan) {
  // This has to come before GiveWeapon, which creates the application from the options that Draw
  // changes.
  if (!plan.shots.empty()) driver.Draw();
  if (plan.weapon) driver.GiveWeapon(*plan.weapon);
  Photographer photographer(plan.shots);
  driver.EnterLobby();
  photographer.Take("lobby");
  Start(driver, plan);

  Bot bot(driver, driver.options.seed);
  if (plan.stand) bot.StandStill();
  BattleReport report{.outcome = "running"};
  float last_tick = Clock::Now();
  while (report.seconds < plan.seconds && !LevelSmoething::IsGameEnd) {
    bot.Play();
    photographer.Watch(driver, report.seconds);
    // The report starts at second 0, so the first state to be hashed is that of the first later
    // second seen. Each hash takes in the one before it, so a difference at second 40 still shows
    // in the final value.
    if (const int second = UserData::instance().m_GameTime; second != report.seconds) {
      report.seconds = second;
      report.hash = Sha256(report.hash + BattleState()).substr(0, 16);
      last_tick = Clock::Now();
    }
    if (Clock::Now() - last_tick > kPatience) Fail("the battle is stuck at {} s", report.seconds);
  }
  if (LevelSmoething::IsGameEnd) {
    report.outcome = PlayerCtrl::m_PlayerDie ? "lost" : "won";
    driver.Await("the settlement", [] { return Driver::Shown("DeadPanel/btnConfirm"); });
    photographer.Take("DeadPanel");
  }
  report.kills = PlayerCtrl::killenemy;
  report.level = PlayerData::PlayerLevel + 1;
  // The figures above are read first, so giving up a battle that still runs cannot alter them.
  bot.ReturnToLobby();
  return report;
}

}  // namespace game

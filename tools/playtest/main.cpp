// quelvane-playtest: plays the game by touches on a fresh account, and ends with one line of JSON.
#include "engine/core/json.h"
#include "engine/platform/command_line.h"
#include "playtest/battle_run.h"

namespace {

using namespace game;

void AddBattleOptions(CLI::App& command, BattlePlan& plan) {
  command.add_option("--mode", plan.mode, "0 normal, 1 difficult, 2 endless")->check(CLI::Range(0, 2));
  command.add_option("--level", plan.level, "The level, 1 to 20")->check(CLI::Range(1, 20));
  command.add_option("--weapon", plan.weapon, "The weapon, 1 to 23")->check(CLI::Range(1, 23));
  command.add_option("--cards", plan.cards, "Cards to start with, by id")->delimiter(',');
  command.add_option("--seconds", plan.seconds, "Give up after so many seconds of battle")->check(CLI::PositiveNumber);
  command.add_flag("--god", plan.god, "The hero takes no damage");
  command.add_option("--shots", plan.shots, "A folder for screenshots");
}

Json ToJson(const BattleReport& report) {
  return Json::Object({{"outcome", report.outcome},
                       {"seconds", report.seconds},
                       {"kills", report.kills},
                       {"level", report.level},
                       {"hash", report.hash}});
}

}  // namespace

int main(int argc, char** argv) {
  CommandLine program("Plays Quelvane without a person.");
  program.require_subcommand(1);
  program.fallthrough();
  uint64_t seed = 1;
  program.add_option("--seed", seed, "One seed gives one run")->capture_default_str();

  BattlePlan plan;
  auto* battle = program.add_subcommand("battle", "A bot plays one battle, from launch to the return to the lobby");
  AddBattleOptions(*battle, plan);

  return program.Run(argc, argv, [&] {
    Log::SetPrintedLevel(Log::Level::kError);
    Json summary = Json::Object();
    Guard([&] {
      Driver driver;
      driver.options.seed = seed;
      if (*battle) summary = ToJson(PlayBattle(driver, plan));
    });
    fmt::print("{}\n", summary.Set("errors", Log::ErrorCount()).Dump());
    return Log::ErrorCount() == 0 ? 0 : 1;
  });
}

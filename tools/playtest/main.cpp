// quelvane-playtest: plays the game by touches on a fresh account, and ends with one line of JSON.
#include "engine/core/json.h"
#include "engine/platform/command_line.h"
#include "playtest/battle_run.h"
#include "playtest/monkey.h"
#include "playtest/panel_tour.h"

#ifdef __SANITIZE_ADDRESS__
// Libraries stay loaded: once the graphics driver is gone, what its own globals held would be reported as leaked.
extern "C" int dlclose(void* /*library*/) noexcept { return 0; }
#endif

namespace {

using namespace game;

// In seconds of battle, which makes one whole day.
constexpr int kLongestBattle = 24 * 60 * 60;
constexpr int kMostTaps = 10'000'000;

// The options write straight into the plan, so it must outlive the parsing. An option that is not
// given leaves the plan's default, and for the weapon that means none is granted.
void AddBattleOptions(CLI::App& command, BattlePlan& plan) {
  command.add_option("--mode", plan.mode, "0 normal, 1 difficult, 2 endless")->check(CLI::Range(0, 2));
  command.add_option("--level", plan.level, "The level, 1 to 20")->check(CLI::Range(1, 20));
  command.add_option("--weapon", plan.weapon, "The weapon, 1 to 23")->check(CLI::Range(1, 23));
  // One argument may hold several ids, so "3,7" gives two cards, picked in that order.
  command.add_option("--cards", plan.cards, "Cards to start with, by id")->delimiter(',');
  command.add_option("--seconds", plan.seconds, "Give up after so many seconds of battle")
      ->check(CLI::Range(1, kLongestBattle));
  command.add_flag("--god", plan.god, "The hero takes no damage");
  command.add_flag("--stand", plan.stand, "The hero stands still, and the enemies crowd round him");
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
  // Exactly one subcommand has to be named, so just one of the three branches below runs.
  program.require_subcommand(1);
  // Lets the common options follow the subcommand, as in "battle --seed 7". Subcommands take this
  // setting over when they are added, so it has to come before them.
  program.fallthrough();
  uint64_t seed = 1;
  program.add_option("--seed", seed, "One seed gives one run")->capture_default_str();

  bool verbose = false;
  program.add_flag("--verbose", verbose, "Print the whole log");

  BattlePlan plan;
  auto* battle = program.add_subcommand("battle", "A bot plays one battle, from launch to the return to the lobby");
  AddBattleOptions(*battle, plan);

  MonkeyPlan monkey_plan;
  auto* monkey = program.add_subcommand("monkey", "Random taps and drags over the whole game");
  monkey->add_option("--taps", monkey_plan.taps, "How many")->required()->check(CLI::Range(1, kMostTaps));
  monkey->add_flag("--faults", monkey_plan.faults, "Also drop, delay and corrupt the server's replies");

  Path shots;
  auto* panels = program.add_subcommand("panels", "A picture of every panel, in both languages");
  panels->add_option("--shots", shots, "The folder for them")->required();

  return program.Run(argc, argv, [&] {
    Log::SetPrintedLevel(verbose ? Log::Level::kInfo : Log::Level::kError);
    // Kept outside the guarded part, so that there is a line of JSON to print even if the run
    // breaks off before filling it.
    Json summary = Json::Object();
    int excused = 0;
    Guard([&] {
      // The driver lives only within this block. The game is therefore shut down before the errors
      // are counted, and those logged on the way down count too.
      Driver driver;
      // The seed has to be in place before the first step creates the application from the
      // options.
      driver.options.seed = seed;
      if (*battle) summary = ToJson(PlayBattle(driver, plan));
      if (*monkey) {
        Monkey player(driver, monkey_plan);
        summary.Set("panels", player.Play());
        // Read after the play, when the number is final. If the play breaks off, it stays 0 and no
        // error is forgiven.
        excused = player.ExcusedErrors();
        if (monkey_plan.faults) summary.Set("excused", excused);
      }
      if (*panels) summary.Set("panels", PhotographPanels(driver, shots));
    });
    // With 5 errors logged and 3 excused, 2 remain and the exit code is 1. The code is 0 only when
    // the two numbers match.
    const int errors = Log::ErrorCount() - excused;
    fmt::print("{}\n", summary.Set("errors", errors).Dump());
    return errors == 0 ? 0 : 1;
  });
}

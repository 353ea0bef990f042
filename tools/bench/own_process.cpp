/*
 * Forks a child for each iteration, which runs the measurement and leaves its result as JSON in a
 * temporary folder, where the parent reads it. The parent never runs the measurement itself, so
 * every child starts from statics that no earlier one has touched.
 */
#include "own_process.h"

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>

#include "engine/core/fault.h"
#include "engine/core/files.h"
#include "engine/core/json.h"
#include "engine/core/log.h"

namespace bench {
namespace {

using namespace engine;

[[noreturn]] void MeasureAndExit(const std::function<Measurement()>& measure, const Path& report) {
  Log::SetPrintedLevel(Log::Level::kError);
  Guard([&] {
    const Measurement measurement = measure();
    Json counters = Json::Object();
    for (const auto& [name, value] : measurement.counters) counters.Set(name, value);
    WriteFile(report, Json::Object({{"seconds", measurement.seconds}, {"counters", counters}}).Dump());
  });
  // Leaves without running destructors or exit handlers, so the child does not clean up the
  // temporary folder that the parent still needs.
  _exit(Log::ErrorCount() == 0 ? 0 : 1);
}

}  // namespace

void MeasureInOwnProcess(benchmark::State& state, const std::function<Measurement()>& measure) {
  const TemporaryFolder folder;
  const Path report = folder.path() / "report.json";
  while (state.KeepRunning()) {
    const pid_t child = fork();
    if (child == 0) MeasureAndExit(measure, report);
    // If fork or waitpid fails, this stays -1 and the benchmark is skipped with an error.
    int status = -1;
    waitpid(child, &status, 0);
    if (status != 0) return state.SkipWithError("the measurement failed");

    const Json measurement = Json::Parse(ReadFile(report));
    state.SetIterationTime(measurement["seconds"].Double());
    for (const auto& [name, value] : measurement["counters"].Members()) state.counters[name] = value.Double();
  }
}

double SecondsTaken(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace bench

// Boot: a first headless launch, from nothing to the start button, with the splash and the download.
#include "own_process.h"
#include "playtest/driver.h"

namespace bench {
namespace {

void Boot(benchmark::State& state) {
  MeasureInOwnProcess(state, [] {
    game::Driver driver;
    driver.first_time = true;
    return Measurement{SecondsTaken([&] { driver.Boot(); })};
  });
}
BENCHMARK(Boot)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench

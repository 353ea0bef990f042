// The game's services are static, so each measurement of it runs in a process of its own.
#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <map>
#include <string>

namespace bench {

struct Measurement {
  double seconds = 0;  // Reported as the time of one iteration.
  std::map<std::string, double> counters;
};

// For a benchmark that has UseManualTime. An error in the log fails it.
void MeasureInOwnProcess(benchmark::State& state, const std::function<Measurement()>& measure);

// Real time.
double SecondsTaken(const std::function<void()>& work);

}  // namespace bench

/*
 * Follows each line that is logged while a test runs and fails the test on errors that nobody
 * announced. WatchErrors hangs Record into the log. ExpectError and AllowError fill the list that
 * Record compares errors with, and the listener looks it over and empties all three lists after
 * each test, so nothing carries over to the next.
 */
#include "support/errors.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "engine/core/log.h"
#include "engine/core/strings.h"

namespace {

using engine::Log;

struct Expectation {
  std::string part;
  bool met;
};

std::vector<Expectation> expectations;
std::vector<std::string> lines;
std::vector<std::string> unexpected;

void Record(Log::Level level, std::string_view line) {
  lines.emplace_back(line);
  if (level != Log::Level::kError) return;
  bool expected = false;
  for (Expectation& expectation : expectations) {
    // There is no early exit, as one line may meet several expectations.
    if (engine::Contains(line, expectation.part)) expected = expectation.met = true;
  }
  // The same unexpected error fails the test once, however often it comes.
  if (expected || std::ranges::find(unexpected, line) != unexpected.end()) return;
  unexpected.emplace_back(line);
  ADD_FAILURE() << "Unexpected error: " << line;
}

class ErrorWatch : public testing::EmptyTestEventListener {
  void OnTestEnd(const testing::TestInfo& /*test*/) override {
    for (const Expectation& expectation : expectations) {
      EXPECT_TRUE(expectation.met) << "No error contained: " << expectation.part;
    }
    expectations.clear();
    lines.clear();
    unexpected.clear();
  }
};

}  // namespace

void ExpectError(std::string part) { expectations.push_back({std::move(part), false}); }

// Counts as met from the start, so the end of the test asks nothing of it.
void AllowError(std::string part) { expectations.push_back({std::move(part), true}); }

const std::vector<std::string>& LogLines() { return lines; }

bool Logged(const std::string& part) {
  return std::ranges::any_of(lines, [&](const std::string& line) { return engine::Contains(line, part); });
}

void WatchErrors() {
  Log::SetPrintedLevel(std::getenv("QUELVANE_VERBOSE") ? Log::Level::kInfo : Log::Level::kNone);
  Log::SetWatcher(Record);
  testing::UnitTest::GetInstance()->listeners().Append(new ErrorWatch);
}

// The fixture for tests that play the game. See playtest/driver.h for what they can do.
//
//   using Battle = GameTest;
//   TEST_F(Battle, ThePauseButtonOpensTheMenu) {
//     StartLevel(1);
//     Tap("MainPanel/settingbtn");
//     EXPECT_TRUE(Shown("MunePanel"));
//   }
#pragma once

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

#include "playtest/driver.h"
#include "support/errors.h"

namespace game {

class GameTest : public testing::Test, public Driver {
 protected:
  using Driver::Run;

  // Plays in a process of its own, which then dies without any shutdown. What follows in the test is a restart on the
  // same saves, with the wall clock where it stood before. It must come before Prepare.
  static void EarlierRun(const Action& play) {
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
      const bool passed = Guard(play) && !HasFailure();
      std::fflush(nullptr);
      _exit(passed ? 0 : 1);
    }
    int status = -1;
    waitpid(child, &status, 0);
    EXPECT_EQ(status, 0) << "The earlier run failed.";
  }
};

}  // namespace game

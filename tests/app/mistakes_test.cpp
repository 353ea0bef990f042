// What someone sees who mistypes an option or a setting: one line that names it, and the program ends. The programs
// themselves run, so a fault on the way out shows as it would on the command line.
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <ostream>

#include "engine/core/files.h"

namespace {

using engine::Path;

struct Outcome {
  int exit_code = -1;  // 128 and the signal for a program that was killed.
  std::string output;  // Both streams.

  bool operator==(const Outcome&) const = default;
  friend std::ostream& operator<<(std::ostream& out, const Outcome& outcome) {
    return out << "exit " << outcome.exit_code << ", printed \"" << outcome.output << '"';
  }
};

class Mistakes : public testing::Test {
 protected:
  // A program that takes a mistake for a usable value would play on; the alarm ends it.
  Outcome Run(const std::string& program, const std::vector<std::string>& arguments) const {
    constexpr unsigned kSecondsAllowed = 30;
    int pipe_ends[2];
    if (pipe(pipe_ends) != 0) return {};
    const pid_t child = fork();
    if (child == 0) {
      dup2(pipe_ends[1], STDOUT_FILENO);
      dup2(pipe_ends[1], STDERR_FILENO);
      close(pipe_ends[0]);
      close(pipe_ends[1]);
      for (const char* folder : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME"}) setenv(folder, home_.c_str(), 1);
      setenv("SDL_VIDEODRIVER", "offscreen", 1);
      const std::string path = fmt::format("{}/{}", QUELVANE_PROGRAM_DIR, program);
      std::vector<char*> argv = {const_cast<char*>(path.c_str())};
      for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
      argv.push_back(nullptr);
      alarm(kSecondsAllowed);
      execv(path.c_str(), argv.data());
      _exit(127);
    }
    close(pipe_ends[1]);
    Outcome outcome;
    char buffer[4096];
    for (ssize_t got; (got = read(pipe_ends[0], buffer, sizeof buffer)) > 0;) outcome.output.append(buffer, got);
    close(pipe_ends[0]);
    int status = 0;
    waitpid(child, &status, 0);
    outcome.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return outcome;
  }

  engine::TemporaryFolder folder_;
  std::string home_ = folder_.path().string();
};

TEST_F(Mistakes, ABadSizeIsRefusedWithItsRule) {
  for (const char* size : {"abc", "12", "0x0", "100x", "540x960x3", "-5x10", "99999x99999", "119x960", "540x8193"}) {
    EXPECT_EQ(Run("quelvane", {"--size", size}), (Outcome{2, "quelvane: --size wants WxH, each from 120 to 8192\n"}))
        << size;
  }
}

}  // namespace

// What someone sees who mistypes an option or a setting: one line that names it, and the program ends. The programs
// themselves run, so a fault on the way out shows as it would on the command line.
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <map>
#include <ostream>

#include "engine/core/cipher.h"
#include "engine/core/files.h"
#include "engine/core/local_store.h"

namespace {

using engine::Path;
using ::testing::HasSubstr;
using ::testing::StartsWith;

// An expected and an actual run are compared whole, and a mismatch prints both parts of each. The
// starting -1 is what Run gives when it gets no pipe; no program can end with it, so such a run
// matches no expectation.
struct Outcome {
  int exit_code = -1;  // 128 and the signal for a program that was killed.
  std::string output;  // Both streams.

  bool operator==(const Outcome&) const = default;
  friend std::ostream& operator<<(std::ostream& out, const Outcome& outcome) {
    return out << "exit " << outcome.exit_code << ", printed \"" << outcome.output << '"';
  }
};

// Each test has a folder of its own, which Run also gives its programs as their home, so that what
// they keep by default lands there and not in the home of whoever runs the tests.
class Mistakes : public testing::Test {
 protected:
  // A program that takes a mistake for a usable value would play on; the alarm ends it.
  Outcome Run(const std::string& program, const std::vector<std::string>& arguments) const {
    constexpr unsigned kSecondsAllowed = 30;
    int pipe_ends[2];
    if (pipe(pipe_ends) != 0) return {};
    const pid_t child = fork();
    if (child == 0) {
      // Both streams go into one pipe, so the output holds them in the order in which they were
      // written.
      dup2(pipe_ends[1], STDOUT_FILENO);
      dup2(pipe_ends[1], STDERR_FILENO);
      close(pipe_ends[0]);
      close(pipe_ends[1]);
      for (const char* folder : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME"}) setenv(folder, home_.c_str(), 1);
      setenv("SDL_VIDEODRIVER", "offscreen", 1);
      const std::string path = fmt::format("{}/{}", QUELVANE_PROGRAM_DIR, program);
      // The list holds pointers into path and arguments, which must both live until execv. It
      // takes char* for historical reasons only and does not write to the texts.
      std::vector<char*> argv = {const_cast<char*>(path.c_str())};
      for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
      argv.push_back(nullptr);
      // A pending alarm outlives execv. A program still running after 30 seconds is killed by
      // SIGALRM, number 14 on Linux, and so gives 142, which no test expects.
      alarm(kSecondsAllowed);
      execv(path.c_str(), argv.data());
      // Reached only when execv fails. A plain exit would run the exit handlers of the test
      // program, of which this child is a copy.
      _exit(127);
    }
    // While this end stays open here, the read below would never see the end of the output.
    close(pipe_ends[1]);
    Outcome outcome;
    char buffer[4096];
    // Reads to the end before waiting: a program that prints more than the pipe holds blocks until
    // someone reads, and a wait placed first would then never return.
    for (ssize_t got; (got = read(pipe_ends[0], buffer, sizeof buffer)) > 0;) outcome.output.append(buffer, got);
    close(pipe_ends[0]);
    int status = 0;
    waitpid(child, &status, 0);
    // A crash by SIGSEGV, signal 11, gives 139, so it cannot pass for an ordinary refusal with 1
    // or 2.
    outcome.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return outcome;
  }

  // Writes the text to a new file at each call, settings1.json, then settings2.json and so on, so
  // that the path in an error message belongs to one case only.
  std::string Settings(std::string_view json) const {
    const Path file = folder_.path() / fmt::format("settings{}.json", ++files_);
    engine::WriteFile(file, json);
    return file.string();
  }

  engine::TemporaryFolder folder_;
  // Built from folder_, so it must stay declared after it.
  std::string home_ = folder_.path().string();
  mutable int files_ = 0;
};

// The last two sizes miss the range by one, 119 below and 8193 above; the others break the form or
// lie far outside. All get the same line, so the rule is stated whichever part is wrong.
TEST_F(Mistakes, ABadSizeIsRefusedWithItsRule) {
  for (const char* size : {"abc", "12", "0x0", "100x", "540x960x3", "-5x10", "99999x99999", "119x960", "540x8193"}) {
    EXPECT_EQ(Run("quelvane", {"--size", size}), (Outcome{2, "quelvane: --size wants WxH, each from 120 to 8192\n"}))
        << size;
  }
}

// The exit code tells the two kinds of mistake apart: 2 for a command line that is wrong in
// itself, 1 for a well-formed one whose file or folder cannot be used.
TEST_F(Mistakes, EveryOtherBadOptionEndsItsProgramWithOneLine) {
  engine::WriteFile(folder_.path() / "a_file", "");
  const std::string file = (folder_.path() / "a_file").string();
  const std::string missing = (folder_.path() / "missing.json").string();
  struct Case {
    const char* program;
    std::vector<std::string> arguments;
    int exit_code;
    std::string line;
  };
  // Paths in the expected lines are built from this test's folder. In the last case port 0 is
  // accepted, so the empty folder name is what gets reported.
  const std::vector<Case> cases = {
      {"quelvane", {"--size"}, 2, "quelvane: --size: 1 required TEXT missing"},
      {"quelvane", {"--sizes"}, 2, "quelvane: The following argument was not expected: --sizes"},
      {"quelvane", {"--data-dir", ""}, 2, "quelvane: --data-dir: must name a folder"},
      {"quelvane",
       {"--data-dir", file},
       1,
       fmt::format("quelvane: cannot write {}/store.sqlite: Not a directory", file)},
      {"quelvane",
       {"--settings", missing},
       1,
       fmt::format("quelvane: cannot read {}: No such file or directory", missing)},
      {"quelvane", {"--settings", home_}, 1, fmt::format("quelvane: cannot read {}: Is a directory", home_)},
      {"quelvane-sandbox",
       {"--port", "http", "--data-dir", home_},
       2,
       "quelvane-sandbox: Could not convert: --port = http"},
      {"quelvane-sandbox", {"--port", "0", "--data-dir", ""}, 2, "quelvane-sandbox: --data-dir: must name a folder"},
  };
  for (const Case& mistake : cases) {
    EXPECT_EQ(Run(mistake.program, mistake.arguments), (Outcome{mistake.exit_code, fmt::format("{}\n", mistake.line)}))
        << mistake.line;
  }
}

// A setting of the wrong type, a value outside its rule, an unknown name and broken JSON must all
// end the same way: exit code 1 and one line that begins with the settings file's path.
TEST_F(Mistakes, ABadSettingIsNamedAndTheGameDoesNotStart) {
  const std::vector<std::pair<std::string, std::string>> mistakes = {
      {R"({"update": {"server_url": "example.org"}})", "update: server_url: must start with http:// or https://"},
      {R"({"update": {"server_url": "http://no such host"}})", "update: server_url: is not a well-formed address"},
      {R"({"update": {"server_dir": "Quelvane Debug"}})", "update: server_dir: must be"},
      {R"({"update": {"server_dir": ""}})", "update: server_dir: must be"},
      {R"({"update": {"bundle_cache_dir": ""}})", "update: bundle_cache_dir: must name a folder"},
      {R"({"update": {"bundle_cache_dir": "Nowhere"}})", "update: bundle_cache_dir: there is no folder"},
      {R"({"update": {"local_build": 1}})", "update: local_build"},
      {R"({"update": {"language": 2}})", "update: language: must be 0 or 1"},
      {R"({"update": {"language": "English"}})", "update: language"},
      {R"({"update": {"metadata_payload_keys": "runtime_core.meta"}})", "update: metadata_payload_keys"},
      {R"({"server": {"test_url": "https://"}})", "server: test_url: is not a well-formed address"},
      {R"({"server": {"production_url": "ws://127.0.0.1"}})", "server: production_url: must start with"},
      {R"({"ads": {"app_id": 1000001}})", "ads: app_id"},
      {R"({"ads": {"networks": [1]}})", "ads: networks"},
      {R"({"ads": {"custom_data": {"key1": 1}}})", "ads: custom_data"},
      {R"({"pages": {"privacy_policy": "privacy.html"}})", "pages: privacy_policy: must start with"},
      {R"({"pages": {"sdk_list": "https://example.org/a page"}})", "pages: sdk_list: is not a well-formed address"},
      {R"({"offline_save_key": "0123456789abcdef0123456789abcdeé"})", "offline_save_key: must be 32 ASCII characters"},
      {R"({"sever": {}})", "sever"},
      {"{\n  \"update\": {\n", "line 3"},
  };
  for (const auto& [json, complaint] : mistakes) {
    const std::string file = Settings(json);
    const Outcome outcome = Run("quelvane", {"--settings", file});
    EXPECT_EQ(outcome.exit_code, 1) << json;
    EXPECT_THAT(outcome.output, StartsWith(fmt::format("quelvane: {}: ", file))) << json;
    EXPECT_THAT(outcome.output, HasSubstr(complaint)) << json;
    // One newline means one complaint and nothing else, so a second message on the way out fails
    // here.
    EXPECT_EQ(std::count(outcome.output.begin(), outcome.output.end(), '\n'), 1) << outcome.output;
  }
}

// Each file below the folder, by its path there, with the digest of its bytes.
std::map<std::string, std::string> Listing(const Path& folder) {
  // Being sorted by path, two listings are equal exactly when the same names hold the same bytes,
  // whatever order the folder is walked in. A folder has no bytes to digest and gets a fixed word.
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    const std::string name = std::filesystem::relative(entry.path(), folder).string();
    files[name] = entry.is_directory() ? "a folder" : engine::Sha256(engine::ReadFile(entry.path()));
  }
  return files;
}

// The folder is held twice, first by this process and then by a child that is killed. Each time a
// second game must be refused and leave the listing as it was, and must get in once the holder has
// gone.
TEST_F(Mistakes, ASecondGameOnAFolderInUseEndsAtOnceAndChangesNothingThere) {
  using std::filesystem::perms;
  const Path data = folder_.path() / "data";
  const Path store = data / "store.sqlite";
  const Outcome refused{1,
                        fmt::format("quelvane: another game has {} open; one at a time may use it\n", data.string())};
  // A start that gets the folder reads the store first: one that no one may write stops it there.
  const auto start_gets_the_folder = [&] {
    std::filesystem::permissions(store, perms::owner_read);
    EXPECT_EQ(Run("quelvane", {"--data-dir", data}),
              (Outcome{1, fmt::format("quelvane: cannot write {}: its permissions forbid it\n", store.string())}));
    // Gives the permission back, since the holder below has to open this same store for writing.
    std::filesystem::permissions(store, perms::owner_read | perms::owner_write);
  };

  // From here until Close this test process is itself the first game.
  engine::LocalStore::Open(data);
  engine::LocalStore::SetText("kept", "old");
  engine::WriteFileSafely(data / "Save" / "file.sav", "saved");
  // What a first start that a kill stopped left, which only a start that holds the folder clears.
  engine::WriteFileSafely(data / "store.sqlite.4242.tmp", "");
  engine::WriteFileSafely(data / "offline-save.key.4242.tmp", "");
  const std::map<std::string, std::string> before = Listing(data);
  EXPECT_EQ(Run("quelvane", {"--data-dir", data}), refused);
  EXPECT_EQ(Listing(data), before);
  // Without this the next start would still be refused, and with the other message.
  engine::LocalStore::Close();
  start_gets_the_folder();

  // Held by a game that is then killed. Only the holder keeps the pipe open for writing, and it ends at once if it
  // cannot hold the folder, so that the read below ends either way.
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t holder = fork();
  // A kill of -1 would reach every process that the test may signal.
  ASSERT_GE(holder, 0);
  if (holder == 0) {
    close(ready[0]);
    try {
      engine::LocalStore::Open(data);
    } catch (...) {
      // Leaves at once, as a child that returned from here would run the rest of the test a second
      // time.
      _exit(1);
    }
    // The byte is sent only after Open has succeeded, and tells the parent that the folder is
    // held. The child then sleeps with the store open until the kill.
    if (write(ready[1], "!", 1) == 1) pause();
    _exit(1);
  }
  close(ready[1]);
  char held = 0;
  // Waits for the holder's byte; a result of 0 means that it ended without the folder.
  EXPECT_EQ(read(ready[0], &held, 1), 1);
  // The holder's own start may have changed files, so the listing to compare with is taken anew
  // once it holds the folder.
  const std::map<std::string, std::string> held_before = Listing(data);
  EXPECT_EQ(Run("quelvane", {"--data-dir", data}), refused);
  EXPECT_EQ(Listing(data), held_before);
  // SIGKILL cannot be caught, so the holder never closes its store, and the folder must come free
  // without its help.
  kill(holder, SIGKILL);
  // The next start must not race the holder's end, so wait until it has gone.
  waitpid(holder, nullptr, 0);
  close(ready[0]);
  start_gets_the_folder();
}

}  // namespace

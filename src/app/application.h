// The engine, the sandbox and the game, wired together.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/files.h"
#include "engine/platform/engine.h"
#include "engine/platform/window.h"
#include "game/settings.h"
#include "sandbox/sandbox.h"

namespace app {

struct Options {
  engine::Path data_dir;
  game::Settings settings;
  uint64_t seed = 1;
  // With none, nothing is drawn and nothing is heard.
  std::optional<engine::Window::Options> window;
  // Results of the network come in the same frames in every run.
  bool lock_step = false;
};

// Sets everything up; the game itself begins with game::Launch. Its services are static, so once in a process.
class Application {
 public:
  explicit Application(Options options);
  ~Application();

  engine::Window& window() { return engine::Require(window_, "the window"); }
  sandbox::Sandbox& sandbox() { return *sandbox_; }

 private:
  engine::Engine engine_;
  std::unique_ptr<engine::Window> window_;
  std::unique_ptr<sandbox::Sandbox> sandbox_;
};

}  // namespace app

// The engine as a whole: its set-up, the fixed order of a frame, and its shutdown.
#pragma once

#include <cstdint>

namespace engine {

// The engine's services are static, so there is one of these at a time. By itself it has no window, drawing or sound.
class Engine {
 public:
  explicit Engine(uint64_t seed = 1);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static void Step(float seconds);

  // Asks the main loop to end after this frame.
  static void Quit();
  static bool QuitRequested();
};

}  // namespace engine

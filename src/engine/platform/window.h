// The game's window, or its stand-in off the screen, and the main loop that runs in it.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/platform/screen.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

class Graphics;

// There is one at a time. Make it after the Engine, so that it goes first.
class Window {
 public:
  struct Options {
    std::string title;
    int width = Screen::kDefaultWidth;
    int height = Screen::kDefaultHeight;
    bool offscreen = false;  // Draws real pixels with no display, for tests and tools.
  };

  // No display, or no OpenGL ES 3.0, is a fault that says so.
  explicit Window(const Options& options);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Takes input, has `step` run the engine for so many seconds, shows the frame if it was drawn and sleeps, until the
  // window is closed or the engine quits.
  void Run(const std::function<void(float)>& step);

 private:
  void Open(const Options& options);
  void Close();
  void Present();
  void TakeEvents();
  void Take(const SDL_Event& event);
  void FollowSettings();
  void MeasureScreen();
  Vec2 ToScreen(int x, int y) const;

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  std::unique_ptr<Graphics> graphics_;
  float pixel_ratio_ = 1;
  int side_bar_ = 0;  // In pixels.
  bool offscreen_;
  bool minimised_ = false;
};

}  // namespace engine

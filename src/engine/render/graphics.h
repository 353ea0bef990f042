// Draws the scene's cameras and then the panels. A Window makes it; without one, nothing is drawn.
#pragma once

#include <memory>
#include <span>

#include "engine/render/texture.h"

namespace engine {

class Camera;
class Renderer;

class Graphics {
 public:
  // Needs a current GL context for as long as it lives.
  Graphics();
  ~Graphics();
  Graphics(const Graphics&) = delete;
  Graphics& operator=(const Graphics&) = delete;

  // Whether the engine draws in each of its frames. The main loop turns it on; a test draws when it wants a picture.
  static inline bool every_frame = false;

  static bool Available();
  // Without a window, these are faults.
  static void DrawFrame();
  // Draws a frame and reads it back.
  static Texture Screenshot();
  // Waits until the frame's pixels are done: for measuring.
  static void Finish();
  // Of the last frame.
  static int DrawCalls();

  // For the panels' pass: draws renderers that lie next to each other in a canvas, over what is there. It keeps the
  // viewport and scissor, leaves depth testing and culling off, and changes the program, buffers, texture and blending.
  static void DrawInPanel(std::span<Renderer* const> renderers, const Camera& camera);

 private:
  struct State;
  static State& Current();

  static inline State* current_ = nullptr;
  std::unique_ptr<State> state_;
};

}  // namespace engine

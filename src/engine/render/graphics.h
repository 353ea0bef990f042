// Draws the scene's cameras and then the panels. A Window makes it; without one, nothing is drawn.
#pragma once

#include <memory>
#include <span>

#include "engine/render/texture.h"

namespace engine {

class Camera;
class DrawList;
class FrameSignature;
class Renderer;

class Graphics {
 public:
  // Needs a current GL context for as long as it lives.
  Graphics();
  ~Graphics();
  Graphics(const Graphics&) = delete;
  Graphics& operator=(const Graphics&) = delete;

  // Whether the engine draws in each of its frames, with DrawChanges. The main loop turns it on; a test draws when it
  // wants a picture.
  static inline bool every_frame = false;

  static bool Available();
  // Without a window, these are faults.
  static void DrawFrame();
  // Draws the frame unless it would look just like the last one that this drew, which is then still on the screen.
  static void DrawChanges();
  // Whether the last DrawChanges drew, so that there is a new frame to show.
  static bool Drew();
  // Has the next DrawChanges draw whatever the frame shows, as when the window's pixels were lost.
  static void Redraw();
  // Draws a frame and reads it back.
  static Texture Screenshot();
  // Waits until the frame's pixels are done: for measuring.
  static void Finish();
  // Of the last frame drawn.
  static int DrawCalls();

  // For the panels' pass: what renderers that lie next to each other in a canvas show to the canvas's camera.
  static void GatherInPanel(std::span<Renderer* const> renderers, const Camera& camera, DrawList& list);
  // Draws that over what is there. It keeps the viewport and scissor, leaves depth testing and culling off, and changes
  // the program, buffers, texture and blending.
  static void PaintInPanel(DrawList& list);

 private:
  struct State;
  static State& Current();

  static inline State* current_ = nullptr;
  std::unique_ptr<State> state_;
};

}  // namespace engine

// Draws the visible canvases. It needs a current GL context for its whole life.
#pragma once

#include <memory>

namespace engine {

class FrameSignature;

class UiRenderer {
 public:
  UiRenderer();
  ~UiRenderer();

  // Lays out what the panels show on a framebuffer so many pixels large, and adds that to the signature.
  void Build(int width, int height, FrameSignature& signature);
  // Paints the last that was built over the bound framebuffer. Gives the number of its own draw calls.
  int Paint();

 private:
  class Pass;
  std::unique_ptr<Pass> pass_;
};

}  // namespace engine

// Draws the visible canvases. It needs a current GL context for its whole life.
#pragma once

#include <memory>

namespace engine {

class UiRenderer {
 public:
  UiRenderer();
  ~UiRenderer();

  // Paints over the bound framebuffer, which is so many pixels large. Gives the number of its own draw calls.
  int Draw(int width, int height);

 private:
  class Pass;
  std::unique_ptr<Pass> pass_;
};

}  // namespace engine

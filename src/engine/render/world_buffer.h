// Where the world is drawn, at the render scale and with smooth edges, before it goes through the lens onto the screen.
#pragma once

#include "engine/core/math.h"
#include "engine/render/gl_objects.h"
#include "engine/render/gl_program.h"

namespace engine {

class WorldBuffer {
 public:
  WorldBuffer();

  void Bind(const glm::ivec2& size);
  // Fills the screen's framebuffer and leaves that bound. Gives the number of draw calls.
  int Show(const glm::ivec2& screen, float lens_distortion, float colour_fringe);

 private:
  void Resize(const glm::ivec2& size);

  glm::ivec2 size_{0};
  GlFramebuffer drawn_;
  GlRenderbuffer drawn_color_;
  GlRenderbuffer drawn_depth_;
  GlFramebuffer resolved_;
  GlTexture picture_;
  GlVertexArray no_vertices_;
  GlProgram lens_;
};

}  // namespace engine

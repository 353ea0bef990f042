/*
 * Draws the world into multisampled renderbuffers, resolves them into a texture, and puts that on
 * the screen by a plain blit or through a shader that bends it and parts its colours. Bind comes
 * first in a frame, then the drawing, then Show, which reads at the size that Bind last set.
 */
#include "engine/render/world_buffer.h"

namespace engine {
namespace {

constexpr int kSamples = 4;

// The three corners are (-1, -1), (3, -1) and (-1, 3): one triangle that covers the whole screen,
// made from gl_VertexID alone, so no vertex buffer is needed.
constexpr std::string_view kVertexShader = R"(
out vec2 from_centre;
void main() {
  from_centre = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
  gl_Position = vec4(from_centre, 0.0, 1.0);
})";

// The middle swells while the corners stay, and the colours part more the further out they are.
constexpr std::string_view kFragmentShader = R"(
uniform sampler2D picture;
uniform float distortion, fringe;
in vec2 from_centre;
out vec4 pixel;
void main() {
  float reach = dot(from_centre, from_centre) * 0.5;
  vec2 bent = from_centre * 0.5 * (1.0 - 0.15 * distortion * (1.0 - reach));
  vec2 parted = bent * 0.06 * fringe * reach;
  pixel = vec4(texture(picture, 0.5 + bent).r, texture(picture, 0.5 + bent - parted).g,
               texture(picture, 0.5 + bent - 2.0 * parted).b, 1.0);
})";

void Blit(GLuint from, const glm::ivec2& from_size, GLuint to, const glm::ivec2& to_size) {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
  glBlitFramebuffer(0, 0, from_size.x, from_size.y, 0, 0, to_size.x, to_size.y, GL_COLOR_BUFFER_BIT,
                    from_size == to_size ? GL_NEAREST : GL_LINEAR);
}

}  // namespace

WorldBuffer::WorldBuffer() : lens_(kVertexShader, kFragmentShader) {}

void WorldBuffer::Bind(const glm::ivec2& size) {
  // Storage is made anew only when the size changes. size_ starts at 0 x 0, so the first real size
  // always makes it.
  if (size != size_) Resize(size);
  glBindFramebuffer(GL_FRAMEBUFFER, drawn_);
}

void WorldBuffer::Resize(const glm::ivec2& size) {
  size_ = size;
  FillTexture(picture_, size.x, size.y, nullptr, GL_CLAMP_TO_EDGE);
  glBindFramebuffer(GL_FRAMEBUFFER, resolved_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, picture_, 0);

  glBindFramebuffer(GL_FRAMEBUFFER, drawn_);
  // Both attachments take the same sample count and size, without which the framebuffer would not
  // be complete.
  const auto attach = [&](GLenum attachment, GLuint buffer, GLenum format) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, kSamples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
  };
  attach(GL_DEPTH_ATTACHMENT, drawn_depth_, GL_DEPTH_COMPONENT24);
  attach(GL_COLOR_ATTACHMENT0, drawn_color_, GL_RGBA8);
}

int WorldBuffer::Show(const glm::ivec2& screen, float lens_distortion, float colour_fringe) {
  // A multisampled buffer cannot be scaled while it is resolved, so it goes to a texture of its
  // own size first; any scaling to the screen comes after that.
  Blit(drawn_, size_, resolved_, size_);
  const bool through_lens = lens_distortion != 0 || colour_fringe != 0;
  if (!through_lens) Blit(resolved_, size_, 0, screen);
  // Blit leaves different framebuffers bound for reading and drawing; this sets both to the
  // screen.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, screen.x, screen.y);
  if (!through_lens) return 0;

  lens_.Use();
  glUniform1f(lens_.Uniform("distortion"), lens_distortion);
  glUniform1f(lens_.Uniform("fringe"), colour_fringe);
  // The picture replaces what the screen held. Blending is still off when Show returns.
  glDisable(GL_BLEND);
  glBindTexture(GL_TEXTURE_2D, picture_);
  glBindVertexArray(no_vertices_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  return 1;
}

}  // namespace engine

// The interface's typeface in its two weights, opened from the system's fonts on first use.
#pragma once

#include <memory>

#include "engine/render/texture.h"

namespace engine {

// A white glyph. `left` and `top` place its top left corner from the pen, in pixels, y up.
struct GlyphImage {
  Texture pixels;
  int left = 0;
  int top = 0;
};

class Font {
 public:
  // Throws when the system has no usable font.
  static Font& Get(bool bold);
  ~Font();

  // How far the pen moves past `code`, as a share of the text size.
  float Advance(char32_t code);
  // With `outline` above 0 the glyph is thickened by that many pixels all round.
  GlyphImage Rasterise(char32_t code, float pixel_size, float outline);

 private:
  struct Face;
  explicit Font(bool bold);

  std::unique_ptr<Face> face_;
};

}  // namespace engine

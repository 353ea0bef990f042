// Packs sprites and glyphs into a few large pages, each rasterised at the size at which it is drawn.
#pragma once

#include <functional>
#include <map>
#include <tuple>
#include <vector>

#include "engine/render/texture.h"
#include "engine/ui/box.h"

namespace engine {

class Sprite;

// A part of a page.
struct Patch {
  int page = 0;
  // Texture coordinates of the picture's bottom left and top right corners.
  Box uv;

  Patch Part(const Box& shares) const { return {page, uv.Part(shares)}; }
};

// Sizes are in whatever unit the caller draws in; the atlas takes pixels.
struct GlyphLook {
  char32_t code = 0;
  bool bold = false;
  float size = 0;
  float outline = 0;
};

class Atlas {
 public:
  static constexpr int kPageSide = 2048;

  struct Glyph {
    Patch patch;
    // In pixels from the pen.
    Box box;
  };
  // Puts pixels, their colours multiplied by their alpha, at a place on a page. Pages are first used in order.
  using Upload = std::function<void(int page, int x, int y, const Texture& pixels)>;

  explicit Atlas(Upload upload);

  // At `scale` pixels a unit. A broken sprite is reported once and is invisible.
  Patch Find(const Sprite& sprite, float scale);
  const Glyph& Find(const GlyphLook& look);
  // Every page has a white spot, so that a plain colour never needs another page.
  static Patch White(int page);

  // Between frames: starts afresh when too many pages have filled up.
  void Trim();

 private:
  struct Shelf {
    int page = 0;
    int y = 0;
    int height = 0;
    int used = 0;
  };

  void Clear();
  void AddPage();
  Shelf& ShelfFor(int width, int height);
  Patch Add(const Texture& picture);

  Upload upload_;
  std::vector<Shelf> shelves_;
  std::vector<int> page_heights_;
  std::map<std::pair<const Sprite*, float>, Patch> sprites_;
  std::map<std::tuple<char32_t, bool, int, int>, Glyph> glyphs_;
};

}  // namespace engine

/*
 * Rasterises sprites and glyphs on first request, packs them on shelves across fixed-size pages
 * and hands out texture coordinates. A miss in either cache goes through Add, which picks a shelf,
 * uploads the pixels and returns the patch to keep. The caches, shelves and page heights describe
 * the same pages, so they are emptied together.
 */
#include "engine/ui/draw/atlas.h"

#include "engine/core/numbers.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text/font.h"

namespace engine {
namespace {

constexpr int kMostPages = 6;
constexpr int kChannels = 4;
constexpr int kWhiteSide = 4;
// Each picture has a rim of its own edge pixels, so that filtering never reads a neighbour.
constexpr int kRim = 1;
// The largest side that still fits a fresh page: 2048 - 4 - 2 = 2042, below the white rows and
// with a rim on both sides.
constexpr float kLargestPicture = Atlas::kPageSide - kWhiteSide - 2 * kRim;
constexpr float kLargestGlyph = 512;
constexpr int kShelfStep = 8;
constexpr float kGlyphStepsPerPixel = 4;

Texture PremultipliedWithRim(const Texture& picture) {
  Texture result{picture.width + 2 * kRim, picture.height + 2 * kRim, {}};
  result.rgba.resize(static_cast<size_t>(result.width) * result.height * kChannels);
  uint8_t* to = result.rgba.data();
  for (int y = 0; y < result.height; ++y) {
    const std::ptrdiff_t row = std::clamp(y - kRim, 0, picture.height - 1);
    for (int x = 0; x < result.width; ++x, to += kChannels) {
      const uint8_t* from =
          &picture.rgba[(row * picture.width + std::clamp(x - kRim, 0, picture.width - 1)) * kChannels];
      // Filtering blends neighbouring pixels, and multiplied colours keep the hidden colour of
      // clear pixels out of the blend. A channel of 200 at alpha 128 becomes 100.
      for (int channel = 0; channel < 3; ++channel) to[channel] = static_cast<uint8_t>(from[channel] * from[3] / 255);
      to[3] = from[3];
    }
  }
  return result;
}

}  // namespace

Atlas::Atlas(Upload upload) : upload_(std::move(upload)) { Clear(); }

Patch Atlas::Find(const Sprite& sprite, float scale) {
  // The cap comes before the lookup, so all scales too large for a page share one entry.
  scale = std::min(scale, kLargestPicture / std::max(sprite.size().x, sprite.size().y));
  const auto [entry, is_new] = sprites_.try_emplace({&sprite, scale});
  if (is_new) {
    Texture picture{1, 1, {0, 0, 0, 0}};
    // If rasterising fails, the single clear pixel stays and is cached like any picture, so the
    // sprite is not tried again until the atlas is cleared.
    Guard([&] { picture = sprite.Rasterise(scale); });
    entry->second = Add(picture);
  }
  return entry->second;
}

// The reference points into a map, whose entries do not move when others are added, so it holds
// until Clear.
const Atlas::Glyph& Atlas::Find(const GlyphLook& look) {
  // Sizes within the same quarter of a pixel share a glyph: 20 and 20.1 both give 80. The first
  // one asked for decides the pixels.
  const auto steps = [](float pixels) { return RoundToInt(pixels * kGlyphStepsPerPixel); };
  const auto [entry, is_new] = glyphs_.try_emplace({look.code, look.bold, steps(look.size), steps(look.outline)});
  if (!is_new) return entry->second;

  // A size of 1000 with an outline of 12 spans 1024, so it is rasterised at half size. Dividing
  // the box by the same 0.5 below brings it back to the size asked for.
  const float reduction = std::min(1.0f, kLargestGlyph / (look.size + 2 * look.outline));
  const GlyphImage image = Font::Get(look.bold).Rasterise(look.code, look.size * reduction, look.outline * reduction);
  // A glyph without pixels keeps its default, empty box, which is cached too and draws nothing.
  if (!image.pixels.rgba.empty()) {
    entry->second = {Add(image.pixels),
                     {Vec2(image.left, image.top - image.pixels.height) / reduction,
                      Vec2(image.left + image.pixels.width, image.top) / reduction}};
  }
  return entry->second;
}

Patch Atlas::White(int page) {
  const Vec2 middle(kWhiteSide / 2.0f / kPageSide);
  return {page, {middle, middle}};
}

void Atlas::Trim() {
  // Clearing reuses pages from 0, so patches handed out before it no longer match their pixels.
  if (Count(page_heights_) > kMostPages) Clear();
}

void Atlas::Clear() {
  shelves_.clear();
  page_heights_.clear();
  sprites_.clear();
  glyphs_.clear();
  AddPage();
}

void Atlas::AddPage() {
  constexpr int kWhiteBytes = kWhiteSide * kWhiteSide * kChannels;
  // The count is the new page's index only until the push below. Starting the height at the white
  // spot's side keeps shelves off those rows.
  upload_(Count(page_heights_), 0, 0, {kWhiteSide, kWhiteSide, std::vector<uint8_t>(kWhiteBytes, 255)});
  page_heights_.push_back(kWhiteSide);
}

Atlas::Shelf& Atlas::ShelfFor(int width, int height) {
  for (Shelf& shelf : shelves_) {
    // A picture 20 high accepts shelves from 20 to 38, so that low pictures do not waste tall
    // shelves.
    const bool snug = shelf.height >= height && shelf.height <= height * 3 / 2 + kShelfStep;
    if (snug && shelf.used + width <= kPageSide) return shelf;
  }
  if (page_heights_.back() + height > kPageSide) AddPage();
  const int y = page_heights_.back();
  page_heights_.back() = std::min(kPageSide, y + (height + kShelfStep - 1) / kShelfStep * kShelfStep);
  return shelves_.emplace_back(Shelf{Count(page_heights_) - 1, y, page_heights_.back() - y, 0});
}

Patch Atlas::Add(const Texture& picture) {
  const Texture pixels = PremultipliedWithRim(picture);
  Shelf& shelf = ShelfFor(pixels.width, pixels.height);
  const int x = std::exchange(shelf.used, shelf.used + pixels.width);
  upload_(shelf.page, x, shelf.y, pixels);

  const Vec2 top_left(x + kRim, shelf.y + kRim);
  const float side = kPageSide;
  // Rows count downwards in a page, so the bottom left corner has the larger second coordinate. A
  // 10 by 20 picture at x 0, y 4 runs from (1, 25) to (11, 5), rim left out, before the division.
  return {shelf.page, {(top_left + Vec2(0, picture.height)) / side, (top_left + Vec2(picture.width, 0)) / side}};
}

}  // namespace engine

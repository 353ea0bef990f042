/*
 * Reads sprites from SVG and PNG bytes and makes pixels from them on demand. The constructor takes
 * size and border straight from the bytes and refuses unusable ones, so Rasterise can rely on a
 * size within the limits. Named sprites go through Keep, which holds them for both Sprites::Find
 * and ReadField.
 */
#include "engine/ui/sprite.h"

#include <SDL_image.h>

#include <map>
#include <memory>

#include "engine/core/json.h"
#include "engine/core/numbers.h"
#include "engine/core/strings.h"

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr float kLargestSide = Texture::kLargestSide;

bool IsPng(std::string_view bytes) { return bytes.starts_with("\x89PNG"); }

// A PNG's width and height follow the 8 signature bytes and the first chunk's length and type, 4
// bytes each. They are big-endian: 0, 0, 1, 44 gives 256 + 44 = 300. A file too short for them
// makes at() throw.
Vec2 PngSize(std::string_view bytes) {
  constexpr size_t kWidthAt = 16;
  constexpr size_t kHeightAt = 20;
  const auto number = [&](size_t at) {
    float value = 0;
    for (size_t i = 0; i < 4; ++i) value = value * 256 + static_cast<float>(static_cast<uint8_t>(bytes.at(at + i)));
    return value;
  };
  return {number(kWidthAt), number(kHeightAt)};
}

// The numbers of the first attribute of that name.
std::vector<float> AttributeNumbers(std::string_view text, std::string_view name) {
  std::vector<float> numbers;
  const size_t at = text.find(fmt::format("{}=", name));
  if (at == std::string_view::npos) return numbers;
  const std::string_view quoted = text.substr(at + name.size() + 1);
  // The value ends at the same kind of quote that opened it, single or double. From width="24px"
  // this takes 24px, and the next line drops the unit.
  const std::string_view value = quoted.substr(1, quoted.find(quoted.at(0), 1) - 1);
  for (const std::string& word : Split(ReplaceAll(ReplaceAll(value, "px", ""), ",", " "), " ")) {
    if (const auto number = TryParseFloat(word)) numbers.push_back(*number);
  }
  return numbers;
}

Vec2 SvgSize(std::string_view text) {
  const size_t start = text.find("<svg");
  if (start == std::string_view::npos) Fail("it is neither SVG nor PNG");
  // Only the opening tag is searched, so sizes of inner shapes do not count. Line breaks become
  // spaces because the names below start with one, which keeps " width" from matching
  // stroke-width.
  const std::string tag = ReplaceAll(text.substr(start, text.find('>', start) - start), "\n", " ");
  const auto width = AttributeNumbers(tag, " width");
  const auto height = AttributeNumbers(tag, " height");
  if (!width.empty() && !height.empty()) return {width[0], height[0]};
  const auto view = AttributeNumbers(tag, " viewBox");
  // A viewBox of "0 0 24 16" gives 24 by 16. With no size at all the result is 0, which the
  // constructor refuses.
  return view.size() == 4 ? Vec2(view[2], view[3]) : Vec2(0);
}

// Searches all the bytes, not just the opening tag. One number serves all four sides, and no
// attribute means no frame.
Insets ReadBorder(std::string_view bytes) {
  const auto numbers = AttributeNumbers(bytes, "data-slice");
  if (numbers.empty()) return {};
  if (numbers.size() == 1) return {numbers[0], numbers[0], numbers[0], numbers[0]};
  if (numbers.size() != 4) Fail("data-slice takes one number or four");
  return {numbers[0], numbers[1], numbers[2], numbers[3]};
}

// Null passes through, so a failed load is reported once, in Rasterise. The surface handed in is
// freed on return.
Surface ToRgba(Surface surface) {
  return {surface ? SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr, SDL_FreeSurface};
}

// Stretching reads only four pixels for each that it writes, so a large picture is brought down by halves.
Surface Resize(Surface surface, int width, int height) {
  // A width of 1000 goes to 100 by way of 500, 250 and 125. Enlarging takes one step, since the
  // target is then the larger value. A failed allocation ends the loop with null.
  while (surface && (surface->w != width || surface->h != height)) {
    Surface next(SDL_CreateRGBSurfaceWithFormat(0, std::max(width, surface->w / 2), std::max(height, surface->h / 2),
                                                32, SDL_PIXELFORMAT_RGBA32),
                 SDL_FreeSurface);
    if (next) SDL_SoftStretchLinear(surface.get(), nullptr, next.get(), nullptr);
    surface = std::move(next);
  }
  return surface;
}

}  // namespace

Asset<Sprite> Sprite::Decode(const AssetFile& file) { return std::make_shared<Sprite>(file); }

// The members are set in the order of their declaration, so file_ already holds the bytes when the
// size and border are read from it.
Sprite::Sprite(AssetFile file)
    : file_(std::move(file)),
      size_(IsPng(file_.bytes) ? PngSize(file_.bytes) : SvgSize(file_.bytes)),
      border_(ReadBorder(file_.bytes)) {
  // NaN fails both comparisons and is refused too.
  const auto usable = [](float side) { return side >= 1 && side <= kLargestSide; };
  if (!usable(size_.x) || !usable(size_.y)) Fail("its width and height must be from 1 to {}", kLargestSide);
  if (border_.Total().x > size_.x || border_.Total().y > size_.y) Fail("data-slice is larger than the picture");
}

Texture Sprite::Rasterise(float scale) const {
  // At least one pixel, however small the scale.
  const int width = std::max(1, RoundToInt(size_.x * scale));
  const int height = std::max(1, RoundToInt(size_.y * scale));
  // SDL reads the bytes in place without copying them, so file_ must outlive the source, as it
  // does here.
  const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> source(
      SDL_RWFromConstMem(file_.bytes.data(), Count(file_.bytes)), SDL_RWclose);
  // A PNG is decoded at its own size and then resized, while an SVG is drawn at the wanted size
  // directly. Both end as RGBA32, the four bytes a pixel that the copy below counts on.
  const Surface surface = IsPng(file_.bytes)
                              ? Resize(ToRgba({IMG_LoadPNG_RW(source.get()), SDL_FreeSurface}), width, height)
                              : ToRgba({IMG_LoadSizedSVG_RW(source.get(), width, height), SDL_FreeSurface});
  if (!surface) Fail("{}: {}", file_.name, SDL_GetError());

  // Rounding can give a vector picture one more row or column, which is all but empty.
  Texture texture{std::min(surface->w, width), std::min(surface->h, height), {}};
  const std::ptrdiff_t row_bytes = std::ptrdiff_t{4} * texture.width;
  // Copied row by row, because a surface's pitch may be longer than its pixels. This also drops
  // the extra row or column.
  for (std::ptrdiff_t y = 0; y < texture.height; ++y) {
    const uint8_t* row = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch;
    texture.rgba.insert(texture.rgba.end(), row, row + row_bytes);
  }
  return texture;
}

namespace {

// Entries are never erased, so the plain pointers stay valid. A null result is not kept, and the
// next call for that name loads again.
const Sprite* Keep(std::string_view name, Asset<Sprite> (*load)(std::string_view)) {
  static std::map<std::string, Asset<Sprite>, std::less<>> kept;
  if (const auto found = kept.find(name); found != kept.end()) return found->second.get();
  Asset<Sprite> sprite = load(name);
  return sprite ? kept.emplace(name, std::move(sprite)).first->second.get() : nullptr;
}

}  // namespace

const Sprite* Sprites::Find(std::string_view name) { return Keep(name, &Assets::Load<Sprite>); }

void ReadField(const Json& json, const Sprite*& sprite, const FieldContext& /*context*/) {
  sprite = json.String().empty() ? nullptr : Keep(json.String(), &Assets::Require<Sprite>);
}

}  // namespace engine

#include "engine/render/texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/core/files.h"

namespace engine {
namespace {

constexpr size_t kChannels = 4;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface Own(SDL_Surface* surface) {
  if (!surface) Fail("{}", SDL_GetError());
  return {surface, &SDL_FreeSurface};
}

}  // namespace

Asset<Texture> Texture::Decode(const AssetFile& file) { return std::make_shared<Texture>(DecodePng(file.bytes)); }

// A decoder takes whatever size a file claims, so the claim is read first: the signature, then the header chunk, which
// must come first and opens with the width and the height.
glm::ivec2 Texture::ReadPngSize(std::string_view bytes) {
  constexpr std::string_view kSignature("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
  constexpr size_t kWidthAt = 16;
  constexpr size_t kHeightAt = 20;
  if (bytes.size() < kHeightAt + 4 || !bytes.starts_with(kSignature)) Fail("it is not a PNG file");
  const auto side = [&](size_t at) {
    uint32_t value = 0;
    for (size_t i = 0; i < 4; ++i) value = (value << 8) | static_cast<uint8_t>(bytes[at + i]);
    return value;
  };
  const auto usable = [](uint32_t length) { return length >= 1 && length <= kLargestSide; };
  if (!usable(side(kWidthAt)) || !usable(side(kHeightAt))) {
    Fail("it is {} x {}, and each side must be from 1 to {}", side(kWidthAt), side(kHeightAt), kLargestSide);
  }
  return {side(kWidthAt), side(kHeightAt)};
}

Texture Texture::DecodePng(std::string_view bytes) {
  ReadPngSize(bytes);
  const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> source(SDL_RWFromConstMem(bytes.data(), Count(bytes)),
                                                                  &SDL_RWclose);
  // The picture is held at most twice over: the decoded surface goes once it is converted. The pixels take all their
  // room at once, rather than being moved each time that they outgrow it.
  Surface read = Own(IMG_LoadPNG_RW(source.get()));
  const Surface surface = Own(SDL_ConvertSurfaceFormat(read.get(), SDL_PIXELFORMAT_RGBA32, 0));
  read.reset();
  Texture texture{surface->w, surface->h, {}};
  texture.rgba.reserve(kChannels * surface->w * surface->h);
  const auto* row = static_cast<const uint8_t*>(surface->pixels);
  for (int y = 0; y < surface->h; ++y, row += surface->pitch) {
    texture.rgba.insert(texture.rgba.end(), row, row + kChannels * surface->w);
  }
  return texture;
}

Color Texture::Pixel(int x, int y) const {
  const size_t at = kChannels * (static_cast<size_t>(y) * width + x);
  return Color::FromBytes(rgba.at(at), rgba.at(at + 1), rgba.at(at + 2), rgba.at(at + 3));
}

std::string Texture::EncodePng() const {
  if (rgba.size() != kChannels * width * height) Fail("a texture's pixels do not fit its size");
  const Surface surface =
      Own(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(rgba.data()), width, height, 32,
                                             static_cast<int>(kChannels) * width, SDL_PIXELFORMAT_RGBA32));
  constexpr size_t kRoomForHeaders = 4096;
  std::string bytes(2 * rgba.size() + kRoomForHeaders, '\0');
  const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> stream(SDL_RWFromMem(bytes.data(), Count(bytes)),
                                                                  &SDL_RWclose);
  if (IMG_SavePNG_RW(surface.get(), stream.get(), /*freedst=*/0) != 0) Fail("{}", SDL_GetError());
  bytes.resize(SDL_RWtell(stream.get()));
  return bytes;
}

void Texture::SavePng(const std::filesystem::path& path) const { WriteFileSafely(path, EncodePng()); }

}  // namespace engine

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

Asset<Texture> Texture::Decode(const AssetFile& file) {
  const Surface read = Own(IMG_Load_RW(SDL_RWFromConstMem(file.bytes.data(), Count(file.bytes)), /*freesrc=*/1));
  const Surface surface = Own(SDL_ConvertSurfaceFormat(read.get(), SDL_PIXELFORMAT_RGBA32, 0));
  auto texture = std::make_shared<Texture>(Texture{surface->w, surface->h, {}});
  const auto* row = static_cast<const uint8_t*>(surface->pixels);
  for (int y = 0; y < surface->h; ++y, row += surface->pitch) {
    texture->rgba.insert(texture->rgba.end(), row, row + kChannels * surface->w);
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

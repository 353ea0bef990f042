// Pixels in memory, and their PNG form.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/core/math.h"

namespace engine {

struct Texture {
  static constexpr std::string_view kKind = "textures";
  // The longest side of a picture that is read from a file.
  static constexpr int kLargestSide = 8192;

  // Only PNG, and its size is checked before a pixel is decoded.
  static Asset<Texture> Decode(const AssetFile& file);
  static Texture DecodePng(std::string_view bytes);
  // The width and height that a PNG's header claims, refused as DecodePng refuses them, with no pixel decoded.
  static glm::ivec2 ReadPngSize(std::string_view bytes);

  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;  // Four bytes a pixel, the top row first.

  Color Pixel(int x, int y) const;
  std::string EncodePng() const;
  // Throws when the file cannot be written.
  void SavePng(const std::filesystem::path& path) const;
};

}  // namespace engine

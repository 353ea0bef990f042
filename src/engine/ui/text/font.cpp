/*
 * Finds a system font through fontconfig and turns its characters into advances and white images
 * through FreeType. Font::Get builds a weight when it is first asked for, and the constructor
 * opens the matched file into a Face, which holds the FreeType library, the open font and the
 * advances measured so far. Advance works in unscaled font units, so its results hold for any
 * size, while Rasterise sets the size on the shared handle before each glyph it loads.
 */
#include "engine/ui/text/font.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>

#include <stdexcept>
#include <string>
#include <unordered_map>

#include FT_ADVANCES_H
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

namespace engine {
namespace {

// FreeType takes sizes and stroke radii in 64ths: 48 pixels are passed as 3072.
constexpr float kSubpixels = 64;

struct FontFile {
  std::string path;
  int index = 0;
};

FontFile FindFontFile(bool bold) {
  using Config = std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)>;
  using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;
  const std::string name = std::string("Noto Sans CJK SC:lang=zh-cn:") + (bold ? "bold" : "regular");
  const Config config(FcInitLoadConfigAndFonts(), FcConfigDestroy);
  const Pattern wanted(FcNameParse(reinterpret_cast<const FcChar8*>(name.c_str())), FcPatternDestroy);
  FcConfigSubstitute(config.get(), wanted.get(), FcMatchPattern);
  FcDefaultSubstitute(wanted.get());

  FcResult result = FcResultNoMatch;
  // Gives the closest font there is, so another family can come back when the wanted one is not
  // installed.
  const Pattern match(FcFontMatch(config.get(), wanted.get(), &result), FcPatternDestroy);
  FcChar8* path = nullptr;
  if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &path) != FcResultMatch) {
    throw std::runtime_error("No font found: install Noto Sans CJK");
  }
  // The path belongs to `match` and is freed with it, so it is copied here.
  FontFile file{reinterpret_cast<const char*>(path)};
  // A collection file holds several faces, and this tells which one matched; it stays 0 when the
  // pattern names none.
  FcPatternGetInteger(match.get(), FC_INDEX, 0, &file.index);
  return file;
}

// Replaces the glyph by its outer border, which covers the letter as well once it is filled.
// Without a stroker the glyph stays as it was.
void Thicken(FT_Library library, FT_Glyph& glyph, float pixels) {
  FT_Stroker stroker = nullptr;
  if (FT_Stroker_New(library, &stroker) != 0) return;
  FT_Stroker_Set(stroker, static_cast<FT_Fixed>(pixels * kSubpixels), FT_STROKER_LINECAP_ROUND,
                 FT_STROKER_LINEJOIN_ROUND, 0);
  FT_Glyph_StrokeBorder(&glyph, stroker, /*inside=*/0, /*destroy=*/1);
  FT_Stroker_Done(stroker);
}

GlyphImage ToImage(const FT_BitmapGlyphRec& glyph) {
  const FT_Bitmap& coverage = glyph.bitmap;
  GlyphImage image{{static_cast<int>(coverage.width), static_cast<int>(coverage.rows), {}}, glyph.left, glyph.top};
  for (std::ptrdiff_t y = 0; y < image.pixels.height; ++y) {
    for (std::ptrdiff_t x = 0; x < image.pixels.width; ++x) {
      // Coverage becomes the alpha. Rows are `pitch` bytes apart, which can be more than the
      // width.
      image.pixels.rgba.insert(image.pixels.rgba.end(), {255, 255, 255, coverage.buffer[y * coverage.pitch + x]});
    }
  }
  return image;
}

}  // namespace

struct Font::Face {
  std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> library{nullptr, FT_Done_FreeType};
  FT_Face handle = nullptr;  // Freed with the library.
  std::unordered_map<char32_t, float> advances;
};

// Each weight is a static of its own, so the bold file is not opened until bold is wanted. If the
// constructor throws, the next call tries again.
Font& Font::Get(bool bold) {
  if (bold) {
    static Font heavy(true);
    return heavy;
  }
  static Font regular(false);
  return regular;
}

Font::Font(bool bold) : face_(std::make_unique<Face>()) {
  const FontFile file = FindFontFile(bold);
  FT_Library library = nullptr;
  // Owned at once, so that the library is freed when the constructor throws below.
  if (FT_Init_FreeType(&library) == 0) face_->library.reset(library);
  if (!face_->library || FT_New_Face(library, file.path.c_str(), file.index, &face_->handle) != 0) {
    throw std::runtime_error("Cannot read the font " + file.path);
  }
}

// Stands here because Face is incomplete in the header, and unique_ptr needs the whole type to
// delete it.
Font::~Font() = default;

float Font::Advance(char32_t code) {
  const auto [entry, is_new] = face_->advances.try_emplace(code);
  if (is_new) {
    FT_Fixed units = 0;
    FT_Get_Advance(face_->handle, FT_Get_Char_Index(face_->handle, code), FT_LOAD_NO_SCALE, &units);
    // 500 units in a font of 1000 units per EM give 0.5.
    entry->second = static_cast<float>(units) / static_cast<float>(face_->handle->units_per_EM);
  }
  return entry->second;
}

GlyphImage Font::Rasterise(char32_t code, float pixel_size, float outline) {
  FT_Glyph glyph = nullptr;
  if (FT_Set_Char_Size(face_->handle, 0, static_cast<FT_F26Dot6>(pixel_size * kSubpixels), 0, 0) != 0 ||
      FT_Load_Char(face_->handle, code, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0 ||
      FT_Get_Glyph(face_->handle->glyph, &glyph) != 0) {
    return {};
  }
  // Has to come before the conversion below, since the stroker works on outlines and not on
  // bitmaps.
  if (outline > 0) Thicken(face_->library.get(), glyph, outline);
  GlyphImage image;
  // On success the outline is freed and `glyph` points to the bitmap; on failure it is still the
  // outline. Either way one glyph is left to free at the end.
  if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/1) == 0) {
    image = ToImage(*reinterpret_cast<FT_BitmapGlyph>(glyph));
  }
  FT_Done_Glyph(glyph);
  return image;
}

}  // namespace engine

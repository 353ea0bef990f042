// Pictures for the interface, from SVG or PNG files. Loading one reads only its size; pixels are made on demand.
#pragma once

#include <string>
#include <string_view>

#include "engine/assets/assets.h"
#include "engine/render/texture.h"
#include "engine/ui/box.h"

namespace engine {

class Json;
struct FieldContext;

class Sprite {
 public:
  static constexpr std::string_view kKind = "sprites";
  static Asset<Sprite> Decode(const AssetFile& file);

  explicit Sprite(AssetFile file);

  const std::string& name() const { return file_.key; }
  // The native size, in canvas units.
  Vec2 size() const { return size_; }
  // The nine-slice frame: the margins that keep their size when the sprite is stretched.
  const Insets& border() const { return border_; }
  bool Sliced() const { return border_.Total() != Vec2(0); }

  // At `scale` pixels a unit, with straight alpha. A broken picture is a fault.
  Texture Rasterise(float scale) const;

 private:
  AssetFile file_;
  Vec2 size_{0};
  Insets border_;
};

// A sprite that has been found stays for the whole run, so plain pointers to it are safe to keep.
class Sprites {
 public:
  // Null for an unknown name.
  static const Sprite* Find(std::string_view name);
};

// An authored sprite is its name; "" is none, and an unknown name is a fault.
void ReadField(const Json& json, const Sprite*& sprite, const FieldContext& context);

}  // namespace engine

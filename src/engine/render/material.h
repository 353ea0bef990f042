// How a surface is drawn: a shader's name and named values. docs/content.md lists those that the shaders read.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/core/math.h"

namespace engine {

class Sprite;
struct Texture;

namespace shader {
inline constexpr std::string_view kLit = "Lit";
inline constexpr std::string_view kVertexAnimation = "VertexAnimation";
inline constexpr std::string_view kParticle = "Particle";
inline constexpr std::string_view kParticleMask = "Particle Mask";

inline constexpr std::string_view kTint = "_TintColor";
inline constexpr std::string_view kMainTexture = "_MainTex";
inline constexpr std::string_view kArea = "_Area";
inline constexpr std::string_view kAnimationMap = "_AnimMap";
inline constexpr std::string_view kMinPosition = "_MinPos";
inline constexpr std::string_view kMaxPosition = "_MaxPos";
// The rows from kStart to kEnd loop at kDefaultSpeed times kSpeed rows a second, since Clock::Now() was kStartTime.
inline constexpr std::string_view kStart = "_Start";
inline constexpr std::string_view kEnd = "_End";
inline constexpr std::string_view kSpeed = "_Speed";
inline constexpr std::string_view kDefaultSpeed = "_DefaultSpeed";
inline constexpr std::string_view kStartTime = "_AnimStartTime";
}  // namespace shader

// A value that was never set reads as 0, white or null.
class ShaderValues {
 public:
  using Value = std::variant<float, Vec4, Color, const Sprite*, Asset<Texture>>;

  void Set(std::string_view name, Value value);
  template <class T>
  const T* Find(std::string_view name) const {
    const auto found = values_.find(name);
    return found == values_.end() ? nullptr : std::get_if<T>(&found->second);
  }
  template <class T>
  T Get(std::string_view name) const {
    const T* value = Find<T>(name);
    return value ? *value : T{};
  }
  // Calls `visit` with each name and its value, in the order of the names.
  template <class Visit>
  void ForEach(Visit&& visit) const {
    for (const auto& [name, value] : values_) visit(std::string_view(name), value);
  }

 private:
  std::map<std::string, Value, std::less<>> values_;
};

class Material : public ShaderValues {
 public:
  static constexpr std::string_view kKind = "materials";
  static Asset<Material> Decode(const AssetFile& file);

  static bool ShaderExists(std::string_view name);

  std::string shader{shader::kLit};
  Vec2 texture_offset{0};
};

}  // namespace engine

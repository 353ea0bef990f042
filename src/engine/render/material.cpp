/*
 * Reads a material from JSON, choosing each value's type by its name or else by its JSON form, and
 * stores the values by name for typed lookup.
 */
#include "engine/render/material.h"

#include "engine/render/texture.h"
#include "engine/scene/fields.h"
#include "engine/ui/sprite.h"

namespace engine {
namespace {

ShaderValues::Value ReadValue(std::string_view name, const Json& json) {
  if (name == shader::kAnimationMap) return ReadDocument<Asset<Texture>>(json);
  if (name == shader::kMainTexture) return ReadDocument<const Sprite*>(json);
  // The two texture names have been dealt with above, so a string under another name is read as a
  // colour.
  if (name == shader::kTint || json.IsString()) return ReadDocument<Color>(json);
  if (json.IsNumber()) return json.Float();
  // Three numbers are padded, [1, 2, 3] becoming (1, 2, 3, 0), so that positions can be looked up
  // as Vec4.
  return json.Size() == 3 ? Vec4(ReadDocument<Vec3>(json), 0) : ReadDocument<Vec4>(json);
}

}  // namespace

void ShaderValues::Set(std::string_view name, Value value) {
  if (const auto found = values_.find(name); found != values_.end()) {
    found->second = std::move(value);
  } else {
    values_.emplace(name, std::move(value));
  }
}

Asset<Material> Material::Decode(const AssetFile& file) {
  auto material = std::make_shared<Material>();
  for (const auto& [name, value] : Json::Parse(file.bytes).Members()) {
    if (name == "shader") {
      material->shader = value.String();
    } else if (name != "name") {
      material->Set(name, ReadValue(name, value));
    }
  }
  // Checked after the loop, since the shader may stand anywhere among the members.
  if (!ShaderExists(material->shader)) Fail("there is no shader \"{}\"", material->shader);
  return material;
}

bool Material::ShaderExists(std::string_view name) {
  return name == shader::kLit || name == shader::kVertexAnimation || name == shader::kParticle ||
         name == shader::kParticleMask;
}

}  // namespace engine

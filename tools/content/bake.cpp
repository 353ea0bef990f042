/*
 * Bakes the clips of each built enemy model into a texture, with a material that holds the bounds
 * of its positions and a table that tells which frames belong to which clip. The models are read
 * from the build's own assets, so they must have been emitted before. The three results go back
 * into the same build under keys made from the model's key.
 */
#include "content/bake.h"

#include "engine/render/material.h"
#include "engine/render/model_data.h"
#include "engine/render/texture.h"
#include "game/battle/enemies/animation/lumicast.h"

namespace content {
namespace {

using game::BakedData;

Json ToJson(const Vec3& v) { return std::vector<float>{v.x, v.y, v.z}; }

std::string EncodePng(const BakedData& baked) {
  Texture texture{.width = baked.vexelWidth, .height = baked.vexelHeight, .rgba = {}};
  texture.rgba.resize(baked.rawVexel.size() / 3 * 4, 255);
  // Three bytes a pixel become four. Byte 4, the green of pixel 1, lands at index 5, and every
  // fourth byte keeps the 255 from the resize, which is full opacity.
  for (size_t i = 0; i < baked.rawVexel.size(); ++i) texture.rgba[i / 3 * 4 + i % 3] = baked.rawVexel[i];
  return texture.EncodePng();
}

Json AnimationTable(const ModelData& model, const std::vector<BakedData>& results) {
  Json table = Json::Object();
  // The clips' frames are numbered in one run, in the order of the model's clips: lengths of 30
  // and 20 give frames 0 to 29 and 30 to 49.
  float row = 0;
  for (size_t i = 0; i < model.clips.size(); ++i) {
    const std::string& name = model.clips[i].name;
    const BakedData& baked = results.at(i);
    table.Set(name, Json::Object({{"Name", name},
                                  {"DefaultSpeed", baked.defaultSpeed},
                                  {"StartFrame", row},
                                  {"EndFrame", row + baked.animLen - 1}}));
    row += baked.animLen;
  }
  return table;
}

void Bake(Build& build, const BuiltAsset& source) {
  const auto model = ModelData::Decode({source.key, source.key + source.extension, source.bytes});
  game::Lumicast baker;
  baker.defaultAniSpeed = 1;  // The clips are authored at the speed at which they are to play.
  baker.SetAnimData(model);
  const std::vector<BakedData> results = baker.Bake();
  if (results.empty()) Fail("the model cannot be baked");

  const BakedData& combined = results.back();
  const Json material = Json::Object({{"shader", shader::kVertexAnimation},
                                      {std::string(shader::kAnimationMap), source.key},
                                      {std::string(shader::kMinPosition), ToJson(combined.minPos)},
                                      {std::string(shader::kMaxPosition), ToJson(combined.maxPos)}});
  build.Emit(Texture::kKind, source.key, ".png", EncodePng(combined));
  build.Emit(Material::kKind, source.key, ".json", material.Dump());
  build.Emit(TextAsset::kKind, source.key + "_ani", ".json", AnimationTable(*model, results).Dump());
}

}  // namespace

void BakeEnemies(Build& build) {
  // Gathered first, because Bake emits into the map that this loop walks. The pointers stay good,
  // as a std::map does not move its entries when it grows.
  std::vector<const BuiltAsset*> models;
  for (const auto& [name, asset] : build.assets()) {
    if (asset.kind == ModelData::kKind && asset.key.starts_with("enemy_")) models.push_back(&asset);
  }
  for (const BuiltAsset* model : models) build.Attempt(model->source, [&] { Bake(build, *model); });
}

}  // namespace content

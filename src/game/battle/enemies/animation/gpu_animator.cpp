/*
 * Reads a model's animations from JSON and passes the chosen one to the shader through the mesh
 * renderer's values. These are written once, when the animation changes, and not per frame.
 */
#include "game/battle/enemies/animation/gpu_animator.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/fields.h"

namespace game {

void GpuAnimation::Describe(Fields& fields) {
  fields("Name", Name);
  fields("DefaultSpeed", DefaultSpeed);
  fields("StartFrame", StartFrame);
  fields("EndFrame", EndFrame);
}

Asset<GpuAnimationTable> GpuAnimationTable::Decode(const AssetFile& file) {
  auto table = std::make_shared<GpuAnimationTable>();
  for (const auto& [name, entry] : Json::Parse(file.bytes).Members()) {
    table->animations.emplace_back(name, ReadDocument<GpuAnimation>(entry));
  }
  return table;
}

void GpuAnimator::Describe(Fields& fields) { fields("jsonAsset", jsonAsset); }

const GpuAnimation* GpuAnimator::Find(std::string_view name) const {
  if (!jsonAsset) return nullptr;
  // Names are matched against the JSON member's key, not the Name field inside it.
  for (const auto& [key, animation] : jsonAsset->animations) {
    if (key == name) return &animation;
  }
  return nullptr;
}

void GpuAnimator::PlayAni(std::string_view name, float speed) {
  const GpuAnimation* animation = Find(name);
  // Compared by address, which works because both pointers lead into the same loaded table.
  if (animation && animation != curAnimation) SetCurAni(*animation, speed);
}

void GpuAnimator::SetCurAni(const GpuAnimation& animation, float speed) {
  curAnimation = &animation;
  ShaderValues& block = node().Get<MeshRenderer>().block();
  block.Set(shader::kStart, animation.StartFrame);
  block.Set(shader::kEnd, animation.EndFrame);
  block.Set(shader::kSpeed, speed);
  // The shader gets the moment of the switch, so a new animation can count its time from there.
  block.Set(shader::kStartTime, Clock::Now());
  block.Set(shader::kDefaultSpeed, animation.DefaultSpeed);
}

}  // namespace game

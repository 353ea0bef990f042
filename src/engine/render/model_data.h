// A glTF model in the game's axes: its nodes, meshes, skins and clips.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/render/mesh.h"
#include "engine/scene/animation_clip.h"

namespace engine {

struct ModelData {
  static constexpr std::string_view kKind = "models";
  static Asset<ModelData> Decode(const AssetFile& file);

  struct Part {
    std::string name;
    int parent = -1;  // Always an earlier part.
    NodePose rest;
    std::shared_ptr<const Mesh> mesh;
    std::vector<int> joints;  // The parts that bend a skinned mesh, each with its matrix below.
    std::vector<Mat4> inverse_binds;
  };

  std::vector<Part> parts;
  std::vector<AnimationClip> clips;
  std::shared_ptr<const Mesh> merged;  // Every mesh in one, at rest.

  // -1 and null when there is none. Of two parts of one name, the first.
  int FindPart(std::string_view name) const;
  const AnimationClip* FindClip(std::string_view name) const;
  // The positions of the merged mesh's vertices at one moment of a clip.
  std::vector<Vec3> Pose(const AnimationClip& clip, float time) const;

 private:
  void Merge();
  void IndexParts();

  // The parts' places, by name and then by place: a template may draw each of thousands of parts of a model.
  std::vector<int> parts_by_name_;
};

}  // namespace engine

/*
 * Finds a model's parts and clips by name, and works out where its vertices lie at a moment of a
 * clip. IndexParts and Merge derive their results from the parts, so both must run again after
 * these change. Merge appends the meshes in the order of the parts and Pose gives positions in
 * that same order, which is why the two can be matched by index alone.
 */
#include "engine/render/model_data.h"

#include <numeric>

namespace engine {

int ModelData::FindPart(std::string_view name) const {
  // A model put together by hand, not read, has no index.
  if (parts_by_name_.size() != parts.size()) {
    const auto found = std::ranges::find(parts, name, &Part::name);
    return found == parts.end() ? -1 : static_cast<int>(found - parts.begin());
  }
  const auto name_of = [this](int part) -> std::string_view { return parts[part].name; };
  // The search gives the first name that is not less than the one wanted, which may be another
  // name or the end, hence the test that follows.
  const auto found = std::ranges::lower_bound(parts_by_name_, name, {}, name_of);
  return found != parts_by_name_.end() && name_of(*found) == name ? *found : -1;
}

void ModelData::IndexParts() {
  parts_by_name_.resize(parts.size());
  std::iota(parts_by_name_.begin(), parts_by_name_.end(), 0);
  // Stability keeps equal names in order of place: "b", "a", "b" sorts to 1, 0, 2, so a search for
  // "b" gives part 0.
  std::ranges::stable_sort(parts_by_name_, {}, [this](int part) -> std::string_view { return parts[part].name; });
}

const AnimationClip* ModelData::FindClip(std::string_view name) const {
  const auto found = std::ranges::find(clips, name, &AnimationClip::name);
  return found == clips.end() ? nullptr : &*found;
}

std::vector<Vec3> ModelData::Pose(const AnimationClip& clip, float time) const {
  std::vector<Mat4> placed;
  for (const Part& part : parts) {
    NodePose pose = part.rest;
    for (const AnimationTrack& track : clip.tracks) {
      if (track.target == part.name) track.Apply(time, 1, part.rest, pose);
    }
    // A parent comes before its children, so its matrix is already in `placed`.
    placed.push_back(part.parent < 0 ? pose.Matrix() : placed[part.parent] * pose.Matrix());
  }

  std::vector<Vec3> positions;
  for (size_t i = 0; i < parts.size(); ++i) {
    const Part& part = parts[i];
    if (!part.mesh) continue;
    std::vector<Mat4> joints;
    for (size_t k = 0; k < part.joints.size(); ++k) joints.push_back(placed[part.joints[k]] * part.inverse_binds[k]);
    // A mesh without joints moves whole, by its own part's matrix.
    if (joints.empty()) joints.push_back(placed[i]);
    const std::vector<Vec3> moved = part.mesh->Deform(joints);
    positions.insert(positions.end(), moved.begin(), moved.end());
  }
  return positions;
}

// The reading keeps the parts within a budget, and this copy of all their meshes within what they hold: it takes its
// room once, where growing as it went could hold twice that.
void ModelData::Merge() {
  auto all = std::make_shared<Mesh>();
  size_t vertices = 0;
  size_t indices = 0;
  for (const Part& part : parts) {
    if (!part.mesh) continue;
    vertices += part.mesh->vertices.size();
    indices += part.mesh->indices.size();
  }
  all->vertices.reserve(vertices);
  all->indices.reserve(indices);
  for (const Part& part : parts) {
    if (part.mesh) all->Append(*part.mesh);
  }
  // An empty clip has no tracks, so each part keeps its rest pose.
  const std::vector<Vec3> at_rest = Pose({}, 0);
  for (size_t i = 0; i < at_rest.size(); ++i) all->vertices[i].position = at_rest[i];
  all->FitBounds();
  merged = std::move(all);
}

}  // namespace engine

/*
 * Fits a bounding sphere around a mesh, joins meshes and moves vertices by their joints' matrices.
 */
#include "engine/render/mesh.h"

#include <algorithm>

namespace engine {

void Mesh::FitBounds() {
  if (vertices.empty()) return;
  Vec3 low = vertices.front().position;
  Vec3 high = low;
  for (const Vertex& vertex : vertices) {
    low = glm::min(low, vertex.position);
    high = glm::max(high, vertex.position);
  }
  centre = (low + high) / 2.0f;
  // The sphere reaches the box's corners: a box from (0, 0, 0) to (2, 2, 1) has its centre at (1,
  // 1, 0.5) and a radius of 1.5.
  radius = glm::distance(centre, high);
}

void Mesh::Append(const Mesh& other) {
  // Taken before the vertices grow: after 4 vertices, the other mesh's index 2 becomes 6. The
  // bounds are not fitted again here.
  const auto base = static_cast<uint32_t>(vertices.size());
  vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
  for (const uint32_t index : other.indices) indices.push_back(base + index);
  if (!texture) texture = other.texture;
}

std::vector<Vec3> Mesh::Deform(const std::vector<Mat4>& joints) const {
  static const Influence kRigid{{}, {1, 0, 0, 0}};
  std::vector<Vec3> positions(vertices.size(), Vec3(0));
  for (size_t i = 0; i < vertices.size(); ++i) {
    const Influence& influence = influences.empty() ? kRigid : influences[i];
    for (int k = 0; k < 4; ++k) {
      // Skipped before the lookup, since at() throws if an unused slot names a joint that is not
      // there.
      if (influence.weights[k] == 0) continue;
      positions[i] += Vec3(joints.at(influence.joints[k]) * Vec4(vertices[i].position, 1)) * influence.weights[k];
    }
  }
  return positions;
}

}  // namespace engine

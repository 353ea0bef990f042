// How much the reading of one model may make. Nodes may share a mesh and meshes an accessor, so a file of a few KB can
// ask for gigabytes; the budget counts what each part that draws a mesh will hold, from its accessors, before any of
// it is decoded.
#pragma once

#include <cstddef>
#include <map>

namespace tinygltf {
class Model;
}

namespace engine {

class ModelBudget {
 public:
  // About 28 times the vertices and 31 times the indices of the largest model that the game ships.
  static constexpr size_t kVertices = 1'048'576;
  static constexpr size_t kIndices = 2'097'152;

  // `file` is read as each mesh is first counted.
  explicit ModelBudget(const tinygltf::Model& file);

  // Counts one more part that draws the mesh, and throws once the parts counted hold more than the budget.
  void Count(int mesh);

 private:
  struct Size {
    size_t vertices = 0;
    size_t indices = 0;
  };
  Size Measure(int mesh) const;

  const tinygltf::Model& file_;
  std::map<int, Size> sizes_;  // Of each mesh that is measured.
  Size counted_;
};

}  // namespace engine

// Collects geometry, bones and sampled clips in the game's axes and encodes them as one binary glTF file.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "content/shapes.h"

namespace tinygltf {
class Model;
}

namespace content {

class GltfWriter {
 public:
  struct Bone {
    std::string name;
    int parent = -1;  // An earlier bone; only the first has none.
    Vec3 at{0};       // In the model's space.
  };
  // One bone's local pose at each of a clip's moments. A list is empty when the clip leaves that part alone.
  struct Motion {
    int bone = 0;
    std::vector<Vec3> positions;
    std::vector<Quat> rotations;
    std::vector<Vec3> scales;
  };

  GltfWriter();
  ~GltfWriter();

  // Comes first: the meshes added after it are skinned to it.
  void SetSkeleton(const std::vector<Bone>& bones);
  void AddMesh(const std::string& name, const Geometry& geometry);
  void AddClip(const std::string& name, bool loop, const std::vector<float>& times, const std::vector<Motion>& motions);
  std::string Encode();

 private:
  template <typename T>
  int AddAccessor(const std::vector<T>& values, int component, int type);

  std::unique_ptr<tinygltf::Model> file_;
};

}  // namespace content

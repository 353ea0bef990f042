// How much the reading of one model may make. Nodes may share a mesh or a skin, meshes an accessor and channels a
// sampler, so a file of a few KB can ask for gigabytes; the budget counts what each part and each track will hold, from
// what the file claims, before any of it is read.
#pragma once

#include <cstddef>
#include <map>
#include <string_view>

namespace tinygltf {
class Model;
struct AnimationSampler;
}  // namespace tinygltf

namespace engine {

class ModelBudget {
 public:
  // About 28 times the vertices and 31 times the indices of the largest model that the game ships.
  static constexpr size_t kVertices = 1'048'576;
  static constexpr size_t kIndices = 2'097'152;
  // Room for a rig of 128 joints worn by 128 parts, some 1,200 times the most that a model that the game ships holds,
  // since a model of its own may bring a whole rig; at a matrix each, about a megabyte.
  static constexpr size_t kJoints = 16'384;
  // As many keys as vertices: a key costs less than a vertex, and a clip of its own may move every joint of a rig in
  // every frame. About 1,200 times the most keys that the tracks of a shipped model hold in all.
  static constexpr size_t kKeys = 1'048'576;
  // A track holds the name of the part that it moves, so many channels would hold a long name many times. Some 100
  // times the longest name in a model that the game ships.
  static constexpr size_t kNameBytes = 1024;
  // Parts are read from the top down, a step deeper for each ancestor, and a chain of a few thousand would use up the
  // stack. Some 200 times the deepest part of a shipped model.
  static constexpr int kDepth = 1024;
  // The loader reads the file's lists and objects one within another on the stack, so that a file of a few KB could use
  // it up. Some 40 times the deepest nesting in a model that the game ships.
  static constexpr int kNesting = 256;
  // The loader holds some 200 bytes for each value of the text, the numbers of its extras among them, and no other
  // budget counts them. Some 550 times the values of the largest model that the game ships.
  static constexpr size_t kValues = 1'048'576;

  // Throws when the glTF text of `bytes`, or the text chunk of a binary file, nests lists and objects too deep or holds
  // too many values. The loader is left to refuse what is not glTF.
  static void CheckNesting(std::string_view bytes);
  // Throws when the buffers that the file names claim more bytes in all than the file holds, or when a binary file's
  // chunk of bytes reaches past the file's end. The loader copies each buffer before anything else is counted, and the
  // bytes of every sound buffer lie within the file. What the loader refuses of itself, text that does not parse or a
  // binary file whose chunks do not fit, is left to it. It parses the text whole, so CheckNesting comes first.
  static void CheckBuffers(std::string_view bytes);

  // `file` is read as each mesh is first counted, and as each skin and sampler is counted.
  explicit ModelBudget(const tinygltf::Model& file);

  // Each counts one more part that draws the mesh, part that the skin bends or track that reads the sampler's keys,
  // and throws once what is counted is more than the budget. A skinned part holds a matrix for each of its joints.
  void Count(int mesh);
  void CountSkin(int skin);
  void CountKeys(const tinygltf::AnimationSampler& sampler);
  // Throws when the node's part would lie `depth` parents down, past the deepest, or its name is too long.
  void CheckPart(int node, int depth) const;

 private:
  struct Size {
    size_t vertices = 0;
    size_t indices = 0;
  };
  Size Measure(int mesh) const;

  const tinygltf::Model& file_;
  std::map<int, Size> sizes_;  // Of each mesh that is measured.
  Size counted_;
  size_t joints_ = 0;
  size_t keys_ = 0;
};

}  // namespace engine

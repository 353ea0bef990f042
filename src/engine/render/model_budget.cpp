#include "engine/render/model_budget.h"

#include <tiny_gltf.h>

#include <algorithm>
#include <cstdint>

#include "engine/core/fault.h"

namespace engine {
namespace {

// A sum that stops just past `limit`, so that no count that a file claims can wrap it round. `total` is at most one
// past `limit`.
size_t AddUpTo(size_t total, size_t more, size_t limit) {
  return std::min(limit + 1, total + std::min(more, limit + 1));
}

// An accessor is read four numbers to a vector, so an element of a matrix makes four vertices, indices or keys.
size_t Vectors(const tinygltf::Accessor& accessor, size_t limit) {
  const size_t per_element = (std::max(tinygltf::GetNumComponentsInType(accessor.type), 1) + 3) / 4;
  return AddUpTo(0, accessor.count, limit) * per_element;
}

}  // namespace

ModelBudget::ModelBudget(const tinygltf::Model& file) : file_(file) {}

void ModelBudget::CheckNesting(std::string_view bytes) {
  // A binary file's header is followed by the length of its text chunk, the chunk's type, and the text.
  constexpr size_t kTextLengthAt = 12;
  constexpr size_t kTextAt = 20;
  std::string_view text = bytes;
  if (bytes.starts_with("glTF")) {
    uint32_t length = 0;
    for (size_t i = 0; i < 4 && kTextLengthAt + i < bytes.size(); ++i)
      length |= uint32_t{static_cast<uint8_t>(bytes[kTextLengthAt + i])} << (8 * i);
    text = bytes.substr(std::min(kTextAt, bytes.size()), length);
  }
  int depth = 0;
  bool quoted = false;
  for (size_t at = 0; at < text.size(); ++at) {
    const char c = text[at];
    if (quoted) {
      if (c == '\\') ++at;
      quoted = c != '"';
    } else if (c == '"') {
      quoted = true;
    } else if (c == '[' || c == '{') {
      if (++depth > kNesting) Fail("it nests more than {} lists and objects", kNesting);
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
}

void ModelBudget::Count(int mesh) {
  auto found = sizes_.find(mesh);
  if (found == sizes_.end()) found = sizes_.emplace(mesh, Measure(mesh)).first;
  counted_.vertices = AddUpTo(counted_.vertices, found->second.vertices, kVertices);
  counted_.indices = AddUpTo(counted_.indices, found->second.indices, kIndices);
  if (counted_.vertices > kVertices) Fail("its parts hold more than {} vertices in all", kVertices);
  if (counted_.indices > kIndices) Fail("its parts hold more than {} indices in all", kIndices);
}

void ModelBudget::CountSkin(int skin) {
  joints_ = AddUpTo(joints_, file_.skins.at(skin).joints.size(), kJoints);
  if (joints_ > kJoints) Fail("its skinned parts hold more than {} joints in all", kJoints);
}

// Each track reads all its sampler's values, so values that outnumber the keys would cost what no key count shows.
void ModelBudget::CountKeys(const tinygltf::AnimationSampler& sampler) {
  const tinygltf::Accessor& input = file_.accessors.at(sampler.input);
  const size_t values_per_key = sampler.interpolation == "CUBICSPLINE" ? 3 : 1;
  if (file_.accessors.at(sampler.output).count / values_per_key != input.count)
    Fail("a clip's values are not as many as its keys");
  keys_ = AddUpTo(keys_, Vectors(input, kKeys), kKeys);
  if (keys_ > kKeys) Fail("its clips hold more than {} keys in all", kKeys);
}

void ModelBudget::CheckPart(int node, int depth) const {
  if (depth > kDepth) Fail("its parts lie more than {} deep", kDepth);
  if (file_.nodes.at(node).name.size() > kNameBytes) Fail("a part's name is longer than {} bytes", kNameBytes);
}

// Each attribute is read whole, so one that is longer than the positions would cost what no budget counts.
ModelBudget::Size ModelBudget::Measure(int mesh) const {
  Size size;
  for (const tinygltf::Primitive& primitive : file_.meshes.at(mesh).primitives) {
    const auto found = primitive.attributes.find("POSITION");
    const tinygltf::Accessor* position =
        found == primitive.attributes.end() ? nullptr : &file_.accessors.at(found->second);
    const size_t elements = position ? position->count : 0;
    for (const auto& [name, accessor] : primitive.attributes) {
      if (file_.accessors.at(accessor).count != elements)
        Fail("a primitive's {} is not as long as its positions", name);
    }
    const size_t vertices = position ? Vectors(*position, kVertices) : 0;
    const size_t indices = primitive.indices < 0 ? vertices : Vectors(file_.accessors.at(primitive.indices), kIndices);
    size.vertices = AddUpTo(size.vertices, vertices, kVertices);
    size.indices = AddUpTo(size.indices, indices, kIndices);
  }
  return size;
}

}  // namespace engine

#include "engine/render/model_budget.h"

#include <tiny_gltf.h>

#include <algorithm>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/fault.h"
#include "engine/core/json_shape.h"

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

// A binary file begins with a header of three words, the file's length the third. Each chunk then begins with two, its
// length and its type: the text comes first, and a chunk of bytes may follow it.
constexpr size_t kLengthAt = 8;
constexpr size_t kTextLengthAt = 12;
constexpr size_t kTextTypeAt = 16;
constexpr size_t kTextAt = 20;
constexpr size_t kChunkHeader = 8;
constexpr uint32_t kTextType = 0x4E4F534A;   // "JSON"
constexpr uint32_t kBytesType = 0x004E4942;  // "BIN\0"

// A little-endian word, of whatever of it lies within `bytes`.
uint32_t Word(std::string_view bytes, size_t at) {
  uint32_t word = 0;
  for (size_t i = 0; i < 4 && at + i < bytes.size(); ++i)
    word |= uint32_t{static_cast<uint8_t>(bytes[at + i])} << (8 * i);
  return word;
}

struct Chunks {
  std::string_view text;
  uint64_t bytes_end = 0;  // Where the chunk of bytes ends, as its header claims; 0 without one.
};

// The chunks of a binary file that the loader goes on to read: the header and each chunk's length and type as it wants
// them. Nothing for a file that it refuses of itself, with its own message.
std::optional<Chunks> ReadChunks(std::string_view file) {
  const uint64_t length = Word(file, kLengthAt);
  const uint64_t text_length = Word(file, kTextLengthAt);
  const uint64_t text_end = kTextAt + text_length;
  if (file.size() < kTextAt || length > file.size() || text_length == 0 || text_end > length ||
      Word(file, kTextTypeAt) != kTextType)
    return std::nullopt;
  Chunks chunks{file.substr(kTextAt, text_length)};
  if (text_end == length) return chunks;
  // The loader wants at least one word of bytes, in whole words. Where it sees whether they fit in the file, it leaves
  // out the chunk's own header, so that they may reach past the end: that is refused below, by name.
  constexpr uint64_t kWord = 4;
  const uint64_t bytes_length = Word(file, text_end);
  if (text_end + kChunkHeader + kWord > length || bytes_length < kWord || bytes_length % kWord != 0 ||
      text_end + bytes_length > length || Word(file, text_end + kWord) != kBytesType)
    return std::nullopt;
  chunks.bytes_end = text_end + kChunkHeader + bytes_length;
  return chunks;
}

}  // namespace

ModelBudget::ModelBudget(const tinygltf::Model& file) : file_(file) {}

void ModelBudget::CheckNesting(std::string_view bytes) {
  std::string_view text = bytes;
  if (bytes.starts_with("glTF")) text = bytes.substr(std::min(kTextAt, bytes.size()), Word(bytes, kTextLengthAt));
  const JsonShape shape = ShapeOf(text);
  if (shape.nesting > kNesting) Fail("it nests more than {} lists and objects", kNesting);
  if (shape.values > kValues) Fail("its text holds more than {} values", kValues);
}

// A buffer without a file of its own is a copy of the binary file's chunk of bytes, which the format lets only the
// first buffer name, and a buffer of a data URI is decoded from the text. Any other names a file, and is refused.
void ModelBudget::CheckBuffers(std::string_view bytes) {
  std::string_view text = bytes;
  if (bytes.starts_with("glTF")) {
    const std::optional<Chunks> chunks = ReadChunks(bytes);
    if (!chunks) return;
    // The loader would copy the bytes past the file's end into a buffer.
    if (chunks->bytes_end > bytes.size()) Fail("its chunk of bytes reaches past the end of the file");
    text = chunks->text;
  }
  // Parsed as the loader parses it, so that a name given twice means what the loader takes it to mean.
  const nlohmann::json file = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
  if (!file.is_object()) return;
  const auto buffers = file.find("buffers");
  if (buffers == file.end() || !buffers->is_array()) return;
  size_t claimed = 0;
  for (const nlohmann::json& buffer : *buffers) {
    const auto length = buffer.find("byteLength");
    if (length == buffer.end() || !length->is_number_unsigned()) continue;
    claimed = AddUpTo(claimed, length->get<uint64_t>(), bytes.size());
    if (claimed > bytes.size()) Fail("its buffers hold more than the {} bytes of the file", bytes.size());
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

/*
 * Builds up a glTF model in memory and writes it out as binary. Every array of numbers goes
 * through AddAccessor, which appends it to one shared buffer and returns the index that meshes,
 * skins and clips refer to it by. Points and turns are mirrored in x on the way in, and triangles
 * are rewound to match. The skeleton has to be set before meshes and clips, since bone numbers are
 * used directly as node numbers.
 */
#include "content/gltf_writer.h"

#include <tiny_gltf.h>

#include <glm/gtc/color_space.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <sstream>

namespace content {
namespace {

constexpr int kFloat = TINYGLTF_COMPONENT_TYPE_FLOAT;
constexpr int kLitMaterial = 0;
constexpr int kGlowingMaterial = 1;
constexpr const char* kUnlit = "KHR_materials_unlit";

// The format's x axis points the other way from the game's.
Vec3 ToFile(const Vec3& point) { return {-point.x, point.y, point.z}; }
// A mirror in x keeps turns about x and reverses those about y and z: a quarter turn about y, (0,
// 0.707, 0, 0.707), becomes (0, -0.707, 0, 0.707).
Vec4 ToFile(const Quat& turn) { return {turn.x, -turn.y, -turn.z, turn.w}; }

// The element type follows from the overload of ToFile: points stay Vec3, and turns become Vec4 in
// the x, y, z, w order of the format.
template <typename T>
auto AllToFile(const std::vector<T>& values) {
  std::vector<decltype(ToFile(T()))> converted;
  converted.reserve(values.size());
  for (const T& value : values) converted.push_back(ToFile(value));
  return converted;
}

std::vector<double> Numbers(const Vec3& value) { return {value.x, value.y, value.z}; }

}  // namespace

GltfWriter::GltfWriter() : file_(std::make_unique<tinygltf::Model>()) {
  file_->buffers.resize(1);
  file_->scenes.resize(1);
  file_->defaultScene = 0;
  file_->materials.resize(2);
  // The format's default is 1, fully metallic, so it has to be cleared for both materials.
  for (tinygltf::Material& material : file_->materials) material.pbrMetallicRoughness.metallicFactor = 0;
  // The extension has no settings: an empty object switches it on, and its name must also be
  // listed in extensionsUsed.
  file_->materials[kGlowingMaterial].extensions[kUnlit] = tinygltf::Value(tinygltf::Value::Object());
  file_->extensionsUsed.emplace_back(kUnlit);
}

// Defined here because the header only declares tinygltf::Model, and the unique_ptr needs the
// whole type to delete it.
GltfWriter::~GltfWriter() = default;

template <typename T>
int GltfWriter::AddAccessor(const std::vector<T>& values, int component, int type) {
  std::vector<unsigned char>& bytes = file_->buffers[0].data;
  tinygltf::BufferView& view = file_->bufferViews.emplace_back();
  view.buffer = 0;
  // Taken before the bytes are appended, so it is where this array starts. The element types used
  // in this file have sizes that are multiples of 4, which keeps each start aligned as the format
  // demands.
  view.byteOffset = bytes.size();
  view.byteLength = values.size() * sizeof(T);
  const auto* first = reinterpret_cast<const unsigned char*>(values.data());
  bytes.insert(bytes.end(), first, first + view.byteLength);

  tinygltf::Accessor& accessor = file_->accessors.emplace_back();
  accessor.bufferView = static_cast<int>(file_->bufferViews.size()) - 1;
  accessor.componentType = component;
  accessor.type = type;
  accessor.count = values.size();
  // The new accessor is the last one, and callers rely on that when they set its bounds through
  // accessors.back().
  return static_cast<int>(file_->accessors.size()) - 1;
}

void GltfWriter::SetSkeleton(const std::vector<Bone>& bones) {
  tinygltf::Skin skin;
  std::vector<Mat4> inverse_binds;
  for (const Bone& bone : bones) {
    const int index = static_cast<int>(file_->nodes.size());
    tinygltf::Node& node = file_->nodes.emplace_back();
    node.name = bone.name;
    // A node's place is relative to its parent: a bone at height 1.5 under one at height 1 gets
    // 0.5. The parent must come earlier in the list, because its node is looked up just below.
    node.translation = Numbers(ToFile(bone.parent < 0 ? bone.at : bone.at - bones[bone.parent].at));
    (bone.parent < 0 ? file_->scenes[0].nodes : file_->nodes[bone.parent].children).push_back(index);
    skin.joints.push_back(index);
    // Bones have no turn or scale at rest, so the inverse of the bind pose is simply a move back
    // by the bone's place in the model.
    inverse_binds.push_back(glm::translate(Mat4(1), -ToFile(bone.at)));
  }
  skin.inverseBindMatrices = AddAccessor(inverse_binds, kFloat, TINYGLTF_TYPE_MAT4);
  file_->skins.push_back(skin);
}

void GltfWriter::AddMesh(const std::string& name, const Geometry& geometry) {
  std::vector<Vec3> positions;
  std::vector<Vec3> colors;
  std::vector<Vec2> uvs;
  std::vector<glm::u8vec4> joints;
  // The bounds start inside out, so that the first vertex sets both of them.
  Vec3 low(std::numeric_limits<float>::max());
  Vec3 high = -low;
  for (const Geometry::Vertex& vertex : geometry.vertices) {
    positions.push_back(ToFile(vertex.position));
    // Vertex colors are linear in glTF.
    colors.push_back(glm::convertSRGBToLinear(vertex.color));
    // Taken from the position in the game's axes. Adding the height to z makes the second
    // coordinate change up an upright face too, where z alone would stay constant.
    uvs.emplace_back(vertex.position.x, vertex.position.z + vertex.position.y);
    // Each vertex follows one bone in full: the other three joints are fillers, with a weight of 0
    // below.
    joints.emplace_back(vertex.joint, 0, 0, 0);
    low = glm::min(low, positions.back());
    high = glm::max(high, positions.back());
  }

  tinygltf::Primitive primitive;
  primitive.mode = TINYGLTF_MODE_TRIANGLES;
  primitive.attributes["POSITION"] = AddAccessor(positions, kFloat, TINYGLTF_TYPE_VEC3);
  // The format requires bounds for positions. They must be set before the next AddAccessor, which
  // changes what back() is.
  file_->accessors.back().minValues = Numbers(low);
  file_->accessors.back().maxValues = Numbers(high);
  primitive.attributes["COLOR_0"] = AddAccessor(colors, kFloat, TINYGLTF_TYPE_VEC3);
  primitive.attributes["TEXCOORD_0"] = AddAccessor(uvs, kFloat, TINYGLTF_TYPE_VEC2);
  const bool skinned = !file_->skins.empty();
  if (skinned) {
    const std::vector<Vec4> weights(joints.size(), {1, 0, 0, 0});
    primitive.attributes["JOINTS_0"] = AddAccessor(joints, TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE, TINYGLTF_TYPE_VEC4);
    primitive.attributes["WEIGHTS_0"] = AddAccessor(weights, kFloat, TINYGLTF_TYPE_VEC4);
  }

  tinygltf::Mesh& mesh = file_->meshes.emplace_back();
  for (const int material : {kLitMaterial, kGlowingMaterial}) {
    std::vector<uint32_t> indices = material == kLitMaterial ? geometry.lit : geometry.glowing;
    // A primitive without indices would draw the vertices in sequence, so an empty list gets no
    // primitive at all.
    if (indices.empty()) continue;
    // The reflection into the file's axes would otherwise turn every face inside out.
    for (size_t i = 0; i < indices.size(); i += 3) std::swap(indices[i + 1], indices[i + 2]);
    primitive.indices = AddAccessor(indices, TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT, TINYGLTF_TYPE_SCALAR);
    primitive.material = material;
    // Pushed as a copy, so both materials share the same vertex accessors and differ only in
    // indices and material.
    mesh.primitives.push_back(primitive);
  }

  file_->scenes[0].nodes.push_back(static_cast<int>(file_->nodes.size()));
  tinygltf::Node& node = file_->nodes.emplace_back();
  node.name = name;
  node.mesh = static_cast<int>(file_->meshes.size()) - 1;
  node.skin = skinned ? 0 : -1;
}

void GltfWriter::AddClip(const std::string& name, bool loop, const std::vector<float>& times,
                         const std::vector<Motion>& motions) {
  tinygltf::Animation clip;
  clip.name = name;
  clip.extras = tinygltf::Value(tinygltf::Value::Object{{"loop", tinygltf::Value(loop)}});
  const int input = AddAccessor(times, kFloat, TINYGLTF_TYPE_SCALAR);
  // The times must not be empty, as the first and last serve as bounds. They are also expected to
  // ascend.
  file_->accessors.back().minValues = {times.front()};
  file_->accessors.back().maxValues = {times.back()};
  const auto add = [&](int bone, const char* path, const auto& values, int type) {
    if (values.empty()) return;
    tinygltf::AnimationChannel& channel = clip.channels.emplace_back();
    // A channel and its sampler are added as a pair, so the sampler's index is the count before it
    // is added.
    channel.sampler = static_cast<int>(clip.samplers.size());
    channel.target_node = bone;
    channel.target_path = path;
    tinygltf::AnimationSampler& sampler = clip.samplers.emplace_back();
    sampler.input = input;
    sampler.output = AddAccessor(values, kFloat, type);
  };
  for (const Motion& motion : motions) {
    add(motion.bone, "translation", AllToFile(motion.positions), TINYGLTF_TYPE_VEC3);
    add(motion.bone, "rotation", AllToFile(motion.rotations), TINYGLTF_TYPE_VEC4);
    // Scales go in unconverted, because a mirror along an axis does not change the size along it.
    add(motion.bone, "scale", motion.scales, TINYGLTF_TYPE_VEC3);
  }
  file_->animations.push_back(clip);
}

std::string GltfWriter::Encode() {
  std::ostringstream bytes;
  tinygltf::TinyGLTF().WriteGltfSceneToStream(file_.get(), bytes, /*prettyPrint=*/false, /*writeBinary=*/true);
  return bytes.str();
}

}  // namespace content

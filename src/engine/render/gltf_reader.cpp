// Reads glTF into ModelData. The format's x axis points the other way from ours, so everything is reflected.
#include <tiny_gltf.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <glm/gtc/color_space.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <glm/gtx/matrix_decompose.hpp>
#include <map>
#include <numeric>
#include <stdexcept>

#include "engine/core/numbers.h"
#include "engine/render/model_budget.h"
#include "engine/render/model_data.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

const Vec4 kReflectPoint{-1, 1, 1, 1};
const Vec4 kReflectRotation{1, -1, -1, 1};

void Check(bool condition, const char* fault) {
  if (!condition) Fail("{}", fault);
}

Vec4 ToVector(const std::vector<double>& numbers, Vec4 value) {
  for (size_t i = 0; i < std::min<size_t>(numbers.size(), 4); ++i)
    value[static_cast<int>(i)] = static_cast<float>(numbers[i]);
  return value;
}

Mat4 Reflect(const Mat4& matrix) {
  Mat4 mirror(1);
  mirror[0][0] = -1;
  return mirror * matrix * mirror;
}

template <typename T>
float ReadNumber(const unsigned char* bytes, bool normalized) {
  T value;
  std::memcpy(&value, bytes, sizeof value);
  return static_cast<float>(value) / (normalized ? static_cast<float>(std::numeric_limits<T>::max()) : 1.0f);
}

float ReadNumber(const unsigned char* bytes, const tinygltf::Accessor& accessor) {
  switch (accessor.componentType) {
    case TINYGLTF_COMPONENT_TYPE_BYTE:
      return ReadNumber<int8_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
      return ReadNumber<uint8_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_SHORT:
      return ReadNumber<int16_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
      return ReadNumber<uint16_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
      return ReadNumber<uint32_t>(bytes, false);
    case TINYGLTF_COMPONENT_TYPE_FLOAT:
      return ReadNumber<float>(bytes, false);
    default:
      Fail("an accessor has an unknown number type");
  }
}

// The sRGB curve clamps, but lets NaN through: that is taken as 0.
uint8_t ColorByte(float value) { return static_cast<uint8_t>(std::clamp(Trunc(std::round(value * 255.0f)), 0, 255)); }

// Whatever type of number stored it, a joint is an index into the skin's list.
int JointIndex(float value, size_t joint_count) {
  Check(value >= 0 && value < static_cast<float>(joint_count) && value == std::floor(value),
        "a vertex names a joint that its skin does not have");
  return static_cast<int>(value);
}

NodePose ReadPose(const tinygltf::Node& node) {
  NodePose pose;
  if (node.matrix.size() == 16) {
    Vec3 skew;
    Vec4 perspective;
    glm::decompose(Reflect(Mat4(glm::make_mat4(node.matrix.data()))), pose.scale, pose.rotation, pose.position, skew,
                   perspective);
    return pose;
  }
  const Vec4 turn = ToVector(node.rotation, {0, 0, 0, 1}) * kReflectRotation;
  pose.position = ToVector(node.translation, Vec4(0)) * kReflectPoint;
  pose.rotation = Quat(turn.w, turn.x, turn.y, turn.z);
  pose.scale = ToVector(node.scale, Vec4(1));
  return pose;
}

// All the pictures of one model together may hold as many pixels as one texture file of the largest size.
constexpr int64_t kModelPixels = int64_t{Texture::kLargestSide} * Texture::kLargestSide;

// What the pictures of a model are read with: the model as far as the loader has read it, and their pixels so far.
struct Pictures {
  const tinygltf::Model& file;
  int64_t pixels = 0;
};

// The loader hands over a picture's buffer view as it stands, even where the view reaches past its buffer.
std::string_view PictureBytes(const tinygltf::Image& image, const unsigned char* bytes, int size,
                              const tinygltf::Model& file) {
  if (image.bufferView >= 0) {
    const tinygltf::BufferView& view = file.bufferViews.at(image.bufferView);
    const size_t length = file.buffers.at(view.buffer).data.size();
    Check(view.byteOffset <= length && view.byteLength <= length - view.byteOffset,
          "it lies past the end of its buffer");
  }
  return {reinterpret_cast<const char*>(bytes), static_cast<size_t>(size)};
}

// A picture inside a model comes from where texture files come from, and is read as they are. This first read takes
// only the size from each header, so that a model past its budget costs no decoding. Images that share their bytes are
// still decoded one by one, so each image counts.
bool CountPicture(tinygltf::Image* image, int /*index*/, std::string* error, std::string* /*warning*/, int /*width*/,
                  int /*height*/, const unsigned char* bytes, int size, void* user) {
  try {
    Pictures& pictures = *static_cast<Pictures*>(user);
    const glm::ivec2 sides = Texture::ReadPngSize(PictureBytes(*image, bytes, size, pictures.file));
    pictures.pixels += int64_t{sides.x} * sides.y;
    if (pictures.pixels <= kModelPixels) return true;
    *error += fmt::format("its pictures hold more than {} pixels in all\n", kModelPixels);
  } catch (const Fault& fault) {
    *error += fmt::format("a picture inside: {}\n", fault.what());
  }
  return false;
}

bool ReadPicture(tinygltf::Image* image, int /*index*/, std::string* error, std::string* /*warning*/, int /*width*/,
                 int /*height*/, const unsigned char* bytes, int size, void* user) {
  try {
    const Pictures& pictures = *static_cast<const Pictures*>(user);
    Texture picture = Texture::DecodePng(PictureBytes(*image, bytes, size, pictures.file));
    image->width = picture.width;
    image->height = picture.height;
    image->component = 4;
    image->bits = 8;
    image->pixel_type = TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE;
    image->image = std::move(picture.rgba);
    return true;
  } catch (const Fault& fault) {
    *error += fmt::format("a picture inside: {}\n", fault.what());
    return false;
  }
}

// A model comes whole from where the assets come from. A buffer or a picture that it names as a file is not looked up
// on this device, where the name could reach any file that the game may read, and change between the two reads. Every
// name is taken to be there, since looking would open it.
tinygltf::FsCallbacks NoFiles() {
  return {.FileExists = [](const std::string&, void*) { return true; },
          .ExpandFilePath = [](const std::string& path, void*) { return path; },
          .ReadWholeFile =
              [](std::vector<unsigned char>*, std::string* error, const std::string&, void*) {
                *error = "a model reads no file outside itself";
                return false;
              },
          .WriteWholeFile = [](std::string*, const std::string&, const std::vector<unsigned char>&,
                               void*) { return false; },
          .user_data = nullptr};
}

class Reader {
 public:
  explicit Reader(std::string_view bytes) {
    ModelBudget::CheckNesting(bytes);
    ModelBudget::CheckBuffers(bytes);
    Load(bytes, &CountPicture);
    // Only a model with pictures, all of which fit, is read a second time to decode them.
    if (!file_.images.empty()) Load(bytes, &ReadPicture);
    part_of_node_.assign(file_.nodes.size(), -1);
  }

  ModelData Read() {
    Check(!file_.scenes.empty(), "it has no scene");
    for (const int node : file_.scenes.at(std::max(file_.defaultScene, 0)).nodes) AddPart(node, -1, 1);
    for (size_t node = 0; node < file_.nodes.size(); ++node) {
      if (part_of_node_[node] >= 0) AddSkin(file_.nodes[node].skin, model_.parts[part_of_node_[node]]);
    }
    for (const tinygltf::Animation& animation : file_.animations) model_.clips.push_back(ReadClip(animation));
    return std::move(model_);
  }

 private:
  void Load(std::string_view bytes, tinygltf::LoadImageDataFunction read_picture) {
    // An earlier read's buffers go first. The loader fills the model as it goes: its buffers come before its pictures.
    file_ = {};
    Pictures pictures{file_};
    tinygltf::TinyGLTF loader;
    loader.SetImageLoader(read_picture, &pictures);
    loader.SetFsCallbacks(NoFiles());
    std::string error;
    std::string warning;
    const auto size = static_cast<unsigned>(bytes.size());
    const bool read = bytes.starts_with("glTF")
                          ? loader.LoadBinaryFromMemory(&file_, &error, &warning,
                                                        reinterpret_cast<const unsigned char*>(bytes.data()), size)
                          : loader.LoadASCIIFromString(&file_, &error, &warning, bytes.data(), size, "");
    if (!read) Fail("{}", error.substr(0, error.find('\n')));
  }

  // An accessor's elements, or its first `most`, four numbers to a vector; a matrix is its four columns.
  std::vector<Vec4> ReadVectors(int index, size_t most = SIZE_MAX) const {
    const tinygltf::Accessor& accessor = file_.accessors.at(index);
    Check(!accessor.sparse.isSparse, "a sparse accessor is not read");
    const tinygltf::BufferView& view = file_.bufferViews.at(accessor.bufferView);
    const std::vector<unsigned char>& bytes = file_.buffers.at(view.buffer).data;
    const int numbers = tinygltf::GetNumComponentsInType(accessor.type);
    const int number_size = tinygltf::GetComponentSizeInBytes(accessor.componentType);
    const int stride = accessor.ByteStride(view);
    Check(numbers > 0 && number_size > 0 && stride > 0, "an accessor has no layout");
    Check(std::max({accessor.count, accessor.byteOffset, view.byteOffset}) <= bytes.size(),
          "an accessor is larger than its buffer");

    std::vector<Vec4> vectors;
    for (size_t element = 0; element < std::min(accessor.count, most); ++element) {
      size_t at = view.byteOffset + accessor.byteOffset + element * stride;
      for (int i = 0; i < numbers; ++i, at += number_size) {
        Check(at + number_size <= bytes.size(), "an accessor reads past its buffer");
        if (i % 4 == 0) vectors.emplace_back(0);
        vectors.back()[i % 4] = ReadNumber(&bytes[at], accessor);
      }
    }
    return vectors;
  }

  std::vector<Vec4> ReadAttribute(const tinygltf::Primitive& primitive, const char* name) const {
    const auto found = primitive.attributes.find(name);
    return found == primitive.attributes.end() ? std::vector<Vec4>() : ReadVectors(found->second);
  }

  std::vector<uint32_t> ReadIndices(const tinygltf::Primitive& primitive, size_t vertex_count) const {
    std::vector<uint32_t> indices;
    if (primitive.indices < 0) {
      indices.resize(vertex_count);
      std::iota(indices.begin(), indices.end(), 0);
    } else {
      for (const Vec4& index : ReadVectors(primitive.indices)) indices.push_back(Trunc(index.x));
    }
    return indices;
  }

  // Every texture that reads one image draws the same pixels, which are taken from the image as they are first read.
  std::shared_ptr<const Texture> ReadTexture(int index) {
    if (index < 0) return nullptr;
    const int source = file_.textures.at(index).source;
    std::shared_ptr<const Texture>& texture = textures_[source];
    if (texture) return texture;
    tinygltf::Image& image = file_.images.at(source);
    Check(image.component == 4 && image.bits == 8, "a texture is not an embedded 8-bit image");
    texture = std::make_shared<Texture>(Texture{image.width, image.height, std::move(image.image)});
    return texture;
  }

  // `skin` is the node's, if it has one.
  void AddPrimitive(const tinygltf::Primitive& primitive, const tinygltf::Skin* skin, Mesh& mesh) {
    // Taken where it lies: each primitive that draws a material would otherwise copy all of it, with its extras.
    static const tinygltf::Material kPlain;
    const tinygltf::Material& material = primitive.material < 0 ? kPlain : file_.materials.at(primitive.material);
    const Vec3 base_color = ToVector(material.pbrMetallicRoughness.baseColorFactor, Vec4(1));
    const uint8_t glow = material.extensions.contains("KHR_materials_unlit") ? 255 : 0;
    if (!mesh.texture) mesh.texture = ReadTexture(material.pbrMetallicRoughness.baseColorTexture.index);

    const std::vector<Vec4> positions = ReadAttribute(primitive, "POSITION");
    const std::vector<Vec4> colors = ReadAttribute(primitive, "COLOR_0");
    const std::vector<Vec4> uvs = ReadAttribute(primitive, "TEXCOORD_0");
    const std::vector<Vec4> joints = ReadAttribute(primitive, "JOINTS_0");
    const std::vector<Vec4> weights = ReadAttribute(primitive, "WEIGHTS_0");
    // Primitives may share one list of vertices, so only those in use are taken.
    std::vector<int> taken(positions.size(), -1);
    for (const uint32_t index : ReadIndices(primitive, positions.size())) {
      if (taken.at(index) < 0) {
        taken[index] = static_cast<int>(mesh.vertices.size());
        const Vec3 linear = colors.empty() ? base_color : base_color * Vec3(colors.at(index));
        const Vec3 color = glm::convertLinearToSRGB(linear);
        mesh.vertices.push_back({positions[index] * kReflectPoint,
                                 {ColorByte(color.r), ColorByte(color.g), ColorByte(color.b)},
                                 glow,
                                 uvs.empty() ? Vec2(0) : Vec2(uvs.at(index))});
        if (skin) {
          const Vec4 joint = joints.at(index);
          const size_t count = skin->joints.size();
          mesh.influences.push_back({{JointIndex(joint.x, count), JointIndex(joint.y, count),
                                      JointIndex(joint.z, count), JointIndex(joint.w, count)},
                                     weights.at(index)});
        }
      }
      mesh.indices.push_back(taken[index]);
    }
  }

  // A mesh is decoded once for each skin that bends it, and shared by every node that draws it with that skin.
  std::shared_ptr<const Mesh> ReadMesh(const tinygltf::Node& node) {
    if (node.mesh < 0) return nullptr;
    budget_.Count(node.mesh);
    std::shared_ptr<const Mesh>& read = meshes_[{node.mesh, node.skin}];
    if (read) return read;
    auto mesh = std::make_shared<Mesh>();
    const tinygltf::Skin* skin = node.skin < 0 ? nullptr : &file_.skins.at(node.skin);
    for (const tinygltf::Primitive& primitive : file_.meshes.at(node.mesh).primitives) {
      if (primitive.mode == TINYGLTF_MODE_TRIANGLES) AddPrimitive(primitive, skin, *mesh);
    }
    mesh->FitBounds();
    read = std::move(mesh);
    return read;
  }

  void AddPart(int index, int parent, int depth) {
    Check(part_of_node_.at(index) < 0, "a node has two parents");
    budget_.CheckPart(index, depth);
    const tinygltf::Node& node = file_.nodes[index];
    const int part = part_of_node_[index] = static_cast<int>(model_.parts.size());
    const std::string name = node.name.empty() ? "node" + std::to_string(index) : node.name;
    model_.parts.push_back({name, parent, ReadPose(node), ReadMesh(node), {}, {}});
    for (const int child : node.children) AddPart(child, part, depth + 1);
  }

  int PartOf(int node) const {
    Check(part_of_node_.at(node) >= 0, "a skin or clip names a node outside the scene");
    return part_of_node_[node];
  }

  void AddSkin(int index, ModelData::Part& part) {
    if (index < 0) return;
    budget_.CountSkin(index);
    const tinygltf::Skin& skin = file_.skins.at(index);
    for (const int joint : skin.joints) part.joints.push_back(PartOf(joint));
    part.inverse_binds.assign(part.joints.size(), Mat4(1));
    if (skin.inverseBindMatrices < 0) return;
    // The matrices may outnumber the joints, and the skin's every wearer reads them: only those of its joints are read.
    const std::vector<Vec4> columns = ReadVectors(skin.inverseBindMatrices, part.joints.size());
    for (size_t i = 0; i < part.joints.size(); ++i) {
      part.inverse_binds[i] =
          Reflect({columns.at(4 * i), columns.at(4 * i + 1), columns.at(4 * i + 2), columns.at(4 * i + 3)});
    }
  }

  AnimationTrack ReadTrack(const tinygltf::AnimationChannel& channel, const tinygltf::AnimationSampler& sampler) {
    budget_.CountKeys(sampler);
    AnimationTrack track;
    track.target = model_.parts[PartOf(channel.target_node)].name;
    if (sampler.interpolation == "STEP") track.curve = AnimationTrack::Curve::kStep;
    Vec4 reflect = kReflectPoint;
    if (channel.target_path == "rotation") {
      track.property = AnimationTrack::Property::kRotation;
      reflect = kReflectRotation;
    } else if (channel.target_path == "scale") {
      track.property = AnimationTrack::Property::kScale;
      reflect = Vec4(1);
    }
    // A spline stores each value between its two tangents, which are left out.
    const bool spline = sampler.interpolation == "CUBICSPLINE";
    const std::vector<Vec4> values = ReadVectors(sampler.output);
    for (const Vec4& time : ReadVectors(sampler.input)) {
      const size_t key = track.times.size();
      track.times.push_back(time.x);
      track.values.push_back(values.at(spline ? 3 * key + 1 : key) * reflect);
    }
    Check(!track.times.empty() && std::is_sorted(track.times.begin(), track.times.end()),
          "a clip's keys are out of order");
    return track;
  }

  AnimationClip ReadClip(const tinygltf::Animation& animation) {
    AnimationClip clip;
    clip.name = animation.name;
    clip.loop = !animation.extras.Has("loop") || animation.extras.Get("loop").Get<bool>();
    for (const tinygltf::AnimationChannel& channel : animation.channels) {
      if (channel.target_path == "weights") continue;
      clip.tracks.push_back(ReadTrack(channel, animation.samplers.at(channel.sampler)));
      clip.length = std::max(clip.length, clip.tracks.back().times.back());
    }
    return clip;
  }

  tinygltf::Model file_;
  ModelBudget budget_{file_};
  std::map<int, std::shared_ptr<const Texture>> textures_;             // By image.
  std::map<std::pair<int, int>, std::shared_ptr<const Mesh>> meshes_;  // By mesh and skin.
  std::vector<int> part_of_node_;
  ModelData model_;
};

}  // namespace

Asset<ModelData> ModelData::Decode(const AssetFile& file) {
  try {
    auto model = std::make_shared<ModelData>(Reader(file.bytes).Read());
    model->Merge();
    model->IndexParts();
    return model;
  } catch (const std::out_of_range&) {
    Fail("it refers to something that it does not have");
  }
}

}  // namespace engine

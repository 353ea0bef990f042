#include "engine/render/graphics.h"

#include <gmock/gmock.h>
#include <tiny_gltf.h>

#include <chrono>
#include <cstring>
#include <numeric>
#include <set>

#include "engine/core/cipher.h"
#include "engine/core/clock.h"
#include "engine/core/files.h"
#include "engine/core/numbers.h"
#include "engine/core/strings.h"
#include "engine/platform/engine.h"
#include "engine/platform/window.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model_data.h"
#include "engine/scene/particle_system.h"
#include "engine/scene/template.h"
#include "engine/scene/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "support/errors.h"

namespace engine {
namespace {

constexpr int kSide = 200;
// How many parts a mesh of 4096 vertices and 8192 indices can be drawn by within a model's budget; and how many a skin
// of 128 joints can bend, and tracks a sampler of 4096 keys can fill.
constexpr int kPartsInBudget = 256;
constexpr int kSkinJoints = 128;
constexpr int kSamplerKeys = 4096;
constexpr int kWearersInBudget = 128;
constexpr int kChannelsInBudget = 256;
// The joints that a model's skins may hold in all, beside as many nodes as a large template holds; and parts of a
// model that a template's renderers name.
constexpr int kJoints = 16'384;
constexpr int kNodes = 100'000;
// Parts of one skin below one node, which read their tree's names once for all of them.
constexpr int kWearers = 100;
constexpr int kParts = 100'000;
// Far longer than finding a skin's joints or a model's parts takes, and far shorter than a search for each.
constexpr auto kMoment = std::chrono::seconds(4);
// The longest name of a part, and how deep in its model it may lie.
constexpr size_t kLongestName = 1024;
constexpr int kDeepest = 1024;
// How many lists and objects a model's text may hold one inside another.
constexpr int kNesting = 256;
// How many values its text may hold.
constexpr size_t kValues = 1'048'576;
// The chunk of bytes of a binary model, which its buffers copy.
constexpr size_t kChunkBytes = 4096;
constexpr Color kBlack{0, 0, 0}, kWhite{1, 1, 1}, kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};

// A white plate that faces the camera. In the game's axes it reaches from x = 0 to 2, and from y = -1 to 1.
std::string PlateGltf() {
  const std::array<float, 18> corners{0, -1, 0, -2, -1, 0, -2, 1, 0, 0, -1, 0, -2, 1, 0, 0, 1, 0};
  return ReplaceAll(R"({"asset": {"version": "2.0"}, "scenes": [{"nodes": [0]}], "nodes": [{"mesh": 0}],
    "meshes": [{"primitives": [{"attributes": {"POSITION": 0}}]}],
    "accessors": [{"bufferView": 0, "componentType": 5126, "count": 6, "type": "VEC3"}],
    "bufferViews": [{"buffer": 0, "byteLength": 72}],
    "buffers": [{"byteLength": 72, "uri": "data:application/octet-stream;base64,BYTES"}]})",
                    "BYTES", EncodeBase64({reinterpret_cast<const char*>(corners.data()), sizeof corners}));
}

// The same plate with a colour at each corner: three floats a corner, as `colours` holds their bytes.
std::string PlateGltf(std::string_view colours) {
  std::string gltf = ReplaceAll(PlateGltf(), R"({"POSITION": 0})", R"({"POSITION": 0, "COLOR_0": 1})");
  gltf = ReplaceAll(gltf, R"("type": "VEC3"}])",
                    R"("type": "VEC3"}, {"bufferView": 1, "componentType": 5126, "count": 6, "type": "VEC3"}])");
  gltf = ReplaceAll(gltf, R"("byteLength": 72}])", R"("byteLength": 72}, {"buffer": 1, "byteLength": 72}])");
  return ReplaceAll(
      gltf, R"("}]})",
      R"("}, {"byteLength": 72, "uri": "data:application/octet-stream;base64,)" + EncodeBase64(colours) + R"("}]})");
}

// The same plate as the part "body", carried wholly by the part "bone", which each vertex names as `joint`.
template <class Joint = uint8_t>
std::string BentPlateGltf(Joint joint = 0) {
  struct Bytes {
    std::array<float, 18> corners{0, -1, 0, -2, -1, 0, -2, 1, 0, 0, -1, 0, -2, 1, 0, 0, 1, 0};
    std::array<Joint, 24> joints{};
    std::array<float, 24> weights{1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};
  } bytes;
  for (size_t i = 0; i < bytes.joints.size(); i += 4) bytes.joints[i] = joint;
  const size_t weights_at = sizeof bytes.corners + sizeof bytes.joints;
  static_assert(sizeof bytes == sizeof bytes.corners + sizeof bytes.joints + sizeof bytes.weights);
  return FillPlaces(
      R"({"asset": {"version": "2.0"}, "scenes": [{"nodes": [0, 1]}],
    "nodes": [{"name": "body", "mesh": 0, "skin": 0}, {"name": "bone"}], "skins": [{"joints": [1]}],
    "meshes": [{"primitives": [{"attributes": {"POSITION": 0, "JOINTS_0": 1, "WEIGHTS_0": 2}}]}],
    "accessors": [{"bufferView": 0, "componentType": 5126, "count": 6, "type": "VEC3"},
      {"bufferView": 1, "componentType": {0}, "count": 6, "type": "VEC4"},
      {"bufferView": 2, "componentType": 5126, "count": 6, "type": "VEC4"}],
    "bufferViews": [{"buffer": 0, "byteLength": 72}, {"buffer": 0, "byteOffset": 72, "byteLength": {1}},
      {"buffer": 0, "byteOffset": {2}, "byteLength": 96}],
    "buffers": [{"byteLength": {3}, "uri": "data:application/octet-stream;base64,{4}"}]})",
      {std::is_same_v<Joint, float> ? "5126" : "5121", std::to_string(sizeof bytes.joints), std::to_string(weights_at),
       std::to_string(sizeof bytes), EncodeBase64({reinterpret_cast<const char*>(&bytes), sizeof bytes})});
}

// The bent plate drawn by `nodes` parts, which all wear its skin of `joints` joints, each of them the bone.
std::string WornGltf(int joints, int nodes) {
  std::vector<int> scene(nodes + 1);
  std::iota(scene.begin(), scene.end(), 0);
  std::string gltf =
      ReplaceAll(BentPlateGltf(), R"("nodes": [0, 1])", fmt::format(R"("nodes": [{}])", fmt::join(scene, ", ")));
  gltf = ReplaceAll(gltf, R"({"name": "body", "mesh": 0, "skin": 0})",
                    fmt::format("{}", fmt::join(std::vector<std::string>(nodes, R"({"mesh": 0, "skin": 0})"), ", ")));
  return ReplaceAll(gltf, R"("joints": [1])",
                    fmt::format(R"("joints": [{}])", fmt::join(std::vector(joints, nodes), ", ")));
}

// The message for a model whose buffers claim more bytes than `file` holds.
std::string TooMuch(const std::string& file) {
  return fmt::format("its buffers hold more than the {} bytes of the file", file.size());
}

// A binary file's numbers are words, the lowest byte first.
std::string Word(uint32_t number) { return {reinterpret_cast<const char*>(&number), sizeof number}; }

// The glTF text as a binary file, and a chunk of `bytes` after it if there are any.
std::string Binary(std::string gltf, std::string bytes = "") {
  gltf.resize((gltf.size() + 3) / 4 * 4, ' ');
  bytes.resize((bytes.size() + 3) / 4 * 4, '\0');
  const std::string chunk = bytes.empty() ? "" : Word(bytes.size()) + std::string("BIN\0", 4) + bytes;
  return "glTF" + Word(2) + Word(20 + gltf.size() + chunk.size()) + Word(gltf.size()) + "JSON" + gltf + chunk;
}

// The plate as a binary file, its corners at the start of a chunk of bytes that each of its buffers copies as far as
// its length says. The format lets only one buffer name the chunk. Its text may begin with other `members`.
std::string BinaryPlateGltf(const std::vector<uint64_t>& lengths, std::string_view members = "") {
  std::string text = PlateGltf();
  text.insert(1, members);
  const size_t corners = text.find("base64,") + 7;
  std::string chunk = DecodeBase64(text.substr(corners, text.rfind('"') - corners)).value();
  chunk.resize(kChunkBytes, '\0');
  std::vector<std::string> buffers;
  for (const uint64_t length : lengths) buffers.push_back(fmt::format(R"({{"byteLength": {}}})", length));
  return Binary(
      text.substr(0, text.find(R"({"byteLength": 72, "uri")")) + fmt::format("{}]}}", fmt::join(buffers, ", ")), chunk);
}

std::string BigEndian(uint32_t number) {
  std::string bytes;
  for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>(number >> shift);
  return bytes;
}

// As a PNG, a white row of pixels.
std::string PictureRow(int width) { return Texture{width, 1, std::vector<uint8_t>(4 * width, 255)}.EncodePng(); }

// A PNG that ends after its header, which claims a size and colours but holds no pixels.
std::string PngHeader(uint32_t width, uint32_t height) {
  const std::string chunk = "IHDR" + BigEndian(width) + BigEndian(height) + std::string("\x08\x06\0\0\0", 5);
  uint32_t crc = ~0U;
  for (const char byte : chunk) {
    crc ^= static_cast<uint8_t>(byte);
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xedb88320U & (0U - (crc & 1)));
  }
  return std::string("\x89PNG\r\n\x1a\n", 8) + BigEndian(13) + chunk + BigEndian(~crc);
}

// The plate, coloured by a picture that `images` images all read from one buffer view. Only the first says that it is
// a PNG, which the format asks of each but a file may leave out.
std::string PicturedPlateGltf(std::string_view picture, int images = 1) {
  std::vector<std::string> readers(images, R"({"bufferView": 1})");
  readers.front() = R"({"bufferView": 1, "mimeType": "image/png"})";
  std::string gltf = ReplaceAll(PlateGltf(), R"({"POSITION": 0}})", R"({"POSITION": 0}, "material": 0})");
  gltf = ReplaceAll(gltf, R"("byteLength": 72}])",
                    fmt::format(R"("byteLength": 72}}, {{"buffer": 1, "byteLength": {}}}])", picture.size()));
  gltf = ReplaceAll(gltf, R"("buffers":)",
                    fmt::format(R"("materials": [{{"pbrMetallicRoughness": {{"baseColorTexture": {{"index": 0}}}}}}],
    "textures": [{{"source": 0}}], "images": [{}], "buffers":)",
                                fmt::join(readers, ", ")));
  return ReplaceAll(gltf, R"("}]})",
                    fmt::format(R"("}}, {{"byteLength": {}, "uri": "data:application/octet-stream;base64,{}"}}]}})",
                                picture.size(), EncodeBase64(picture)));
}

// A model whose one node draws one mesh of `primitives`, which read `accessors` from one buffer of zeros: every vertex
// lies at the origin and every index names the first. A file of a few KB can so claim as many as the budget allows.
std::string ZerosGltf(std::string_view primitives, const std::vector<std::string>& accessors) {
  const std::string zeros(4096 * sizeof(Vec3), '\0');
  return FillPlaces(R"({"asset": {"version": "2.0"}, "scenes": [{"nodes": [0]}], "nodes": [{"mesh": 0}],
    "meshes": [{"primitives": [{0}]}], "accessors": [{1}], "bufferViews": [{"buffer": 0, "byteLength": {2}}],
    "buffers": [{"byteLength": {2}, "uri": "data:application/octet-stream;base64,{3}"}]})",
                    {std::string(primitives), fmt::format("{}", fmt::join(accessors, ", ")),
                     std::to_string(zeros.size()), EncodeBase64(zeros)});
}

// A primitive of the points in accessor 0, and one of them that accessor 1 lists.
constexpr std::string_view kPoints = R"({"attributes": {"POSITION": 0}})";
constexpr std::string_view kIndexedPoints = R"({"attributes": {"POSITION": 0}, "indices": 1})";

// An accessor of `count` vectors of three floats, or of `count` bytes, in the buffer of zeros.
std::string Vectors(int count) {
  return fmt::format(R"({{"bufferView": 0, "componentType": 5126, "count": {}, "type": "VEC3"}})", count);
}
std::string Bytes(int count) {
  return fmt::format(R"({{"bufferView": 0, "componentType": 5121, "count": {}, "type": "SCALAR"}})", count);
}

// A model of zeros with one clip, whose `channels` channels all move its node by one sampler of `keys` keys.
std::string AnimatedGltf(int channels, int keys) {
  const std::string channel = R"({"sampler": 0, "target": {"node": 0, "path": "translation"}})";
  return ReplaceAll(ZerosGltf(kPoints, {Vectors(3), Bytes(keys)}), R"("accessors":)",
                    fmt::format(R"("animations": [{{"samplers": [{{"input": 1, "output": 1}}], "channels": [{}]}}],
    "accessors":)",
                                fmt::join(std::vector(channels, channel), ", ")));
}

// The model with its one mesh copied `meshes` times, and `nodes` nodes in its scene that draw the copies in turn.
std::string Spread(const std::string& gltf, int meshes, int nodes) {
  const std::string_view opening = R"("meshes": [)";
  const size_t from = gltf.find(opening) + opening.size();
  const size_t to = gltf.rfind(']', gltf.find(R"("accessors")"));
  std::vector<std::string> drawers;
  for (int node = 0; node < nodes; ++node) drawers.push_back(fmt::format(R"({{"mesh": {}}})", node % meshes));
  std::vector<int> scene(nodes);
  std::iota(scene.begin(), scene.end(), 0);
  const std::string spread = gltf.substr(0, from) +
                             fmt::format("{}", fmt::join(std::vector(meshes, gltf.substr(from, to - from)), ", ")) +
                             gltf.substr(to);
  return ReplaceAll(
      spread, R"("scenes": [{"nodes": [0]}], "nodes": [{"mesh": 0}])",
      fmt::format(R"("scenes": [{{"nodes": [{}]}}], "nodes": [{}])", fmt::join(scene, ", "), fmt::join(drawers, ", ")));
}

MATCHER_P(Looks, color, "") {
  *result_listener << fmt::format("({:.2f}, {:.2f}, {:.2f})", arg.r, arg.g, arg.b);
  return Distance(Vec3(arg.r, arg.g, arg.b), Vec3(color.r, color.g, color.b)) < 0.05f;
}

// Both cameras see from -5 to 5 each way, and the sun stands behind them.
class Drawing : public testing::Test {
 protected:
  Drawing() {
    Assets::Provide(ModelData::kKind, {"plate", "plate.gltf", PlateGltf()});
    Assets::Provide(ModelData::kKind, {"bent_plate", "bent_plate.gltf", BentPlateGltf()});
    camera_ = Spawn(R"({"position": [0, 0, -10], "Camera": {"field_of_view": 53.13, "background": "#000000",
      "light": {"toward_sun": [0, 0, -1], "sun": "#ffffff", "shade": "#000000"}}})")
                  .Get<Camera>();
    Spawn(R"({"position": [0, 0, -30], "Camera": {"orthographic": true, "layers": [5]}})");
  }

  static Node& Spawn(std::string_view tree) { return Template(Json::Parse(tree)).Spawn(); }

  void Shoot(float seconds = 0.02f) {
    Engine::Step(seconds);
    shot_ = Graphics::Screenshot();
  }

  Color At(float x, float y) const { return shot_.Pixel(Trunc((5 + x) * kSide / 10), Trunc((5 - y) * kSide / 10)); }

  Engine engine_;
  Window window_{{.width = kSide, .height = kSide, .offscreen = true}};
  Ref<Camera> camera_;
  Texture shot_;
};

TEST_F(Drawing, ShowsAModelParticlesAndAChinesePanel) {
  Spawn(R"({"position": [1, 3, 0], "MeshRenderer": {"model": "plate", "tint": "#ff0000"}})");
  Spawn(R"({"position": [-3, 3, 0], "ParticleSystem": {"count": 3, "life": 0.2, "fade": 1, "color": "#00ff00"}})");
  Spawn(R"({"Rect": {}, "Canvas": {"width": 200}, "children": [
    {"Rect": "b 0 0 * 100", "Image": {"color": "#0000ff"}, "children": [
      {"Rect": "fill", "Text": {"text": "一", "size": 64, "color": "#ffffff"}}]}]})");
  Shoot();
  EXPECT_THAT(At(2, 3), Looks(kRed));
  EXPECT_THAT(At(0, 3), Looks(kBlack));
  EXPECT_THAT(At(-3, 3), Looks(kGreen));
  EXPECT_THAT(At(-4, -4), Looks(kBlue));

  // The character is one flat stroke, which the box for a missing glyph is not.
  Vec2 low(kSide);
  Vec2 high(0);
  for (int y = kSide / 2; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      if (shot_.Pixel(x, y).r < 0.5f) continue;
      low = glm::min(low, Vec2(x, y));
      high = glm::max(high, Vec2(x, y));
    }
  }
  EXPECT_NEAR(high.x - low.x, 56, 8);
  EXPECT_NEAR(high.y - low.y, 5, 4);

  Shoot(0.25f);
  EXPECT_THAT(At(-3, 3), Looks(kBlack));
}

TEST_F(Drawing, LightDepthLayersAndOpacityDecideWhatShows) {
  Spawn(R"({"position": [-4, 3, 0], "rotation": [0, -60, 0], "MeshRenderer": "plate"})");
  Spawn(R"({"position": [1, 3, 0], "layer": 8, "MeshRenderer": "plate"})");
  Node& wall = Spawn(R"({"position": [-1, 0, -1], "MeshRenderer": "plate"})");
  Spawn(R"({"position": [-1, 0, 0], "MeshRenderer": {"model": "plate", "tint": "#0000ff"}})");
  Spawn(R"({"position": [0, 0, 2], "SpriteRenderer": {"tint": "#ff0000"}})");
  Shoot();
  EXPECT_THAT(At(-3.3f, 2.8f).r, testing::AllOf(testing::Gt(0.5f), testing::Lt(0.8f)));
  EXPECT_THAT(At(2, 3), Looks(kBlack));
  EXPECT_THAT(At(0, 0), Looks(kWhite));

  wall.Get<Renderer>().OwnMaterial().Set(shader::kTint, kWhite.WithAlpha(0.5f));
  Shoot();
  EXPECT_THAT(At(0, 0), Looks(Color{0.5f, 0.5f, 1}));
  wall.SetOpacity(0);
  Shoot();
  EXPECT_THAT(At(0, 0), Looks(kBlue));
}

TEST_F(Drawing, AModelShowsThroughWhatHidesItButNotThroughItsOwnParts) {
  Spawn(R"({"position": [0, 0, -1], "MeshRenderer": "plate"})");
  Node& body = Spawn(R"({"position": [1, 0, 0], "MeshRenderer": {"model": "plate", "tint": "#0000ff"}})");
  Node& arm = Spawn(R"({"position": [2, 0, -0.5], "MeshRenderer": {"model": "plate", "tint": "#ff0000"}})");
  body.Get<Renderer>().OwnMaterial();  // A part of another kind, drawn in a call of its own.
  for (Node* part : {&body, &arm}) part->Get<MeshRenderer>().ShowThrough(kGreen.WithAlpha(0.5f));
  Shoot();
  EXPECT_THAT(At(0.5f, 0), Looks(kWhite));
  EXPECT_THAT(At(1.5f, 0), Looks(Color{0.5f, 1, 0.5f}));
  EXPECT_THAT(At(2.5f, 0), Looks(kRed));
  EXPECT_THAT(At(3.5f, 0), Looks(kRed));

  // A part that fades takes its outline with it, and one with no colour to show through is hidden as any other.
  body.SetOpacity(0.5f);
  arm.SetOpacity(0.5f);
  Shoot();
  EXPECT_THAT(At(1.5f, 0), Looks(Color{0.75f, 1, 0.75f}));
  body.Get<MeshRenderer>().ShowThrough(kGreen.WithAlpha(0));
  Shoot();
  EXPECT_THAT(At(1.5f, 0), Looks(kWhite));
}

TEST_F(Drawing, ABentModelShowsThroughInTheShapeOfThisFrame) {
  Spawn(R"({"position": [0, 0, -1], "MeshRenderer": "plate"})");
  Node& model = Spawn(R"({"children": [{"name": "bone", "position": [1, 0, 0]},
    {"name": "body", "MeshRenderer": {"model": "bent_plate", "part": "body", "tint": "#0000ff"}}]})");
  model.Child("body").Get<MeshRenderer>().ShowThrough(kGreen.WithAlpha(0.5f));
  Shoot();
  EXPECT_THAT(At(1.5f, 0), Looks(Color{0.5f, 1, 0.5f}));
  EXPECT_THAT(At(2.5f, 0), Looks(kBlue));

  // Both the hidden and the seen part follow the bone.
  model.Child("bone").SetLocalPosition({-1, 0, 0});
  Shoot();
  EXPECT_THAT(At(-0.5f, 0), Looks(kBlue));
  EXPECT_THAT(At(0.5f, 0), Looks(Color{0.5f, 1, 0.5f}));
  EXPECT_THAT(At(1.5f, 0), Looks(kWhite));
  EXPECT_THAT(At(2.5f, 0), Looks(kBlack));
}

// A skin's joints are the first nodes of their names below the renderer's parent, parents first and the parent
// itself first of all, found at once among many, for one renderer or many. Where there is none, the part stays where
// its node is.
TEST_F(Drawing, ASkinIsBentByTheFirstNodesOfItsJointsNamesFoundAtOnce) {
  Assets::Provide(ModelData::kKind, {"worn", "worn.gltf", WornGltf(kJoints, 1)});
  const std::string body = R"({"name": "body", "MeshRenderer": {"model": "worn", "part": "node0", "tint": "#0000ff"}})";
  const std::string many = fmt::format("{}", fmt::join(std::vector<std::string>(kNodes, R"({"name": "n"})"), ", "));
  const std::string bodies = fmt::format("{}", fmt::join(std::vector(kWearers, body), ", "));
  const struct {
    std::string tree;
    float left;  // Where the plate begins, which is 2 wide.
  } cases[] = {
      {R"({"children": [{"name": "a", "children": [{"name": "bone", "position": [-2, 0, 0]}]},
        {"name": "bone", "position": [2, 0, 0]}, BODY]})",
       -2},
      {R"({"name": "bone", "position": [-2, 0, 0], "children": [{"name": "bone", "position": [4, 0, 0]}, BODY]})", -2},
      {R"({"children": [MANY, {"name": "bone", "position": [2, 0, 0]}, BODIES]})", 2},
      {R"({"children": [MANY, BODY]})", 0},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    Node& tree = Spawn(ReplaceAll(ReplaceAll(ReplaceAll(cases[i].tree, "BODIES", bodies), "BODY", body), "MANY", many));
    const auto start = std::chrono::steady_clock::now();
    Shoot();
    EXPECT_LT(std::chrono::steady_clock::now() - start, kMoment) << i;
    for (const float x : {-3.0f, -1.0f, 1.0f, 3.0f}) {
      const bool within = x > cases[i].left && x < cases[i].left + 2;
      EXPECT_THAT(At(x, 0), Looks(within ? kBlue : kBlack)) << i << " at " << x;
    }
    tree.DestroyNow();
  }
}

TEST_F(Drawing, ACrowdOfOneKindTakesOneCallAndEachPlaysItsOwnRows) {
  // Row 0 keeps the plate where it is, and row 1 lifts it by 2.
  const auto plate = Assets::Require<ModelData>("plate");
  Texture rows{6, 2, {}};
  for (const int lift : {0, 127}) {
    for (const Mesh::Vertex& vertex : plate->merged->vertices) {
      const auto y = static_cast<uint8_t>((vertex.position.y > 0 ? 127 : 0) + lift);
      rows.rgba.insert(rows.rgba.end(), {static_cast<uint8_t>(vertex.position.x > 1 ? 255 : 0), y, 0, 255});
    }
  }
  Assets::Provide(Texture::kKind, {"rows", "rows.png", rows.EncodePng()});
  Assets::Provide(Material::kKind, {"crowd", "crowd.json", R"({"shader": "VertexAnimation", "_AnimMap": "rows",
    "_MinPos": [0, -1, 0], "_MaxPos": [2, 3, 0]})"});
  const Template member(
      Json::Parse(R"({"position": [-3, 0, 0], "MeshRenderer": {"model": "plate", "material": "crowd"}})"));
  for (int i = 0; i < 299; ++i) member.Spawn();
  Node& dancer = member.Spawn();
  dancer.SetPosition({1, 0, 0});
  ShaderValues& block = dancer.Get<Renderer>().block();
  for (const auto& [name, value] : {std::pair{shader::kStart, 0.0f},
                                    {shader::kEnd, 1},
                                    {shader::kSpeed, 2},
                                    {shader::kDefaultSpeed, 2.5f},
                                    {shader::kStartTime, Clock::Now()}}) {
    block.Set(name, value);
  }

  Shoot(0.25f);
  EXPECT_EQ(Graphics::DrawCalls(), 1);
  EXPECT_THAT(At(-2, 0), Looks(kWhite));
  EXPECT_THAT(At(2, 0), Looks(kBlack));
  EXPECT_THAT(At(2, 2), Looks(kWhite));
  Shoot(0.25f);
  EXPECT_THAT(At(2, 0), Looks(kWhite));
}

TEST_F(Drawing, APanelsModelsAndParticlesTakeTheirPlaceAmongItsWidgets) {
  Node& panel = Spawn(R"({"Rect": {}, "Canvas": {"width": 200}, "children": [
    {"Rect": "fill", "Image": {"color": "#0000ff"}},
    {"position": [0, 60, 0], "scale": 40, "MeshRenderer": {"model": "plate", "tint": "#ff0000"}},
    {"name": "glow", "position": [0, -60, 0], "scale": 20,
     "ParticleSystem": {"count": 1, "hold": true, "size": 4, "fade": 1, "color": "#00ff00", "additive": false}},
    {"Rect": "r 0 0 40 *", "Image": {"color": "#ffffff"}}]})");
  Material& mask = panel.Child("glow").Get<ParticleSystem>().OwnMaterial();
  mask.shader += " Mask";
  mask.Set(shader::kArea, Vec4(0, -5, 5, 5));
  Shoot();
  EXPECT_GT(At(1, 3).r, 0.5f);
  EXPECT_EQ(At(1, 3).b, 0);
  EXPECT_THAT(At(3.5f, 3), Looks(kWhite));
  EXPECT_THAT(At(1, -3), Looks(kGreen));
  EXPECT_THAT(At(-1, -3), Looks(kBlue));
}

TEST_F(Drawing, TheCameraTellsWhereAPointIsDrawnAtAnyRenderScale) {
  camera_->node().SetPosition({3, 20, -17});
  camera_->node().SetEuler({50, 10, 0});
  camera_->viewport = {0.1f, 0.2f, 1, 1};
  const Vec3 point{9, 1, 6};
  Spawn(R"({"SpriteRenderer": {"size": 2}})").SetPosition(point);
  const Vec3 on_screen = camera_->WorldToScreen(point);
  EXPECT_LT(Distance(camera_->ScreenToWorld(on_screen), point), 1e-3f);
  for (const float scale : {1.0f, 0.4f}) {
    Screen::SetRenderScale(scale);
    Shoot();
    EXPECT_EQ(shot_.width, kSide);
    EXPECT_THAT(shot_.Pixel(Trunc(on_screen.x), kSide - Trunc(on_screen.y)), Looks(kWhite));
    EXPECT_THAT(shot_.Pixel(Trunc(on_screen.x) - 12, kSide - Trunc(on_screen.y)), Looks(kBlack));
  }
  Screen::SetRenderScale(1);
}

TEST_F(Drawing, TheLensSwellsThePictureAndPartsItsColours) {
  Spawn(R"({"SpriteRenderer": {"size": 7}})");
  camera_->lens_distortion = 1;
  Shoot();
  EXPECT_THAT(At(3.7f, 0), Looks(kWhite));
  camera_->lens_distortion = 0;
  camera_->colour_fringe = 1;
  Shoot();
  EXPECT_THAT(At(3.65f, 3), Looks(kBlue));
}

// Each change is made after a frame like the one before was left undrawn, and the frame after it is drawn.
TEST_F(Drawing, OnlyAFrameThatLooksDifferentIsDrawnAgain) {
  Node& model = Spawn(R"({"position": [1, 3, 0], "MeshRenderer": {"model": "plate", "tint": "#ff0000"}})");
  Node& panel = Spawn(R"({"Rect": {}, "Canvas": {"width": 200}, "children": [
    {"name": "box", "Rect": "b 0 0 * 100", "Image": {"color": "#0000ff"}, "children": [
      {"name": "text", "Rect": "fill", "Text": {"text": "一", "size": 64}}]}]})");
  Node& box = panel.Child("box");
  Graphics::every_frame = true;
  const auto drawn = [] {
    Engine::Step(0.02f);
    return Graphics::Drew();
  };
  ASSERT_TRUE(drawn());
  const int calls = Graphics::DrawCalls();

  const std::vector<std::pair<std::string_view, std::function<void()>>> changes{
      {"a model moves",
       [&] {
         model.SetPosition({1, 2.5f, 0});
       }},
      {"its material is its own", [&] { model.Get<Renderer>().OwnMaterial(); }},
      {"a value of that material", [&] { model.Get<Renderer>().OwnMaterial().Set(shader::kTint, kGreen); }},
      {"the material's texture moves", [&] { model.Get<Renderer>().OwnMaterial().texture_offset = Vec2(0.5f); }},
      {"the sun", [&] { camera_->light.sun = kRed; }},
      {"a panel's colour", [&] { box.Get<Image>().SetColor(kGreen); }},
      {"a new letter", [&] { box.Child("text").Get<Text>().SetText("二"); }},
      {"a panel fades", [&] { panel.SetOpacity(0.5f); }},
      {"a picture was taken", [&] { Graphics::Screenshot(); }},
      {"the window's pixels were lost", [] { Graphics::Redraw(); }},
      {"it shows through what hides it", [&] { model.Get<MeshRenderer>().ShowThrough(kBlue); }},
  };
  for (const auto& [change, make] : changes) {
    EXPECT_FALSE(drawn()) << "before " << change;
    EXPECT_EQ(Graphics::DrawCalls(), calls) << "of the frame before " << change;
    make();
    EXPECT_TRUE(drawn()) << change;
  }

  // A tween draws every frame while it plays, and not after.
  Tweens::Move(model, {-1, 3, 0}, 0.2f);
  for (int frame = 0; frame < 10; ++frame) EXPECT_TRUE(drawn()) << frame;
  drawn();
  EXPECT_FALSE(drawn());
}

TEST(ModelFiles, ABrokenOneIsAnErrorThatNamesItAndItsFault) {
  const Engine engine;
  const std::string good = PlateGltf();
  const std::string missing = "it refers to something that it does not have";
  const std::string no_joint = "a vertex names a joint that its skin does not have";
  const std::string row = PictureRow(2);
  const auto picture_view = [&](std::string_view view) {
    return ReplaceAll(PicturedPlateGltf(row), fmt::format(R"({{"buffer": 1, "byteLength": {}}})", row.size()), view);
  };
  const std::string past_buffer = "a picture inside: it lies past the end of its buffer";
  const std::string points = ZerosGltf(kPoints, {Vectors(4096)});
  const std::string too_many_vertices = "its parts hold more than 1048576 vertices in all";
  // The points' node at the end of a chain of `depth` nodes, each the child of the one before.
  const auto chain = [&](int depth) {
    std::vector<std::string> nodes;
    for (int node = 1; node < depth; ++node) nodes.push_back(fmt::format(R"({{"children": [{}]}})", node));
    nodes.emplace_back(R"({"mesh": 0})");
    return ReplaceAll(points, R"("nodes": [{"mesh": 0}])", fmt::format(R"("nodes": [{}])", fmt::join(nodes, ", ")));
  };
  // The plate within `depth` lists and objects, one inside another, and with as many brackets in a name.
  const auto nested = [&](int depth) {
    const std::string brackets(depth - 1, '[');
    return ReplaceAll(ReplaceAll(good, R"({"mesh": 0})", fmt::format(R"({{"mesh": 0, "name": "\"{}"}})", brackets)),
                      R"("asset":)", fmt::format(R"("extras": {}{}, "asset":)", brackets, std::string(depth - 1, ']')));
  };
  // The plate with extras of zeros, so that its text holds `values`: one for each list, object and comma outside a
  // text, and one more. The comma of the plate's data URI stands for the one more.
  const auto valued = [&](size_t values) {
    const size_t plate = std::ranges::count_if(good, [](char c) { return c == '[' || c == '{' || c == ','; });
    // The list and the comma after it, and a value for each zero after the first.
    std::string zeros(2 * (values - plate - 2) + 1, ',');
    for (size_t zero = 0; zero < zeros.size(); zero += 2) zeros[zero] = '0';
    return ReplaceAll(good, R"("asset":)", fmt::format(R"("extras": [{}], "asset":)", zeros));
  };
  // A buffer and a picture that name files on this device, each of which holds what the model needs.
  const TemporaryFolder device;
  const Path plate_file = device.path() / "plate.bin";
  const Path picture_file = device.path() / "picture.png";
  const std::string plate_uri = good.substr(good.find("data:"), good.rfind('"') - good.find("data:"));
  WriteFile(plate_file, DecodeBase64(plate_uri.substr(plate_uri.find(',') + 1)).value());
  WriteFile(picture_file, row);
  const auto outside = [](const Path& file) {
    return fmt::format("File read error : {} : a model reads no file outside itself", file.string());
  };
  // The same buffer named from where the game runs, as a URI may spell it.
  const Path plate_from_here = std::filesystem::relative(plate_file);
  // A name that no file has is refused as one that a file has: looking would open the file, and a pipe that the name
  // reached would hold the game until something wrote to it.
  const Path no_file = device.path() / "none.bin";
  const std::string two_copies = BinaryPlateGltf({kChunkBytes, kChunkBytes});
  // A name given twice means its last value, to the loader.
  const std::string given_twice = BinaryPlateGltf({kChunkBytes, kChunkBytes}, R"("buffers": [], )");
  const std::string larger = ReplaceAll(good, R"("byteLength": 72, "uri")", R"("byteLength": 1000000, "uri")");
  // Two buffers that claim the file's every byte, the second as many digits long as 100 so that the file's size stays,
  // and one byte more; and claims so large that their sum would come round to a few bytes.
  const size_t rest = BinaryPlateGltf({kChunkBytes, 100}).size() - kChunkBytes;
  ASSERT_EQ(BinaryPlateGltf({kChunkBytes, rest}).size(), kChunkBytes + rest);
  const std::string one_more = BinaryPlateGltf({kChunkBytes, rest + 1});
  const std::string come_round = BinaryPlateGltf({uint64_t{1} << 63, uint64_t{1} << 63});
  // A chunk whose length counts its own header too, so that its bytes reach past the file's end: the loader leaves the
  // header out when it checks the length against the file's.
  std::string past_end = BinaryPlateGltf({kChunkBytes + 8});
  uint32_t text_length = 0;
  std::memcpy(&text_length, past_end.data() + 12, sizeof text_length);
  past_end.replace(20 + text_length, 4, Word(kChunkBytes + 8));
  const std::string sparse =
      R"("sparse": {"count": 1, "indices": {"bufferView": 0, "componentType": 5121}, "values": {"bufferView": 0}})";
  const std::string sparse_plate = ReplaceAll(good, R"("type": "VEC3"})", R"("type": "VEC3", )" + sparse + "}");
  const std::vector<std::pair<std::string, std::string>> broken{
      {"", "JSON string too short"},
      {"glTF and nothing more", "Invalid glTF binary"},
      {good.substr(0, good.size() / 2), "[json.exception.parse_error"},
      {ReplaceAll(good, R"("count": 6)", R"("count": 7)"), "an accessor reads past its buffer"},
      {ReplaceAll(good, R"("POSITION": 0)", R"("POSITION": 3)"), missing},
      {ReplaceAll(good, R"({"mesh": 0})", R"({"mesh": 0, "children": [0]})"), "a node has two parents"},
      {ReplaceAll(good, R"({"mesh": 0})", R"({"mesh": 0, "skin": 0})"), missing},
      {BentPlateGltf(std::numeric_limits<float>::quiet_NaN()), no_joint},
      {BentPlateGltf(0.5f), no_joint},
      {BentPlateGltf(1.0f), no_joint},
      {PicturedPlateGltf(PictureRow(Texture::kLargestSide + 1)),
       "a picture inside: it is 8193 x 1, and each side must be from 1 to 8192"},
      // Eight images read one picture of the largest size, which is only a header: none of them is decoded.
      {PicturedPlateGltf(PngHeader(Texture::kLargestSide, Texture::kLargestSide), 8),
       "its pictures hold more than 67108864 pixels in all"},
      // A view one byte longer than its buffer, and one so far along that its end comes round to lie within it.
      {picture_view(fmt::format(R"({{"buffer": 1, "byteLength": {}}})", row.size() + 1)), past_buffer},
      {picture_view(fmt::format(R"({{"buffer": 1, "byteOffset": {}, "byteLength": {}}})",
                                std::numeric_limits<size_t>::max(), row.size())),
       past_buffer},
      {ReplaceAll(good, plate_uri, plate_file.string()), outside(plate_file)},
      {ReplaceAll(good, plate_uri, ReplaceAll(plate_from_here.string(), "/", "%2F")), outside(plate_from_here)},
      {ReplaceAll(good, plate_uri, no_file.string()), outside(no_file)},
      {ReplaceAll(PicturedPlateGltf(row), R"({"bufferView": 1, "mimeType": "image/png"})",
                  fmt::format(R"({{"uri": "{}"}})", picture_file.string())),
       "a texture is not an embedded 8-bit image"},
      // Each just past the budget, which a mesh counts for each part that draws it, and a primitive for each time that
      // its mesh lists it, however few accessors they all read.
      {Spread(points, 1, kPartsInBudget + 1), too_many_vertices},
      {Spread(points, kPartsInBudget + 1, kPartsInBudget + 1), too_many_vertices},
      {ZerosGltf(fmt::format("{}", fmt::join(std::vector(kPartsInBudget + 1, kPoints), ", ")), {Vectors(4096)}),
       too_many_vertices},
      {Spread(ZerosGltf(kIndexedPoints, {Vectors(3), Bytes(8193)}), 1, kPartsInBudget + 1),
       "its parts hold more than 2097152 indices in all"},
      // Counted before it is read, an accessor of more vertices than its buffer holds is refused by the budget.
      {ZerosGltf(kPoints, {Vectors(1'048'577)}), too_many_vertices},
      // Each attribute is read whole, and one longer than the positions would cost what the budget does not count.
      {ZerosGltf(R"({"attributes": {"POSITION": 0, "COLOR_0": 1}})", {Vectors(6), Vectors(4096)}),
       "a primitive's COLOR_0 is not as long as its positions"},
      // A matrix is read as four vectors, so it counts four vertices: 512 count as many as 2048 points.
      {Spread(ZerosGltf(kPoints, {R"({"bufferView": 0, "componentType": 5126, "count": 512, "type": "MAT4"})"}), 1,
              2 * kPartsInBudget + 1),
       too_many_vertices},
      // Each track reads all of its sampler's values, however few its keys.
      {ReplaceAll(AnimatedGltf(1, 1), R"("output": 1)", R"("output": 0)"),
       "a clip's values are not as many as its keys"},
      // Each track holds the name of the part that it moves, and each step down the tree takes room on the stack.
      {ReplaceAll(good, R"({"mesh": 0})",
                  fmt::format(R"({{"mesh": 0, "name": "{}"}})", std::string(kLongestName + 1, 'n'))),
       "a part's name is longer than 1024 bytes"},
      {chain(kDeepest + 1), "its parts lie more than 1024 deep"},
      {nested(kNesting + 1), "it nests more than 256 lists and objects"},
      {Binary(nested(kNesting + 1)), "it nests more than 256 lists and objects"},
      // The buffers' check parses the text whole, so the nesting is checked before it.
      {ReplaceAll(nested(kNesting + 1), R"("byteLength": 72, "uri")", R"("byteLength": 1000000, "uri")"),
       "it nests more than 256 lists and objects"},
      // The loader holds a few hundred bytes for each value, and no other budget counts them.
      {valued(kValues + 1), "its text holds more than 1048576 values"},
      // A skin counts its joints for each part that it bends, and a sampler its keys for each channel that reads it.
      {WornGltf(kSkinJoints, kWearersInBudget + 1), "its skinned parts hold more than 16384 joints in all"},
      {AnimatedGltf(kChannelsInBudget + 1, kSamplerKeys), "its clips hold more than 1048576 keys in all"},
      // The loader copies each buffer before anything is counted, and a sound buffer's bytes all lie in the file.
      {two_copies, TooMuch(two_copies)},
      {given_twice, TooMuch(given_twice)},
      {larger, TooMuch(larger)},
      {one_more, TooMuch(one_more)},
      {come_round, TooMuch(come_round)},
      {past_end, "its chunk of bytes reaches past the end of the file"},
      // What the loader refuses of itself keeps its message: a file cut short, a length that is no whole number.
      {two_copies.substr(0, two_copies.size() - 4), "Invalid glTF binary"},
      {ReplaceAll(good, R"("byteLength": 72, "uri")", R"("byteLength": -1, "uri")"),
       "'byteLength' property is not a positive integer"},
      // Read as it stands, a sparse accessor's values would be wrong, and without a view it would have nothing to read.
      {sparse_plate, "a sparse accessor is not read"},
      {ReplaceAll(sparse_plate, R"({"bufferView": 0, "componentType": 5126)", R"({"componentType": 5126)"),
       "a sparse accessor is not read"},
      // Wherever the model reads it: a clip's keys too.
      {ReplaceAll(AnimatedGltf(1, 4), R"("type": "SCALAR"})", R"("type": "SCALAR", )" + sparse + "}"),
       "a sparse accessor is not read"}};
  for (size_t i = 0; i < broken.size(); ++i) {
    const std::string key = fmt::format("broken{}", i);
    ExpectError(fmt::format("{}.gltf: {}", key, broken[i].second));
    Assets::Provide(ModelData::kKind, {key, key + ".gltf", broken[i].first});
    EXPECT_FALSE(Assets::Load<ModelData>(key)) << i;
  }
  // The texture's image holds its own copy of the picture; the other image, used by nothing, reads the whole buffer.
  const std::string pictured = ReplaceAll(PicturedPlateGltf(row, 2), R"({"bufferView": 1, "mimeType": "image/png"})",
                                          R"({"uri": "data:image/png;base64,)" + EncodeBase64(row) + R"("})");
  Assets::Provide(ModelData::kKind, {"pictured", "pictured.gltf", pictured});
  EXPECT_EQ(Assets::Require<ModelData>("pictured")->merged->texture->width, 2);
  // Buffers may claim the file's every byte.
  Assets::Provide(ModelData::kKind, {"whole", "whole.glb", BinaryPlateGltf({kChunkBytes, rest})});
  EXPECT_EQ(Assets::Require<ModelData>("whole")->merged->vertices.size(), 6);
  // An accessor that nothing reads may be sparse.
  Assets::Provide(
      ModelData::kKind,
      {"unread", "unread.gltf",
       ReplaceAll(good, R"("type": "VEC3"}])",
                  R"("type": "VEC3"}, {"componentType": 5126, "count": 6, "type": "VEC3", )" + sparse + "}]")});
  EXPECT_EQ(Assets::Require<ModelData>("unread")->merged->vertices.size(), 6);
  // A spline holds three values a key: each between its two tangents.
  Assets::Provide(
      ModelData::kKind,
      {"spline", "spline.gltf",
       ReplaceAll(ReplaceAll(AnimatedGltf(1, 4), R"("output": 1)", R"("output": 2, "interpolation": "CUBICSPLINE")"),
                  R"("type": "SCALAR"}])", R"("type": "SCALAR"}, )" + Vectors(12) + "]")});
  EXPECT_EQ(Assets::Require<ModelData>("spline")->clips.at(0).tracks.at(0).times.size(), 4);
  Assets::Provide(ModelData::kKind, {"deepest", "deepest.gltf", chain(kDeepest)});
  EXPECT_EQ(Assets::Require<ModelData>("deepest")->parts.back().parent, kDeepest - 2);
  Assets::Provide(ModelData::kKind, {"valued", "valued.gltf", valued(kValues)});
  EXPECT_EQ(Assets::Require<ModelData>("valued")->merged->vertices.size(), 6);
  // Only the text counts: brackets in a name, or in a chunk of bytes, are none of its lists.
  Assets::Provide(ModelData::kKind, {"nested", "nested.glb", Binary(nested(kNesting), std::string(kNesting + 1, '['))});
  EXPECT_EQ(Assets::Require<ModelData>("nested")->parts.front().name, "\"" + std::string(kNesting - 1, '['));
}

// The loader refuses a binary file whose chunks do not fit before it reads the text, and that message stays, whatever
// the buffers claim. Each one-bit change to the file's header and to its chunk of bytes' header is tried, and the
// loader alone says which of them it reads on.
TEST(ModelFiles, ABinaryOneIsRefusedForItsBuffersOnlyWhereTheLoaderReadsItsText) {
  const std::string file = BinaryPlateGltf({kChunkBytes, kChunkBytes});
  uint32_t text_length = 0;
  std::memcpy(&text_length, file.data() + 12, sizeof text_length);
  // The first four bytes aside, without which the file is read as text.
  std::vector<size_t> header(16);
  std::iota(header.begin(), header.end(), 4);
  for (size_t at = 20 + text_length; at < 28 + text_length; ++at) header.push_back(at);
  // What the loader says where it stops before the text.
  const std::vector<std::string> unread{"Invalid glTF binary", "Insufficient", "BIN Chunk", "Invalid type for chunk1"};
  int refused_unread = 0;
  int read_on = 0;
  for (const size_t at : header) {
    for (int bit = 0; bit < 8; ++bit) {
      std::string changed = file;
      changed[at] = static_cast<char>(changed[at] ^ (1 << bit));
      tinygltf::Model model;
      tinygltf::TinyGLTF loader;
      std::string loader_error;
      std::string warning;
      loader.LoadBinaryFromMemory(&model, &loader_error, &warning, reinterpret_cast<const uint8_t*>(changed.data()),
                                  static_cast<unsigned>(changed.size()));
      std::string error;
      try {
        ModelData::Decode({"changed", "changed.glb", changed});
      } catch (const Fault& fault) {
        error = fault.what();
      }
      const std::string where = fmt::format("byte {} bit {}", at, bit);
      if (std::ranges::any_of(unread, [&](const std::string& part) { return loader_error.starts_with(part); })) {
        EXPECT_EQ(error, loader_error.substr(0, loader_error.find('\n'))) << where;
        ++refused_unread;
      } else {
        EXPECT_THAT(error, testing::AnyOf(TooMuch(changed), "its chunk of bytes reaches past the end of the file"))
            << where;
        ++read_on;
      }
    }
  }
  EXPECT_GT(refused_unread, 100);
  EXPECT_GT(read_on, 10);
}

TEST(ModelFiles, WhatManyNodesDrawIsReadOnceForAllOfThem) {
  const Engine engine;
  // Twelve nodes draw three meshes, which all draw one picture: the last through a second texture of its image.
  const std::string material = R"({"pbrMetallicRoughness": {"baseColorTexture": {"index": 0}}})";
  std::string pictured_file =
      Spread(ReplaceAll(ReplaceAll(PicturedPlateGltf(PictureRow(2)), R"("textures": [{"source": 0}])",
                                   R"("textures": [{"source": 0}, {"source": 0}])"),
                        material, material + ", " + ReplaceAll(material, R"("index": 0)", R"("index": 1)")),
             3, 12);
  const std::string_view first_material = R"("material": 0)";
  pictured_file.replace(pictured_file.rfind(first_material), first_material.size(), R"("material": 1)");
  Assets::Provide(ModelData::kKind, {"pictured", "pictured.gltf", pictured_file});
  const auto pictured = Assets::Require<ModelData>("pictured");
  ASSERT_EQ(pictured->parts.size(), 12);
  std::set<const Mesh*> meshes;
  std::set<const Texture*> textures;
  for (const ModelData::Part& part : pictured->parts) {
    meshes.insert(part.mesh.get());
    textures.insert(part.mesh->texture.get());
  }
  EXPECT_EQ(meshes.size(), 3);
  EXPECT_EQ(textures, std::set{pictured->merged->texture.get()});
  EXPECT_EQ(pictured->merged->texture->rgba.size(), 2 * 4);
  EXPECT_EQ(pictured->merged->vertices.size(), 12 * 6);

  // One mesh on as many nodes as the budget holds, in vertices and in indices, is read once.
  Assets::Provide(
      ModelData::kKind,
      {"spread", "spread.gltf", Spread(ZerosGltf(kIndexedPoints, {Vectors(4096), Bytes(8192)}), 1, kPartsInBudget)});
  const auto spread = Assets::Require<ModelData>("spread");
  ASSERT_EQ(spread->parts.size(), kPartsInBudget);
  EXPECT_EQ(std::ranges::count(spread->parts, spread->parts.front().mesh, &ModelData::Part::mesh), kPartsInBudget);
  EXPECT_EQ(spread->merged->indices.size(), 2'097'152);

  // A skin that bends as many parts, and a sampler that fills as many tracks, as the budget holds.
  Assets::Provide(ModelData::kKind, {"worn", "worn.gltf", WornGltf(kSkinJoints, kWearersInBudget)});
  EXPECT_EQ(Assets::Require<ModelData>("worn")->parts.front().joints.size(), kSkinJoints);
  Assets::Provide(ModelData::kKind, {"animated", "animated.gltf", AnimatedGltf(kChannelsInBudget, kSamplerKeys)});
  const auto animated = Assets::Require<ModelData>("animated");
  const std::vector<AnimationTrack>& tracks = animated->clips.at(0).tracks;
  ASSERT_EQ(tracks.size(), kChannelsInBudget);
  EXPECT_EQ(tracks.back().times.size(), kSamplerKeys);

  // A node that draws the skinned mesh without its skin has a copy of its own, which nothing bends.
  Assets::Provide(ModelData::kKind,
                  {"half_bent", "half_bent.gltf",
                   ReplaceAll(ReplaceAll(BentPlateGltf(), R"({"name": "bone"}])", R"({"name": "bone"}, {"mesh": 0}])"),
                              R"("nodes": [0, 1])", R"("nodes": [0, 1, 2])")});
  const auto half_bent = Assets::Require<ModelData>("half_bent");
  EXPECT_EQ(half_bent->parts[0].mesh->influences.size(), 6);
  EXPECT_TRUE(half_bent->parts[2].mesh->influences.empty());
}

// A renderer's part is the first of its name, found at once among the many parts of a model.
TEST(ModelFiles, APartIsTheFirstOfItsNameFoundAtOnceAmongMany) {
  const Engine engine;
  const auto model_of = [](const std::vector<std::string>& names) {
    std::vector<std::string> nodes;
    for (const std::string& name : names) nodes.push_back(fmt::format(R"({{"name": "{}"}})", name));
    std::vector<int> scene(names.size());
    std::iota(scene.begin(), scene.end(), 0);
    return fmt::format(R"({{"asset": {{"version": "2.0"}}, "scenes": [{{"nodes": [{}]}}], "nodes": [{}]}})",
                       fmt::join(scene, ", "), fmt::join(nodes, ", "));
  };
  Assets::Provide(ModelData::kKind,
                  {"twice", "twice.gltf", ReplaceAll(model_of({"body", "x", "body", "y"}), R"({"name": "y"})", "{}")});
  const auto twice = Assets::Require<ModelData>("twice");
  for (const auto& [name, part] : std::vector<std::pair<std::string_view, int>>{
           {"body", 0}, {"x", 1}, {"node3", 3}, {"bod", -1}, {"bodyx", -1}, {"", -1}}) {
    EXPECT_EQ(twice->FindPart(name), part) << name;
  }

  std::vector<std::string> names;
  for (int part = 0; part < kParts; ++part) names.push_back(fmt::format("p{}", part % (kParts / 2)));
  Assets::Provide(ModelData::kKind, {"many", "many.gltf", model_of(names)});
  const auto many = Assets::Require<ModelData>("many");
  const auto start = std::chrono::steady_clock::now();
  for (int find = 0; find < kParts; ++find)
    ASSERT_EQ(many->FindPart(fmt::format("p{}", kParts / 2 - 1)), kParts / 2 - 1);
  EXPECT_LT(std::chrono::steady_clock::now() - start, kMoment);
}

TEST(ModelFiles, ANaNInAVertexColourIsTakenAsZero) {
  const Engine engine;
  std::string nan_colours;
  for (int number = 0; number < 18; ++number) nan_colours.append("\x00\x00\xc0\x7f", 4);
  Assets::Provide(ModelData::kKind, {"colourless", "colourless.gltf", PlateGltf(nan_colours)});
  const auto model = Assets::Require<ModelData>("colourless");
  for (const Mesh::Vertex& vertex : model->merged->vertices) {
    EXPECT_EQ(vertex.color, (std::array<uint8_t, 3>{0, 0, 0}));
  }
}

TEST(TextureFiles, OnlyAPngOfAtMostTheLargestSideIsDecoded) {
  const Engine engine;
  // Another painter's format: its name, its size, its colours, then no properties and no layers.
  const auto xcf = [&](uint32_t width, uint32_t height) {
    return std::string("gimp xcf file", 14) + BigEndian(width) + BigEndian(height) + std::string(16, '\0');
  };
  const std::vector<std::pair<std::string, std::string>> refused{
      {xcf(16'777'216, 13), "it is not a PNG file"},
      {xcf(0, 2'130'744'320), "it is not a PNG file"},
      {PictureRow(Texture::kLargestSide + 1), "it is 8193 x 1, and each side must be from 1 to 8192"},
      // A decoder would make room for every pixel claimed before it found that none follow.
      {PngHeader(12000, 12000), "it is 12000 x 12000, and each side must be from 1 to 8192"}};
  for (size_t i = 0; i < refused.size(); ++i) {
    const std::string key = fmt::format("refused{}", i);
    ExpectError(fmt::format("{}.png: {}", key, refused[i].second));
    Assets::Provide(Texture::kKind, {key, key + ".png", refused[i].first});
    EXPECT_FALSE(Assets::Load<Texture>(key)) << i;
  }
  Assets::Provide(Texture::kKind, {"longest", "longest.png", PictureRow(Texture::kLargestSide)});
  EXPECT_EQ(Assets::Require<Texture>("longest")->width, Texture::kLargestSide);
}

}  // namespace
}  // namespace engine

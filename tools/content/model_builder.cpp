/*
 * Turns model recipes into binary glTF and unfolds finished models into node trees. ModelBuilder
 * collects one mesh and a list of bones, then samples the clips against those bones, so the bones
 * must all be in place before the first clip. ModelExpander walks a decoded model's parts from the
 * top down and merges in the children that the template gave the node. BuildModels fills the build
 * that the second ExpandModels takes its models from.
 */
#include "content/model_builder.h"

#include <glm/gtc/matrix_transform.hpp>

#include "content/gltf_writer.h"
#include "engine/core/numbers.h"
#include "engine/core/strings.h"
#include "engine/render/material.h"
#include "engine/render/model_data.h"
#include "engine/scene/animator_controller.h"
#include "engine/scene/fields.h"

namespace content {
namespace {

constexpr float kFramesPerSecond = 30;
constexpr std::string_view kRootBone = "skeleton";

struct BoneRecipe {
  std::string parent{kRootBone};
  // Measured in the recipe's units from the model's origin, not from the parent.
  Vec3 at{0};
  std::vector<std::string> shapes;
  std::string mirror;

  void Describe(Fields& fields) {
    fields("in", parent);
    fields("at", at);
    fields("shapes", shapes);
    fields("mirror", mirror);
  }
};

struct Recipe {
  std::string name;
  std::string mesh = "mesh";
  float scale = 1;
  Palette colors;
  std::vector<std::string> shapes;
  Json bones = Json::Object();
  Json clips = Json::Object();

  void Describe(Fields& fields) {
    fields("name", name);
    fields("mesh", mesh);
    fields("scale", scale);
    fields("colors", colors);
    fields("shapes", shapes);
    fields("bones", bones);
    fields("clips", clips);
  }
};

class ModelBuilder {
 public:
  explicit ModelBuilder(const Json& json) : recipe_(ReadDocument<Recipe>(json)) {}

  // Meant for one call, as each call adds to the same bones and geometry. The root goes first and
  // gets index 0.
  std::string Encode() {
    AddBone(std::string(kRootBone), -1, Vec3(0), BuildShapes(recipe_.shapes, recipe_.colors), Mat4(1));
    for (const auto& [name, json] : recipe_.bones.Members()) AddBones(name, ReadDocument<BoneRecipe>(json));
    if (geometry_.vertices.empty()) Fail("the model has no shapes");
    // A model with just the root and no clips stays a plain mesh without a skeleton.
    if (bones_.size() > 1 || recipe_.clips.Size() > 0) writer_.SetSkeleton(bones_);
    writer_.AddMesh(recipe_.mesh, geometry_);
    for (const auto& [name, json] : recipe_.clips.Members()) AddClip(AnimationClip::FromJson(name, json));
    return writer_.Encode();
  }

 private:
  // An empty name means the root. A bone has to be listed after its parent, as the search covers
  // only those added so far.
  int BoneNamed(std::string_view name) const {
    const auto found = std::ranges::find(bones_, name.empty() ? kRootBone : name, &GltfWriter::Bone::name);
    if (found == bones_.end()) Fail("there is no bone \"{}\" (yet)", name);
    return static_cast<int>(found - bones_.begin());
  }

  void AddBone(const std::string& name, int parent, const Vec3& at, const Geometry& shapes, const Mat4& side) {
    const Mat4 place = glm::scale(side, Vec3(recipe_.scale));
    // The shapes are tied to the index that the bone is about to get, so they must be appended
    // before it is pushed.
    geometry_.Append(shapes, place, Count(bones_));
    bones_.push_back({name, parent, place * Vec4(at, 1)});
  }

  void AddBones(const std::string& name, const BoneRecipe& bone) {
    const Geometry shapes = BuildShapes(bone.shapes, recipe_.colors);
    AddBone(name, BoneNamed(bone.parent), bone.at, shapes, Mat4(1));
    if (bone.mirror.empty()) return;
    // The twin hangs from its parent's twin where there is one: if "arm_l" is mirrored as "arm_r",
    // the mirror of a bone in "arm_l" goes under "arm_r". Otherwise both share one parent.
    const auto twin = twins_.find(bone.parent);
    AddBone(bone.mirror, BoneNamed(twin == twins_.end() ? bone.parent : twin->second), bone.at, shapes, Mirror());
    twins_[name] = bone.mirror;
  }

  void AddClip(const AnimationClip& clip) {
    if (clip.tracks.empty() || !clip.events.empty())
      Fail("\"{}\" needs tracks, and leaves events to an animator", clip.name);
    // A clip of 0.11 seconds gets 4 steps of 0.0275 and so ends on its length. The minimum of 1
    // keeps a clip of length 0 from dividing by zero; it gets a single key at 0.
    const int frames = std::max(CeilToInt(clip.length * kFramesPerSecond), 1);
    std::vector<float> times;
    for (int frame = 0; frame <= (clip.length > 0 ? frames : 0); ++frame) {
      times.push_back(clip.length * static_cast<float>(frame) / static_cast<float>(frames));
    }
    std::vector<GltfWriter::Motion> motions;
    for (const AnimationTrack& track : clip.tracks) motions.push_back(Sample(track, times));
    writer_.AddClip(clip.name, clip.loop, times, motions);
  }

  GltfWriter::Motion Sample(const AnimationTrack& track, const std::vector<float>& times) const {
    using enum AnimationTrack::Property;
    if (track.property == kAlpha || track.property == kActive) Fail("a model's clips only move, turn and scale");
    GltfWriter::Motion motion{BoneNamed(track.target)};
    const GltfWriter::Bone& bone = bones_[motion.bone];
    // Bones are stored in the model's space, but a motion needs the offset from the parent. At
    // scale 0.5, with a bone at height 3 and its parent at 2 in the recipe, the rest is 0.5, and a
    // move of 1 gives 1.0.
    const Vec3 rest = bone.parent < 0 ? bone.at : bone.at - bones_[bone.parent].at;
    for (const float time : times) {
      NodePose pose;
      track.Apply(time, 1, {}, pose);
      if (track.property == kMove) motion.positions.push_back(rest + pose.position * recipe_.scale);
      if (track.property == kTurn) motion.rotations.push_back(pose.rotation);
      if (track.property == kGrow) motion.scales.push_back(pose.scale);
    }
    return motion;
  }

  Recipe recipe_;
  Geometry geometry_;
  std::vector<GltfWriter::Bone> bones_;
  std::map<std::string, std::string> twins_;
  GltfWriter writer_;
};

// Puts the nodes of one model under a template's node.
class ModelExpander {
 public:
  ModelExpander(const Json& request, std::vector<Json> authored, const ModelFinder& find)
      : renderer_(request.IsString() ? Json::Object({{"model", request}}) : request),
        authored_(std::move(authored)),
        model_(find(renderer_["model"].String())) {}

  std::vector<Json> Children() {
    // The parts come first, since they take out of `authored_` the children that they merge; what
    // remains is added as it is.
    std::vector<Json> children = PartsBelow(-1);
    children.insert(children.end(), authored_.begin(), authored_.end());
    return children;
  }

 private:
  std::vector<Json> PartsBelow(int parent) {
    std::vector<Json> nodes;
    for (int i = 0; i < Count(model_->parts); ++i) {
      if (model_->parts[i].parent == parent) nodes.push_back(PartNode(i));
    }
    return nodes;
  }

  Json PartNode(int index) {
    const ModelData::Part& part = model_->parts[index];
    Json node = Json::Object({{"name", part.name},
                              {"position", ToJson(part.rest.position)},
                              {"rotation", ToJson(ToEuler(part.rest.rotation))},
                              {"scale", ToJson(part.rest.scale)}});
    if (part.mesh) {
      // The renderer is copied, so "part" does not carry over. "shadow" is erased after the first
      // part with a mesh, so the later ones go without it.
      node.Set("MeshRenderer", Json(renderer_).Set("part", part.name));
      renderer_.Erase("shadow");
    }
    // This can erase from `authored_`, so the search for an addition has to come after it.
    std::vector<Json> children = PartsBelow(index);
    const auto addition =
        std::ranges::find_if(authored_, [&](const Json& child) { return child.Find("name") == Json(part.name); });
    if (addition != authored_.end()) {
      // The authored members replace the part's own, apart from "children", which the last line
      // sets to both lists joined.
      for (const auto& [member, value] : addition->Members()) node.Set(member, value);
      for (const Json& child : addition->Find("children").value_or(Json::Array()).Items()) children.push_back(child);
      authored_.erase(addition);
    }
    return node.Set("children", children);
  }

  // Declared before `model_`, whose initialiser reads it.
  Json renderer_;
  std::vector<Json> authored_;
  Asset<ModelData> model_;
};

}  // namespace

std::string BuildModel(const Json& recipe) { return ModelBuilder(recipe).Encode(); }

void BuildModels(Build& build) {
  build.ForEach("models", [&](const Source& source) {
    if (source.extension != ".json") build.Emit(ModelData::kKind, source.key, source.extension, source.text);
  });
  build.ForEachDocument("models", [&](const std::string& key, const Json& recipe) {
    build.Emit(ModelData::kKind, key, ".glb", BuildModel(recipe));
  });
  for (const std::string_view kind : {Material::kKind, AnimatorController::kKind}) {
    build.ForEachDocument(
        kind, [&](const std::string& key, const Json& json) { build.Emit(kind, key, ".json", json.Dump()); });
  }
}

Json ExpandModels(Json tree, const ModelFinder& find) {
  std::vector<Json> children = tree.Find("children").value_or(Json::Array()).Items();
  // Children go first, so an authored child's own "Model" is already unfolded when it is merged
  // into a part.
  for (Json& child : children) child = ExpandModels(child, find);
  if (const auto request = tree.Find("Model")) {
    children = ModelExpander(*request, std::move(children), find).Children();
    tree.Erase("Model");
  }
  return children.empty() ? tree : tree.Set("children", children);
}

Json ExpandModels(const Json& tree, const Build& build) {
  // Most trees have no model, and this is much quicker than taking them apart.
  if (!Contains(tree.Dump(), "\"Model\":")) return tree;
  return ExpandModels(tree, [&](const std::string& key) {
    const BuiltAsset* asset = build.Find(ModelData::kKind, key);
    if (!asset) Fail("there is no model \"{}\"", key);
    return ModelData::Decode({key, key, asset->bytes});
  });
}

}  // namespace content

/*
 * Puts a model, or one of its parts, on a draw list once its bounding sphere is seen. A mesh
 * without influences goes in as it is, with the node's matrix. A skinned one is bent here on the
 * CPU, into a copy that the renderer keeps, and goes in with its vertices already in the world.
 * Its joints are looked up by name at the first bend, through a table that renderers share while a
 * SharedJoints is open on the thread.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/core/clock.h"
#include "engine/render/model_data.h"
#include "engine/scene/fields.h"
#include "engine/scene/name_index.h"

namespace engine {
namespace {

// Bounds are measured at rest, and a moving body reaches beyond them.
constexpr float kRoomToMove = 1.3f;

thread_local MeshRenderer::SharedJoints* open_joints = nullptr;

}  // namespace

void MeshRenderer::Describe(Fields& fields) {
  fields("model", model_);
  // Read after the model, since the name is looked up among that model's parts.
  fields.Custom("part", part_, [this](const Json& json, int& part, const FieldContext& /*context*/) {
    part = Require(model_, "the model").FindPart(json.String());
    if (part < 0 || !model_->parts[part].mesh) Fail("the model has no mesh \"{}\"", json.String());
  });
  fields("shadow", shadow_);
  Renderer::Describe(fields);
}

void MeshRenderer::AddTo(DrawList& list, const Color& tint) {
  if (!model_) return;
  const std::shared_ptr<const Mesh>& mesh = part_ < 0 ? model_->merged : model_->parts[part_].mesh;
  const Vec3 scale = glm::abs(node().Scale());
  // The sphere grows with the largest scale, whatever its sign: a radius of 2 under a scale of (1,
  // -3, 1) gives 6, and 7.8 with the room to move.
  const float radius = mesh->radius * std::max({scale.x, scale.y, scale.z});
  if (!list.Sees(node().ToWorld(mesh->centre), radius * kRoomToMove)) return;

  const Color through = through_.WithAlpha(through_.a * tint.a);
  if (mesh->influences.empty()) {
    list.meshes.push_back({mesh, SharedMaterial().get(), node().Matrix(), tint, AnimationRow(), false, through});
  } else {
    list.meshes.push_back({Bend(), SharedMaterial().get(), Mat4(1), tint, 0, /*reshaped=*/true, through});
  }
  if (shadow_ > 0) list.AddShadow(node().Position(), shadow_ * scale.x);
}

float MeshRenderer::AnimationRow() const {
  const auto* start = block().Find<float>(shader::kStart);
  if (!start) return 0;
  // Both ends count: rows 10 to 19 make 10, so 23 rows played show row 13. The floor of 1 keeps
  // the divisor of fmod above zero.
  const float rows = std::max(block().Get<float>(shader::kEnd) - *start + 1, 1.0f);
  const float rate = block().Get<float>(shader::kDefaultSpeed) * block().Get<float>(shader::kSpeed);
  const float played = (Clock::Now() - block().Get<float>(shader::kStartTime)) * rate;
  return *start + (played > 0 && std::isfinite(played) ? std::fmod(played, rows) : 0);
}

// A skin may have thousands of joints beside as many nodes, and be worn by many parts: its joints' names are looked for
// in one walk of the tree, which those drawn together share.
std::vector<Node*> MeshRenderer::FindJoints(Node& top, const std::vector<int>& joints) const {
  // The whole list of joints is in the key, so parts share a result only when their lists match in
  // order too.
  SharedJoints::Skin skin{&top, model_.get(), joints};
  if (open_joints) {
    if (const auto found = open_joints->found_.find(skin); found != open_joints->found_.end()) return found->second;
  }
  std::vector<std::string_view> names;
  names.reserve(joints.size());
  for (const int joint : joints) names.emplace_back(model_->parts[joint].name);
  std::vector<Node*> found = NameSearch(top).FindInTree(names);
  if (open_joints) open_joints->found_.emplace(std::move(skin), found);
  return found;
}

// One opened inside another starts with an empty table and hides the outer one until it closes, so
// they must close in reverse order.
MeshRenderer::SharedJoints::SharedJoints() : outer_(std::exchange(open_joints, this)) {}

MeshRenderer::SharedJoints::~SharedJoints() { open_joints = outer_; }

std::shared_ptr<const Mesh> MeshRenderer::Bend() {
  const ModelData::Part& part = model_->parts[part_];
  if (!bent_) {
    bent_ = std::make_shared<Mesh>(*part.mesh);
    Node& top = node().Parent() ? *node().Parent() : node();
    for (Node* joint : FindJoints(top, part.joints)) joints_.emplace_back(joint);
  }
  std::vector<Mat4> matrices;
  for (size_t i = 0; i < joints_.size(); ++i) {
    // Joints and inverse binds are paired by index, so joints_ must keep the order of part.joints.
    // Where a joint is null, its vertices follow this node instead.
    matrices.push_back(joints_[i] ? joints_[i]->Matrix() * part.inverse_binds[i] : node().Matrix());
  }
  const std::vector<Vec3> positions = part.mesh->Deform(matrices);
  for (size_t i = 0; i < positions.size(); ++i) bent_->vertices[i].position = positions[i];
  return bent_;
}

}  // namespace engine

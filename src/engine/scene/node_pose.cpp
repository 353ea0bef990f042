/*
 * Holds poses as local values and works out the world pose only when it is read. The setters all
 * end in a local one, which marks the node and everything below it stale; World() then calls
 * UpdateWorld, which brings the nodes above up to date first. SetPosition and SetRotation turn
 * their value into the parent's space, so a later move of the parent carries the node along.
 */
#include "engine/scene/node.h"

namespace engine {

void Node::SetLocalPosition(const Vec3& position) {
  local_.position = position;
  InvalidateWorld();
}

void Node::SetLocalRotation(const Quat& rotation) {
  // Kept at unit length, because SetRotation and ToLocal use the conjugate as the inverse.
  local_.rotation = glm::normalize(rotation);
  InvalidateWorld();
}

void Node::SetLocalScale(const Vec3& scale) {
  local_.scale = scale;
  InvalidateWorld();
}

void Node::SetPosition(const Vec3& position) { SetLocalPosition(parent_ ? parent_->ToLocal(position) : position); }

void Node::SetRotation(const Quat& rotation) {
  SetLocalRotation(parent_ && parent_->World().rotation != Quat() ? glm::conjugate(parent_->Rotation()) * rotation
                                                                  : rotation);
}

void Node::FaceToward(const Vec3& point) {
  const Vec3 direction = Normalized(point - Position());
  if (direction != Vec3(0)) SetRotation(Facing(direction));
}

void Node::Orbit(const Vec3& centre, const Vec3& axis, float degrees) {
  const Quat turn = AboutAxis(axis, degrees);
  SetPosition(centre + turn * (Position() - centre));
  SetRotation(turn * Rotation());
}

Mat4 Node::Matrix() const {
  const Pose& pose = World();
  Mat4 matrix = glm::mat4_cast(pose.rotation);
  for (int axis = 0; axis < 3; ++axis) matrix[axis] *= pose.scale[axis];
  matrix[3] = Vec4(pose.position, 1);
  return matrix;
}

Vec3 Node::ToWorld(const Vec3& local_point) const {
  const Pose& pose = World();
  // Scale, then turn, then shift: 3 along an unturned axis of scale 2, from a node at 1, comes to
  // 7. ToLocal undoes this in reverse.
  const Vec3 scaled = pose.scale * local_point;
  return pose.position + (pose.rotation == Quat() ? scaled : pose.rotation * scaled);
}

Vec3 Node::ToLocal(const Vec3& world_point) const {
  const Pose& pose = World();
  Vec3 point = world_point - pose.position;
  if (pose.rotation != Quat()) point = glm::conjugate(pose.rotation) * point;
  // An axis of scale 0 cannot be undone and gives 0.
  for (int axis = 0; axis < 3; ++axis) point[axis] = pose.scale[axis] == 0 ? 0 : point[axis] / pose.scale[axis];
  return point;
}

void Node::UpdateWorld() const {
  world_ = local_;
  if (parent_) {
    const Pose& above = parent_->World();
    world_.position = parent_->ToWorld(local_.position);
    world_.rotation = above.rotation * local_.rotation;
    world_.scale *= above.scale;
  }
  world_stale_ = false;
}

// All below a stale node is stale too, so moving a node again before it is read costs nothing.
void Node::InvalidateWorld() {
  // Until the pose is read again, a second move sends no further OnMove.
  if (std::exchange(world_stale_, true)) return;
  if (watched_) {
    for (const auto& component : components_) component->OnMove();
  }
  for (const auto& child : children_) child->InvalidateWorld();
}

}  // namespace engine

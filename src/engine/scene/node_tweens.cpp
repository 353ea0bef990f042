/*
 * Builds tweens of a node's pose from pairs of a getter and a setter. Drive moves a whole value
 * and DriveAxis one axis of it, both through Tweens::Value; Spin writes the rotation itself
 * through Fraction. The closures hold the node by reference, so it must be alive whenever they are
 * called.
 */
#include "engine/scene/node.h"
#include "engine/scene/tween.h"

namespace engine {
namespace {

template <class T>
struct Property {
  T (Node::*get)() const;
  void (Node::*set)(const T&);
};

// World properties are converted through the parent at each write, so their target stays put when
// the parent moves.
constexpr Property<Vec3> kPosition{&Node::Position, &Node::SetPosition};
constexpr Property<Vec3> kLocalPosition{&Node::LocalPosition, &Node::SetLocalPosition};
constexpr Property<Vec3> kLocalScale{&Node::LocalScale, &Node::SetLocalScale};
constexpr Property<Quat> kRotation{&Node::Rotation, &Node::SetRotation};
constexpr Property<Quat> kLocalRotation{&Node::LocalRotation, &Node::SetLocalRotation};

template <class T>
Tween Drive(Node& node, Property<T> property, const T& to, float seconds) {
  return Tweens::Value(
      node, [&node, property] { return (node.*property.get)(); },
      [&node, property](const T& value) { (node.*property.set)(value); }, to, seconds);
}

Tween DriveAxis(Node& node, Property<Vec3> property, int axis, float to, float seconds) {
  const auto set = [&node, property, axis](float value) {
    // The whole value is read afresh at each step, so the other axes keep what others write: 5 on
    // axis 0 turns (1, 2, 3) into (5, 2, 3).
    Vec3 whole = (node.*property.get)();
    whole[axis] = value;
    (node.*property.set)(whole);
  };
  return Tweens::Value(
      node, [&node, property, axis] { return (node.*property.get)()[axis]; }, set, to, seconds);
}

}  // namespace

Tween Tweens::Move(Node& node, const Vec3& to, float seconds) { return Drive(node, kPosition, to, seconds); }

Tween Tweens::MoveLocal(Node& node, const Vec3& to, float seconds) { return Drive(node, kLocalPosition, to, seconds); }

Tween Tweens::MoveAxis(Node& node, int axis, float to, float seconds) {
  return DriveAxis(node, kPosition, axis, to, seconds);
}

Tween Tweens::MoveLocalAxis(Node& node, int axis, float to, float seconds) {
  return DriveAxis(node, kLocalPosition, axis, to, seconds);
}

Tween Tweens::Scale(Node& node, const Vec3& to, float seconds) { return Drive(node, kLocalScale, to, seconds); }

Tween Tweens::Rotate(Node& node, const Quat& to, float seconds) { return Drive(node, kRotation, to, seconds); }

Tween Tweens::RotateLocal(Node& node, const Quat& to, float seconds) {
  return Drive(node, kLocalRotation, to, seconds);
}

Tween Tweens::Spin(Node& node, const Vec3& degrees, float seconds) {
  return Fraction(node, seconds, [&node, degrees, from = std::optional<Quat>()](float t) mutable {
    // Taken at the first call, not when the tween is made, so a turn made in between counts.
    if (!from) from = node.LocalRotation();
    // The angles are scaled before they become a rotation, so 720 degrees makes two full turns; a
    // blend between the end rotations would see none.
    node.SetLocalRotation(*from * FromEuler(degrees * t));
  });
}

}  // namespace engine

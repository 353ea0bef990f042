// One object of the scene: a named transform with components and children.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace engine {

// Look-ups named Find give null when there is nothing; Child and Get treat that as a fault. Memory is freed only at
// the end of a frame, so plain pointers are safe within one. Store a Ref.
class Node final : public Tracked {
 public:
  // An empty, active node: at the top of the scene when it has no parent.
  static Node& Create(std::string name, Node* parent = nullptr);
  // A node that moves further than this in one frame was put there: its trails and particles do not join the places.
  static constexpr float kLongestStride = 4;
  ~Node();
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  // A copy of this tree with the same local pose. References inside the tree lead into the copy; others are kept.
  Node& Clone(Node* parent = nullptr) const;
  // At the end of the frame, with all below it.
  void Destroy();
  // At once: callbacks run, Refs go empty and the parent lets go.
  void DestroyNow();
  // For a node at the top of the scene: it survives scene loads.
  void KeepAcrossLoads() { kept_ = true; }

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  // The render layer, 0 to 31, of this node alone.
  int Layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }
  // Fades whatever is drawn on and below the node.
  float Opacity() const { return opacity_; }
  void SetOpacity(float opacity) { opacity_ = opacity; }
  // "InitPanel/bg/btnStart", for messages.
  std::string FullPath() const;

  // Its own flag; and whether all above it are active too.
  bool Active() const { return active_; }
  bool ActiveInScene() const { return active_in_scene_; }
  void SetActive(bool active);

  // Null at the top of the scene.
  Node* Parent() const { return parent_ && parent_->parent_ ? parent_ : nullptr; }
  // The node becomes the last child. Null moves it to the top of the scene.
  void SetParent(Node* parent, bool keep_world_pose = true);
  int SiblingIndex() const;
  // True for the node itself too.
  bool IsWithin(const Node& ancestor) const;

  int ChildCount() const { return static_cast<int>(children_.size()); }
  Node& Child(int index) const;
  // By the name of a direct child, or a path of such names: "anim/skeleton". Inactive nodes count.
  Node& Child(std::string_view path) const;
  Node* FindChild(std::string_view path) const;
  // The first node of that name at any depth, this one included.
  Node* FindInTree(std::string_view name);
  // Copies, which are safe to walk while the tree changes. Tree() is this node and all below it, parents first.
  std::vector<Node*> Children() const;
  std::vector<Node*> Tree();

  template <class T>
  T& Add() {
    return static_cast<T&>(AddComponent(&MakeComponent<T>));
  }
  template <class T>
  T* Find() const {
    for (const auto& component : components_) {
      if (auto* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }
  template <class T>
  T& Get() const {
    T* component = Find<T>();
    if (!component) FailMissing(typeid(T));
    return *component;
  }
  // On this node or the nearest one above it.
  template <class T>
  T* FindAbove() const {
    for (const Node* node = this; node; node = node->parent_) {
      if (T* component = node->Find<T>()) return component;
    }
    return nullptr;
  }
  // On this node or below it, parents first, inactive nodes included.
  template <class T>
  T* FindBelow() const {
    T* found = Find<T>();
    for (size_t i = 0; !found && i < children_.size(); ++i) found = children_[i]->FindBelow<T>();
    return found;
  }
  template <class T>
  std::vector<T*> FindAllBelow() {
    std::vector<T*> found;
    for (Node* node : Tree()) {
      for (const auto& component : node->components_) {
        if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
      }
    }
    return found;
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  // The pose relative to the parent.
  Vec3 LocalPosition() const { return local_.position; }
  Quat LocalRotation() const { return local_.rotation; }
  Vec3 LocalEuler() const { return ToEuler(local_.rotation); }
  Vec3 LocalScale() const { return local_.scale; }
  void SetLocalPosition(const Vec3& position);
  void SetLocalRotation(const Quat& rotation);
  void SetLocalEuler(const Vec3& degrees) { SetLocalRotation(FromEuler(degrees)); }
  void SetLocalScale(const Vec3& scale);
  void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

  // The pose in the world. Scales multiply by axis: a turned child of a stretched parent is not sheared.
  Vec3 Position() const { return World().position; }
  Quat Rotation() const { return World().rotation; }
  Vec3 Euler() const { return ToEuler(Rotation()); }
  Vec3 Scale() const { return World().scale; }
  Mat4 Matrix() const;
  Vec3 Forward() const { return Rotation() * kAxisZ; }
  Vec3 Right() const { return Rotation() * kAxisX; }
  Vec3 Up() const { return Rotation() * kAxisY; }
  void SetPosition(const Vec3& position);
  void SetRotation(const Quat& rotation);
  void SetEuler(const Vec3& degrees) { SetRotation(FromEuler(degrees)); }
  // Turns the forward axis to a point; the node's own position changes nothing.
  void FaceToward(const Vec3& point);
  // By Euler angles about its own axes.
  void Turn(const Vec3& degrees) { SetLocalRotation(local_.rotation * FromEuler(degrees)); }
  // Carries the node round a point, turning it as it goes.
  void Orbit(const Vec3& centre, const Vec3& axis, float degrees);

  Vec3 ToWorld(const Vec3& local_point) const;
  Vec3 ToLocal(const Vec3& world_point) const;

  // From now on its components get OnMove.
  void WatchMoves() { watched_ = true; }

 private:
  friend class Component;
  friend class Stage;
  friend class TreeCopier;
  friend class TreeReader;

  struct Pose {
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1};
  };

  Node() = default;
  const Pose& World() const {
    if (world_stale_) UpdateWorld();
    return world_;
  }
  void UpdateWorld() const;
  void InvalidateWorld();

  Component& AddComponent(ComponentMaker make);
  Component& AddDormant(ComponentMaker make);
  Node& Adopt(std::unique_ptr<Node> child);
  std::unique_ptr<Node> Detach();
  void RefreshActivity();
  bool UpdateActiveFlags();
  void RefreshComponents();
  [[noreturn]] void FailMissing(const std::type_info& type) const;

  Pose local_;
  mutable Pose world_;
  mutable bool world_stale_ = true;
  bool watched_ = false;
  bool active_ = true;
  bool active_in_scene_ = false;
  bool kept_ = false;
  bool destroying_ = false;
  int layer_ = 0;
  float opacity_ = 1;
  Node* parent_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  std::string name_;
  std::string tag_;
};

}  // namespace engine

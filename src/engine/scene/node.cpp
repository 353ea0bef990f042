/*
 * Keeps the node tree: a parent owns its children, and a node created without one goes below
 * Stage's root. Changes of parent run through Detach and Adopt, which only move ownership, so
 * their callers see to flags, poses and components. Activity goes in two passes, UpdateActiveFlags
 * for the subtree and then RefreshComponents with its callbacks. DestroyNow runs the ending
 * callbacks while the tree is still whole, then hands the memory to Stage.
 */
#include "engine/scene/node.h"

#include "engine/core/type_name.h"
#include "engine/scene/stage.h"

namespace engine {

Node& Node::Create(std::string name, Node* parent) {
  Node& node = (parent ? *parent : Stage::Root()).Adopt(std::unique_ptr<Node>(new Node));
  node.name_ = std::move(name);
  // The new node has no components yet, so the flags can be set without any callback.
  node.UpdateActiveFlags();
  return node;
}

Node::~Node() = default;

void Node::Destroy() { Stage::Doom(*this); }

void Node::DestroyNow() {
  if (destroying_) return;
  for (Node* node : Tree()) {
    node->destroying_ = true;
    for (size_t i = 0; i < node->components_.size(); ++i) node->components_[i]->Retire();
  }
  // Refs stay good until every callback of the tree has run.
  for (Node* node : Tree()) {
    // The tree is walked afresh, so nodes added during the Retire calls are marked and ended too.
    node->destroying_ = true;
    node->active_in_scene_ = false;
    for (const auto& component : node->components_) component->EndLife();
    node->EndLife();
  }
  Stage::FreeAtFrameEnd(Detach());
}

std::string Node::FullPath() const { return Parent() ? Parent()->FullPath() + "/" + name_ : name_; }

void Node::SetActive(bool active) {
  if (active == active_) return;
  active_ = active;
  RefreshActivity();
}

void Node::RefreshActivity() {
  // All flags first, so that a callback sees the whole tree in its new state.
  if (UpdateActiveFlags()) RefreshComponents();
}

bool Node::UpdateActiveFlags() {
  // A node without a parent counts as inactive. If the result is unchanged, nothing below can
  // change through it either: switching a child on under an inactive parent alters no flag and
  // brings no callbacks.
  const bool active = active_ && parent_ && parent_->active_in_scene_;
  if (active == active_in_scene_) return false;
  active_in_scene_ = active;
  for (const auto& child : children_) child->UpdateActiveFlags();
  return true;
}

// By index, because callbacks add components and children; again if they moved a child away.
void Node::RefreshComponents() {
  for (size_t i = 0; i < components_.size(); ++i) components_[i]->Refresh();
  for (size_t i = 0; i < children_.size();) {
    Node* child = children_[i].get();
    if (child->active_) child->RefreshComponents();
    // Only the pointer is compared, never followed, as the child may be gone. Starting again at 0
    // can refresh a sibling twice.
    i = i < children_.size() && children_[i].get() == child ? i + 1 : 0;
  }
}

void Node::SetParent(Node* parent, bool keep_world_pose) {
  Node& new_parent = parent ? *parent : Stage::Root();
  if (&new_parent == parent_ || destroying_) return;
  if (new_parent.IsWithin(*this)) Fail("{} cannot be put below itself", FullPath());

  // Read before the move, while the old parent still counts.
  const Pose world = World();
  new_parent.Adopt(Detach());
  if (keep_world_pose) {
    SetPosition(world.position);
    SetRotation(world.rotation);
    for (int axis = 0; axis < 3; ++axis) {
      const float inherited = new_parent.Scale()[axis];
      // World scale 6 under a parent of scale 2 gives a local 3; under a scale of 0 the local
      // scale stays as it was.
      if (inherited != 0) local_.scale[axis] = world.scale[axis] / inherited;
    }
  }
  // Needed when the local pose is kept, as no setter has run then, and for the scale, which was
  // written directly.
  InvalidateWorld();
  const Attachment how = keep_world_pose ? Attachment::kKeptWorldPose : Attachment::kKeptLocalPose;
  for (size_t i = 0; i < components_.size(); ++i) components_[i]->OnAttach(how);
  RefreshActivity();
}

Node& Node::Adopt(std::unique_ptr<Node> child) {
  child->parent_ = this;
  return *children_.emplace_back(std::move(child));
}

std::unique_ptr<Node> Node::Detach() {
  // Must come first, since it looks the node up through `parent_`, which the next line clears.
  const int index = SiblingIndex();
  auto& siblings = std::exchange(parent_, nullptr)->children_;
  std::unique_ptr<Node> self = std::move(At(siblings, index));
  siblings.erase(siblings.begin() + index);
  return self;
}

int Node::SiblingIndex() const {
  const auto& siblings = Require(parent_, "the node's parent").children_;
  // From the back: the newest are the ones that move.
  const auto found = std::find_if(siblings.rbegin(), siblings.rend(), [&](const auto& s) { return s.get() == this; });
  return static_cast<int>(siblings.rend() - found) - 1;
}

bool Node::IsWithin(const Node& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

Node& Node::Child(int index) const {
  if (index < 0 || index >= ChildCount()) FailMissingPart("{} has no child {}", FullPath(), index);
  return *children_[index];
}

Node& Node::Child(std::string_view path) const {
  Node* child = FindChild(path);
  if (!child) FailMissingPart("{} has no child \"{}\"", FullPath(), path);
  return *child;
}

Node* Node::FindChild(std::string_view path) const {
  const size_t slash = path.find('/');
  for (const auto& child : children_) {
    if (child->name_ != path.substr(0, slash)) continue;
    // The first child of that name decides: if the rest of the path is missing below it, a later
    // sibling of the same name is not tried.
    return slash == std::string_view::npos ? child.get() : child->FindChild(path.substr(slash + 1));
  }
  return nullptr;
}

Node* Node::FindInTree(std::string_view name) {
  if (name_ == name) return this;
  for (const auto& child : children_) {
    // Depth first, so a match deep below the first child wins over the second child itself.
    if (Node* found = child->FindInTree(name)) return found;
  }
  return nullptr;
}

std::vector<Node*> Node::Children() const {
  std::vector<Node*> children;
  children.reserve(children_.size());
  for (const auto& child : children_) children.push_back(child.get());
  return children;
}

std::vector<Node*> Node::Tree() {
  std::vector<Node*> nodes;
  const auto collect = [&nodes](const auto& self, Node& node) -> void {
    nodes.push_back(&node);
    for (const auto& child : node.children_) self(self, *child);
  };
  collect(collect, *this);
  return nodes;
}

Component& Node::AddDormant(ComponentMaker make) {
  // Neither OnAttach nor Refresh is called here; that is left to the caller, as AddComponent does.
  Component& component = *components_.emplace_back(make());
  component.node_ = this;
  component.make_ = make;
  return component;
}

Component& Node::AddComponent(ComponentMaker make) {
  Component& component = AddDormant(make);
  component.OnAttach(Attachment::kKeptLocalPose);
  component.Refresh();
  return component;
}

void Node::FailMissing(const std::type_info& type) const {
  FailMissingPart("{} has no {}", FullPath(), ShortTypeName(type));
}

}  // namespace engine

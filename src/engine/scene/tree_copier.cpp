/*
 * Copies a node tree in two passes: CopyShape makes the nodes and dormant components and notes
 * each original with its copy, then Copy transfers the component fields. The fields come last so
 * that a reference can be led to any copy in the tree, even one made later.
 */
#include "engine/scene/tree_copier.h"

#include "engine/scene/fields.h"
#include "engine/scene/stage.h"

namespace engine {

std::unique_ptr<Node> TreeCopier::Copy(const Node& tree) {
  TreeCopier copier;
  std::unique_ptr<Node> copy = copier.CopyShape(tree);
  const CopyMap map = [&copier](const Tracked* object) {
    const auto found = copier.copies_.find(object);
    // Null means that the object is not part of the copied tree.
    return found == copier.copies_.end() ? nullptr : found->second;
  };
  for (const auto& pair : copier.components_) CopyField(*pair.first, *pair.second, map);
  return copy;
}

std::unique_ptr<Node> TreeCopier::CopyShape(const Node& node) {
  std::unique_ptr<Node> copy(new Node);
  copies_[&node] = copy.get();
  copy->name_ = node.name_;
  copy->tag_ = node.tag_;
  copy->layer_ = node.layer_;
  copy->opacity_ = node.opacity_;
  copy->active_ = node.active_;
  copy->local_ = node.local_;
  for (const auto& component : node.components_) {
    Component& made = copy->AddDormant(component->make_);
    made.enabled_ = component->enabled_;
    copies_[component.get()] = &made;
    components_.emplace_back(component.get(), &made);
  }
  for (const auto& child : node.children_) copy->Adopt(CopyShape(*child));
  return copy;
}

Node& Node::Clone(Node* parent) const {
  // The copy is adopted before it is awakened, so its callbacks already find it in its place below
  // the parent.
  Node& copy = (parent ? *parent : Stage::Root()).Adopt(TreeCopier::Copy(*this));
  Stage::Awaken({&copy});
  return copy;
}

}  // namespace engine

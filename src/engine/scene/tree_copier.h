// Copies node trees: for Node::Clone and for scene loads.
#pragma once

#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/scene/node.h"

namespace engine {

class TreeCopier {
 public:
  // The copy has no parent, and none of its callbacks has run.
  static std::unique_ptr<Node> Copy(const Node& tree);

 private:
  std::unique_ptr<Node> CopyShape(const Node& node);

  std::unordered_map<const Tracked*, Tracked*> copies_;
  std::vector<std::pair<Component*, Component*>> components_;
};

}  // namespace engine

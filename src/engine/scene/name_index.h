// The names of a node tree read once, so that many look-ups by name each cost little and find what Node's own
// FindChild and FindInTree find.
#pragma once

#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/scene/node.h"

namespace engine {

// It holds the tree's shape and names as they were when it was made: make it where they no longer change, and let it
// go before they do.
class NameIndex {
 public:
  explicit NameIndex(Node& top);
  NameIndex(const NameIndex&) = delete;
  NameIndex& operator=(const NameIndex&) = delete;

  Node& Top() const { return *order_.front(); }
  // As node.FindChild(path) and node.FindInTree(name), for the top or any node below it.
  Node* FindChild(const Node& node, std::string_view path) const;
  Node* FindInTree(const Node& node, std::string_view name) const;

 private:
  using ChildName = std::pair<int, std::string_view>;  // A parent's place, and a name.
  struct ChildNameHash {
    size_t operator()(const ChildName& key) const;
  };

  int PlaceOf(const Node& node) const;

  // In the order of FindInTree, parents first, and for each node the place past the last node below it.
  std::vector<Node*> order_;
  std::vector<int> ends_;
  std::unordered_map<const Node*, int> places_;
  std::unordered_map<std::string_view, std::vector<int>> named_;  // Each name's places, in order.
  std::unordered_map<ChildName, Node*, ChildNameHash> first_children_;
};

}  // namespace engine

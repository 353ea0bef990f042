// Look-ups by name in a node tree for many names at once, which find what Node's own FindChild and FindInTree find at
// far less than a search for each.
#pragma once

#include <span>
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

// Finds below one node what its FindChild and FindInTree find for many paths and names, reading no more of the tree
// than those searches would: where the tree may change between one use and the next, as between two animators.
class NameSearch {
 public:
  explicit NameSearch(Node& top) : top_(top) {}

  // As top.FindChild(path). Each node that a path passes through reads its children's names once.
  Node* FindChild(std::string_view path);
  // As top.FindInTree(name) for each of the names, in one walk that ends once each is found.
  std::vector<Node*> FindInTree(std::span<const std::string_view> names) const;

 private:
  const std::unordered_map<std::string_view, Node*>& ChildrenOf(const Node& node);

  Node& top_;
  std::unordered_map<const Node*, std::unordered_map<std::string_view, Node*>> children_;  // The first of each name.
};

}  // namespace engine

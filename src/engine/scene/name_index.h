// The names of a node tree read once, so that many look-ups by name each cost little and find what Node's own
// FindChild and FindInTree find.
#pragma once

#include <memory>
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

// While one is open on this thread, the names of a tree are read once for all who look them up through Below, as the
// many skinned parts of one model do. Open one only where no node changes its name or place until it closes.
class SharedNames {
 public:
  SharedNames();
  ~SharedNames();
  SharedNames(const SharedNames&) = delete;
  SharedNames& operator=(const SharedNames&) = delete;

  // Names that hold the tree below `top`: read while one is open, for it or for a node above it; else read now.
  static std::shared_ptr<const NameIndex> Below(Node& top);

 private:
  SharedNames* outer_;
  std::unordered_map<const Node*, std::shared_ptr<const NameIndex>> read_;  // By their tops.
};

}  // namespace engine

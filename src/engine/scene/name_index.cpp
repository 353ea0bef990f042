#include "engine/scene/name_index.h"

#include <algorithm>
#include <functional>

namespace engine {

// Without recursion: a tree may be as deep as it is large. The maps take their room once the nodes are counted.
NameIndex::NameIndex(Node& top) {
  std::vector<int> parents{-1};
  order_.push_back(&top);
  ends_.push_back(1);
  std::vector<std::pair<int, int>> open{{0, 0}};  // The places of the nodes being walked, and their next children.
  while (!open.empty()) {
    const auto [place, next] = open.back();
    if (next == order_[place]->ChildCount()) {
      ends_[place] = Count(order_);
      open.pop_back();
      continue;
    }
    ++open.back().second;
    open.emplace_back(Count(order_), 0);
    order_.push_back(&order_[place]->Child(next));
    ends_.push_back(Count(order_));
    parents.push_back(place);
  }

  places_.reserve(order_.size());
  named_.reserve(order_.size());
  first_children_.reserve(order_.size());
  for (int place = 0; place < Count(order_); ++place) {
    Node& node = *order_[place];
    places_.emplace(&node, place);
    named_[node.Name()].push_back(place);
    // Children lie in their order, so the first of each name comes first.
    if (parents[place] >= 0) first_children_.try_emplace({parents[place], node.Name()}, &node);
  }
}

size_t NameIndex::ChildNameHash::operator()(const ChildName& key) const {
  return std::hash<std::string_view>()(key.second) ^ (std::hash<int>()(key.first) * 0x9e3779b97f4a7c15U);
}

int NameIndex::PlaceOf(const Node& node) const {
  const auto found = places_.find(&node);
  if (found == places_.end()) Fail("{} is not in the tree of {}", node.FullPath(), Top().FullPath());
  return found->second;
}

// Through the first child of each name, as Node::FindChild goes.
Node* NameIndex::FindChild(const Node& node, std::string_view path) const {
  int place = PlaceOf(node);
  for (;;) {
    const size_t slash = path.find('/');
    const auto found = first_children_.find({place, path.substr(0, slash)});
    if (found == first_children_.end()) return nullptr;
    if (slash == std::string_view::npos) return found->second;
    place = places_.at(found->second);
    path.remove_prefix(slash + 1);
  }
}

// The nodes below one lie just after it, so the first of the name from its place on is the first below it, if any.
Node* NameIndex::FindInTree(const Node& node, std::string_view name) const {
  const int place = PlaceOf(node);
  const auto named = named_.find(name);
  if (named == named_.end()) return nullptr;
  const auto first = std::ranges::lower_bound(named->second, place);
  return first != named->second.end() && *first < ends_[place] ? order_[*first] : nullptr;
}

Node* NameSearch::FindChild(std::string_view path) {
  const Node* node = &top_;
  for (;;) {
    const size_t slash = path.find('/');
    const auto& children = ChildrenOf(*node);
    const auto found = children.find(path.substr(0, slash));
    if (found == children.end()) return nullptr;
    if (slash == std::string_view::npos) return found->second;
    node = found->second;
    path.remove_prefix(slash + 1);
  }
}

const std::unordered_map<std::string_view, Node*>& NameSearch::ChildrenOf(const Node& node) {
  const auto [read, added] = children_.try_emplace(&node);
  if (added) {
    read->second.reserve(node.ChildCount());
    for (int i = 0; i < node.ChildCount(); ++i) read->second.try_emplace(node.Child(i).Name(), &node.Child(i));
  }
  return read->second;
}

// Parents first, as FindInTree walks.
std::vector<Node*> NameSearch::FindInTree(std::span<const std::string_view> names) const {
  std::vector<Node*> found(names.size(), nullptr);
  std::unordered_map<std::string_view, std::vector<size_t>> wanted;
  for (size_t i = 0; i < names.size(); ++i) wanted[names[i]].push_back(i);
  const auto walk = [&](const auto& self, Node& node) -> void {
    if (const auto named = wanted.find(node.Name()); named != wanted.end()) {
      for (const size_t i : named->second) found[i] = &node;
      wanted.erase(named);
    }
    for (int i = 0; i < node.ChildCount() && !wanted.empty(); ++i) self(self, node.Child(i));
  };
  if (!wanted.empty()) walk(walk, top_);
  return found;
}

}  // namespace engine

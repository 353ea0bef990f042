#include "engine/scene/name_index.h"

#include <algorithm>
#include <functional>

namespace engine {

// Without recursion: a tree may be as deep as it is large.
NameIndex::NameIndex(Node& top) {
  struct Open {
    Node* node;
    int place;
    int next_child;
  };
  std::vector<Open> open;
  const auto enter = [&](Node& node) {
    const int place = Count(order_);
    order_.push_back(&node);
    ends_.push_back(place + 1);
    places_.emplace(&node, place);
    named_[node.Name()].push_back(place);
    open.push_back({&node, place, 0});
  };
  enter(top);
  while (!open.empty()) {
    Open& last = open.back();
    if (last.next_child == last.node->ChildCount()) {
      ends_[last.place] = Count(order_);
      open.pop_back();
      continue;
    }
    const int parent = last.place;
    Node& child = last.node->Child(last.next_child++);
    first_children_.try_emplace({parent, child.Name()}, &child);
    enter(child);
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

}  // namespace engine

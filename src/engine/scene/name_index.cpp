#include "engine/scene/name_index.h"

#include <algorithm>
#include <functional>

namespace engine {
namespace {

thread_local SharedNames* open_names = nullptr;

}  // namespace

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

SharedNames::SharedNames() : outer_(std::exchange(open_names, this)) {}

SharedNames::~SharedNames() { open_names = outer_; }

std::shared_ptr<const NameIndex> SharedNames::Below(Node& top) {
  if (!open_names) return std::make_shared<const NameIndex>(top);
  auto& read = open_names->read_;
  for (const Node* above = &top; above; above = above->Parent()) {
    if (const auto found = read.find(above); found != read.end()) return found->second;
  }
  return read[&top] = std::make_shared<const NameIndex>(top);
}

}  // namespace engine

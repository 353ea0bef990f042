#include "engine/scene/name_index.h"

#include <gmock/gmock.h>

#include <set>

#include "engine/core/random.h"
#include "engine/platform/engine.h"
#include "engine/scene/fields.h"
#include "engine/scene/template.h"
#include "support/errors.h"

namespace engine {
namespace {

// Names that paths may be made of, some holding the path's own marks, many of them alike.
constexpr std::string_view kNames[] = {"a", "a", "b", "b", "a/b", "", "/", "..", ".", "a/"};
constexpr int kTrees = 600;
constexpr int kAnimatedTrees = 1000;
constexpr int kLargestTree = 12;
constexpr int kMadeUpPaths = 16;

// A reference resolved as a template's reads did when each was a search of the tree: null where it is a fault.
Node* SearchedReference(Node& here, Node& root, std::string_view path) {
  const auto from = [](Node& tree, std::string_view path) -> Node* {
    const size_t slash = path.find('/');
    Node* first = tree.FindInTree(path.substr(0, slash));
    return first && slash != std::string_view::npos ? first->FindChild(path.substr(slash + 1)) : first;
  };
  if (path == ".") return &here;
  if (path == "..") return here.Parent();
  if (path.starts_with("../")) return here.Parent() ? SearchedReference(*here.Parent(), root, path.substr(3)) : nullptr;
  Node* found = here.FindChild(path);
  if (!found) found = from(here, path);
  if (!found) found = from(root, path);
  return found;
}

// An animator's target as its binding found it when each was a search of the tree.
Node* SearchedTarget(Node& top, std::string_view path) {
  if (path.empty()) return &top;
  Node* child = top.FindChild(path);
  return child ? child : top.FindInTree(path);
}

Node* IndexedReference(Node& here, const NameIndex& names, std::string_view path) {
  try {
    return &FieldContext{&here, &names}.Resolve(path);
  } catch (const Fault&) {
    return nullptr;
  }
}

class Sweep {
 public:
  explicit Sweep(uint64_t seed) : random_(seed) {}

  // A tree whose nodes each hang below any earlier one, at the top of the scene.
  Node& Tree() {
    Node& top = Node::Create(Name());
    std::vector<Node*> nodes{&top};
    for (int count = random_.Int(0, kLargestTree); count > 0; --count) {
      nodes.push_back(&Node::Create(Name(), nodes[random_.Int(0, Count(nodes))]));
    }
    return top;
  }

  // Paths of one to three names, now and then after "../" or ending in "/", or a node's own path below the top.
  std::vector<std::string> Paths(Node& top) {
    std::vector<std::string> paths;
    for (int i = 0; i < kMadeUpPaths; ++i) {
      std::string path = random_.Int(0, 6) == 0 ? "../" : "";
      for (int names = random_.Int(1, 4); names > 0; --names) path += Name() + (names > 1 ? "/" : "");
      if (random_.Int(0, 8) == 0) path += "/";
      paths.push_back(path);
    }
    for (Node* node : top.Tree()) {
      std::string path = node->Name();
      for (const Node* above = node->Parent(); above && above != &top; above = above->Parent()) {
        path = above->Name() + "/" + path;
      }
      paths.push_back(path);
    }
    return paths;
  }

  // The tree as a template writes it.
  static std::string Written(const Node& node) {
    std::vector<std::string> children;
    for (const Node* child : node.Children()) children.push_back(Written(*child));
    return fmt::format(R"({{"name": "{}", "children": [{}]}})", node.Name(), fmt::join(children, ", "));
  }

 private:
  std::string Name() { return std::string(kNames[random_.Int(0, std::size(kNames))]); }

  RandomSource random_;
};

// Names that hold "/" or are alike, paths through them or past the top, and nodes found again and again: an index
// made once finds for every node of the tree what a search from that node finds.
TEST(NameIndexSweep, EveryLookUpFindsWhatASearchOfTheTreeFinds) {
  const Engine engine;
  Sweep sweep(36);
  int found = 0;
  for (int tree = 0; tree < kTrees; ++tree) {
    Node& top = sweep.Tree();
    const std::vector<std::string> paths = sweep.Paths(top);
    const std::vector<std::string_view> names(paths.begin(), paths.end());
    const NameIndex index(top);
    for (Node* node : top.Tree()) {
      NameSearch search(*node);
      const std::vector<Node*> deep = search.FindInTree(names);
      for (size_t i = 0; i < paths.size(); ++i) {
        const std::string_view path = paths[i];
        const auto where = [&] { return fmt::format("tree {}, {}, \"{}\"", tree, node->FullPath(), path); };
        ASSERT_EQ(index.FindChild(*node, path), node->FindChild(path)) << where();
        ASSERT_EQ(index.FindInTree(*node, path), node->FindInTree(path)) << where();
        ASSERT_EQ(search.FindChild(path), node->FindChild(path)) << where();
        ASSERT_EQ(deep[i], node->FindInTree(path)) << where();
        Node* reference = SearchedReference(*node, top, path);
        ASSERT_EQ(IndexedReference(*node, index, path), reference) << where();
        found += reference != nullptr;
      }
    }
    top.DestroyNow();
  }
  // Most look-ups find a node, and many do not.
  EXPECT_GT(found, kTrees * 40);
}

// The properties that a clip's tracks set, one for each path, which each show on the node that the path finds.
struct Shown {
  std::string_view property;
  std::string_view key;
  bool (*on)(const Node& node);
};
constexpr Shown kShown[] = {
    {"move", "[0, 1]", [](const Node& node) { return node.LocalPosition().y != 0; }},
    {"turn", "[0, 90]", [](const Node& node) { return node.LocalRotation() != Quat(1, 0, 0, 0); }},
    {"scale", "[0, 2]", [](const Node& node) { return node.LocalScale().x != 1; }},
    {"alpha", "[0, 0.5]", [](const Node& node) { return node.Opacity() != 1; }},
};

// An animator's tracks move what a search from its node finds, and each that finds none is logged.
TEST(NameIndexSweep, EveryTrackMovesWhatASearchOfItsAnimatorsTreeFinds) {
  const Engine engine;
  AllowError("to animate");
  Sweep sweep(37);
  int moved = 0;
  for (int tree = 0; tree < kAnimatedTrees; ++tree) {
    Node& drawn = sweep.Tree();
    const std::vector<std::string> made = sweep.Paths(drawn);
    // None, one made up, the last node's own, and any node's own.
    const std::string paths[] = {"", made[0], made.back(), made[kMadeUpPaths + tree % (made.size() - kMadeUpPaths)]};
    static_assert(std::size(paths) == std::size(kShown));
    std::string written = Sweep::Written(drawn);
    drawn.DestroyNow();
    std::vector<std::string> tracks;
    for (size_t i = 0; i < std::size(kShown); ++i) {
      tracks.push_back(fmt::format(R"("{}.{}": [{}])", paths[i], kShown[i].property, kShown[i].key));
    }
    written.insert(written.size() - 1, fmt::format(R"(, "Animator": {{"clips": {{"up": {{{}}}}}, "default": "up"}})",
                                                   fmt::join(tracks, ", ")));
    Node& top = Template(Json::Parse(written)).Spawn();
    const size_t logged = LogLines().size();
    Engine::Step(0.01f);
    std::set<std::string_view> missing;  // A path that two tracks share is one target.
    for (size_t i = 0; i < std::size(kShown); ++i) {
      const Node* target = SearchedTarget(top, paths[i]);
      if (!target) missing.insert(paths[i]);
      for (const Node* node : top.Tree()) {
        ASSERT_EQ(kShown[i].on(*node), node == target) << tree << ": " << written << ": " << node->FullPath();
      }
      moved += target != nullptr;
    }
    const auto lines = std::span(LogLines()).subspan(logged);
    EXPECT_EQ(std::ranges::count_if(lines, [](const std::string& line) { return line.ends_with("to animate"); }),
              Count(missing))
        << tree;
    top.DestroyNow();
  }
  EXPECT_GT(moved, kAnimatedTrees * 2);
}

}  // namespace
}  // namespace engine

#include <gmock/gmock.h>

#include <chrono>

#include "engine/platform/engine.h"
#include "engine/scene/animator.h"
#include "engine/scene/fields.h"
#include "engine/scene/particle_system.h"
#include "engine/scene/template.h"
#include "support/errors.h"

namespace engine {
namespace {

// Far longer than binding a controller's targets takes, and far shorter than a search of the tree for each would take.
constexpr auto kMoment = std::chrono::seconds(4);
// A controller's targets among many more children of its node.
constexpr int kTargets = 30'000;
constexpr int kChildren = 100'000;
// Animators one inside another as deep as a template's JSON may nest them.
constexpr int kNestedAnimators = 90;

class Playing : public testing::Test {
 protected:
  static Node& Spawn(std::string_view tree) { return Template(Json::Parse(tree)).Spawn(); }
  static void Run(float seconds) {
    for (float left = seconds; left > 0.005f; left -= 0.01f) Engine::Step(0.01f);
  }

  // The particles that a camera would draw now.
  std::vector<Quad> Look(Node& effect) {
    DrawList list;
    list.Reset(*camera_);
    for (Renderer* renderer : effect.FindAllBelow<Renderer>()) renderer->Draw(list);
    return list.quads;
  }

  Engine engine_;
  Ref<Camera> camera_ = Spawn(R"({"Camera": {"orthographic": true, "half_height": 1000}})").Get<Camera>();
};

class Counter : public Component {
 public:
  void Describe(Fields& fields) override {
    fields.Operation("Count", [this] { ++count; });
  }
  int count = 0;
};

TEST_F(Playing, AClipWorksOnTopOfTheRestPoseAndHoldsItsLastKeys) {
  Node& node =
      Spawn(R"({"children": [{"name": "text", "position": [5, 1, 0], "scale": 2}], "Animator": {"clips": {"fire": {
    "linear": true, "text.move": [[0, 0], [1, 10]], "text.scale": [[0, 3], [1, 1]], "alpha": [[0, 1], [1, 0]],
    "text.active": [[0, 1], [0.8, 0]]}}}})");
  Node& text = node.Child("text");
  Run(0.5f);
  EXPECT_EQ(text.LocalScale().x, 2);

  for (int replay = 0; replay < 2; ++replay) {
    node.SetActive(false);
    node.Get<Animator>().Play("fire");
    node.SetActive(true);
    Run(0.5f);
    EXPECT_LT(Distance(text.LocalPosition(), {5, 6, 0}), 0.01f);
    EXPECT_NEAR(text.LocalScale().x, 4, 0.01f);
    EXPECT_TRUE(text.Active());
    Run(1);
    EXPECT_EQ(node.Opacity(), 0);
    EXPECT_FALSE(text.Active());
  }
  EXPECT_THROW(node.Get<Animator>().Play("ice"), Fault);
}

TEST_F(Playing, ParametersChooseEachLayersStateAndEventsFireOnceALap) {
  Node& node = Spawn(R"({"children": [{"name": "arm"}, {"name": "leg"}], "Animator": {
    "clips": {"idle": {"leg.move": [[0, 1]]}, "run": {"leg.move": [[0, 2]], "arm.move": [[0, 2]]},
              "swing": {"loop": true, "length": 1, "arm.move": [[0, 3]], "leg.move": [[0, 3]], "events": [[0.5, "Count"]]}},
    "layers": [{"states": [{"name": "run", "when": "Run>0 & !Die"}, {"name": "idle", "when": ""}]},
               {"name": "Gun", "weight": 0, "mask": ["arm"],
                "states": [{"name": "swing", "when": "Atk=2", "speed": "Rate", "finish": true}]}]}})");
  auto& animator = node.Get<Animator>();
  const Counter& counter = node.Add<Counter>();
  const auto heights = [&] { return Vec2(node.Child("arm").Position().y, node.Child("leg").Position().y); };
  animator.SetInt("Run", 1);
  animator.SetFloat("Rate", 2);
  Run(0.2f);
  EXPECT_EQ(heights(), Vec2(2, 2));

  animator.SetLayerWeight("Gun", 1);
  animator.SetInt("Atk", 2);
  Run(0.05f);
  animator.SetInt("Atk", 0);
  Run(0.3f);
  EXPECT_EQ(heights(), Vec2(3, 2)) << "The swing is finished first, by the arm alone.";
  animator.SetBool("Die", true);
  Run(0.4f);
  EXPECT_EQ(heights(), Vec2(0, 1));
  EXPECT_EQ(counter.count, 1);

  animator.SetInt("Atk", 2);
  Run(1.5f);
  EXPECT_EQ(counter.count, 4);
  animator.SetLayerWeight("Gun", 0);
  Run(1);
  EXPECT_EQ(counter.count, 4);
  EXPECT_EQ(heights(), Vec2(0, 1));
}

// Each track moves the node that its path names: a child by that path first, through the first child of each name;
// else the first node of that whole name at any depth, parents first, the animator's own node included.
TEST_F(Playing, ATrackMovesTheFirstNodeOfItsNameChildrenFirst) {
  const struct {
    std::string_view target;
    std::string_view children;
    std::string_view moved;  // The tag of the node that the track moves; none where it is missing.
  } cases[] = {
      {"x", R"({"name": "a", "children": [{"name": "x"}]}, {"name": "x", "tag": "moved"}, {"name": "x"})", "moved"},
      {"x", R"({"name": "a", "children": [{"name": "x", "tag": "moved"}]}, {"name": "b", "children": [{"name": "x"}]})",
       "moved"},
      {"top", R"({"name": "a", "children": [{"name": "top"}]})", "top"},
      {"a/x",
       R"({"name": "a", "children": [{"name": "x", "tag": "moved"}]}, {"name": "a", "children": [{"name": "x"}]})",
       "moved"},
      {"a/x", R"({"name": "a"}, {"name": "a", "children": [{"name": "x"}]},
        {"name": "b", "children": [{"name": "a/x", "tag": "moved"}]})",
       "moved"},
      {"a/x", R"({"name": "a"}, {"name": "a", "children": [{"name": "x"}]})", ""},
  };
  AllowError("has no node \"a/x\" to animate");
  for (size_t i = 0; i < std::size(cases); ++i) {
    Node& top = Spawn(fmt::format(
        R"({{"name": "top", "tag": "top", "children": [{}], "Animator": {{"clips": {{"up": {{"{}.move": [[0, 1]]}}}},
        "default": "up"}}}})",
        cases[i].children, cases[i].target));
    Run(0.01f);
    std::vector<std::string> moved;
    for (const Node* node : top.Tree()) {
      if (node->LocalPosition().y != 0) moved.push_back(node->Tag());
    }
    EXPECT_EQ(moved, cases[i].moved.empty() ? std::vector<std::string>() : std::vector{std::string(cases[i].moved)})
        << i;
    EXPECT_EQ(Logged("has no node \"a/x\" to animate"), cases[i].moved.empty()) << i;
    top.DestroyNow();
  }
}

// The targets of a controller among many more children of its node, all found or each missing.
std::string ManyTargets(std::string_view named) {
  std::vector<std::string> children(kChildren - kTargets, R"({"name": "n"})");
  std::vector<std::string> clips;
  std::vector<std::string> layers;
  // Clips of a thousand tracks each, which a JSON object holds in little time, each played on a layer of its own.
  constexpr int kTracks = 1000;
  for (int clip = 0; clip < kTargets / kTracks; ++clip) {
    std::vector<std::string> tracks;
    for (int target = clip * kTracks; target < (clip + 1) * kTracks; ++target) {
      children.push_back(fmt::format(R"({{"name": "{}{}"}})", named, target));
      tracks.push_back(fmt::format(R"("t{}.move": [[0, 1]])", target));
    }
    clips.push_back(fmt::format(R"("c{}": {{{}}})", clip, fmt::join(tracks, ", ")));
    layers.push_back(fmt::format(R"({{"states": [{{"name": "c{}", "when": ""}}]}})", clip));
  }
  return fmt::format(R"({{"children": [{}], "Animator": {{"clips": {{{}}}, "layers": [{}]}}}})",
                     fmt::join(children, ", "), fmt::join(clips, ", "), fmt::join(layers, ", "));
}

// Animators one inside another, as deep as a template may nest them, each of which moves its first child, "t", above
// many more nodes.
std::string NestedAnimators() {
  std::string tree =
      fmt::format(R"({{"children": [{}]}})", fmt::join(std::vector<std::string>(kChildren, R"({"name": "n"})"), ", "));
  for (int depth = 0; depth < kNestedAnimators; ++depth) {
    tree = fmt::format(
        R"({{"Animator": {{"clips": {{"up": {{"t.move": [[0, 1]]}}}}, "default": "up"}}, "children": [{{"name": "t"}}, {}]}})",
        tree);
  }
  return tree;
}

// A controller may have as many targets as its node has children, and animators may hold one another: their targets
// are found, or each logged as missing, at once.
TEST_F(Playing, ManyTargetsAreFoundAmongManyNodesAtOnce) {
  ExpectError("to animate");
  const struct {
    std::string tree;
    int moved;
    int missing;
  } cases[] = {
      {ManyTargets("t"), kTargets, 0},
      {ManyTargets("u"), 0, kTargets},
      {NestedAnimators(), kNestedAnimators, 0},
  };
  const auto missing = [] {
    return std::ranges::count_if(LogLines(), [](const std::string& line) { return line.ends_with("to animate"); });
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    Node& top = Spawn(cases[i].tree);
    const auto missing_before = missing();
    const auto start = std::chrono::steady_clock::now();
    Run(0.01f);
    EXPECT_LT(std::chrono::steady_clock::now() - start, kMoment) << i;
    const std::vector<Node*> nodes = top.Tree();
    EXPECT_EQ(std::ranges::count_if(nodes, [](const Node* node) { return node->LocalPosition().y > 0; }),
              cases[i].moved)
        << i;
    EXPECT_EQ(missing() - missing_before, cases[i].missing) << i;
    top.DestroyNow();
  }
}

TEST_F(Playing, ParticlesFollowTheirRootThroughPauseStopAndReplay) {
  Node& effect = Spawn(R"({"ParticleSystem": {}, "children": [{"ParticleSystem": {"count": 5, "life": 0.5}},
    {"ParticleSystem": {"rate": 10, "duration": 2, "life": 1}}]})");
  auto& root = effect.Get<ParticleSystem>();
  Run(0.25f);
  EXPECT_EQ(Look(effect).size(), 5U + 3);
  root.Pause();
  Run(5);
  root.Play();
  root.Play();
  EXPECT_EQ(Look(effect).size(), 5U + 3);
  Run(1.3f);
  EXPECT_EQ(Look(effect).size(), 10U);
  root.Stop();
  Run(0.5f);
  EXPECT_EQ(Look(effect).size(), 5U);

  root.Play();
  Run(3.1f);
  EXPECT_FALSE(root.Playing());
  root.Play();
  Run(0.05f);
  EXPECT_EQ(Look(effect).size(), 5U + 1);
  root.Simulate(2.55f);
  EXPECT_EQ(Look(effect).size(), 4U);
}

TEST_F(Playing, ParticlesInTheWorldStayBehindAndLeaveTheGamesRandomSourceAlone) {
  Random::Seed(7);
  Node& effect = Spawn(R"({"ParticleSystem": {"rate": 1, "loop": true, "life": 9, "size": [1, 2], "in_world": true}})");
  for (int frame = 1; frame <= 25; ++frame) {
    effect.SetPosition(kAxisX * static_cast<float>(frame));
    Engine::Step(0.1f);
  }
  std::vector<float> places;
  for (const Quad& quad : Look(effect)) places.push_back(std::round(quad.corners[0].x + quad.corners[2].x) / 2);
  EXPECT_THAT(places, testing::ElementsAre(0, 10, 20));
  EXPECT_EQ(Random::Fraction(), RandomSource(7).Fraction());
}

}  // namespace
}  // namespace engine

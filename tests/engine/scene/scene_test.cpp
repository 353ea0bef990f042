/*
 * Drives the scene layer through whole frames and checks which callbacks run and in what order. A
 * component, routine, tween, timer or inbox message appends a line to one global list, and a test
 * steps the engine and compares that list with the lines it expects. The list outlives each test,
 * so it has to be emptied before a new engine starts. Time moves only through the steps a test
 * asks for, which makes the sums of seconds in the expectations exact enough to compare. Templates
 * and scenes are built from JSON text inside the tests, so no asset files are needed.
 */
#include <gmock/gmock.h>

#include <chrono>

#include "engine/core/clock.h"
#include "engine/core/inbox.h"
#include "engine/platform/engine.h"
#include "engine/scene/fields.h"
#include "engine/scene/routine.h"
#include "engine/scene/scenes.h"
#include "engine/scene/stage.h"
#include "engine/scene/tween.h"
#include "support/errors.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Far longer than reading a template of many references takes, and far shorter than a search of the tree for each.
constexpr auto kMoment = std::chrono::seconds(4);
// A search of the tree for each reference would visit about 30,000 x 100,000 nodes, three billion
// in all, which could not pass for a single quick read.
constexpr int kReferences = 30'000;
constexpr int kNodes = 100'000;

std::vector<std::string> events;

// The lambda holds its own copy of the text, because the action runs frames later, when the
// argument is gone.
Action Note(const std::string& event) {
  return [event] { events.push_back(event); };
}

// Leaves the list empty, so the next expectation sees only what happened after this call.
std::vector<std::string> TakeEvents() { return std::exchange(events, {}); }

// Writes the name of its node and the callback into the list, so one list shows the order across
// several nodes. The callbacks are private overrides; tests reach them only by stepping the engine
// or changing nodes.
class Witness : public Component {
 public:
  void Describe(Fields& fields) override {
    // The friend is described first, and a template that gives the component a bare string instead
    // of an object fills this field: "Witness": "far" is a reference to the node far.
    fields("friend", friend_node);
    fields("wired", wired);
    fields.Operation("Greet", [this] { Record("greet"); });
  }

  Ref<Node> friend_node;
  WiredCall wired;
  Action on_frame;

 private:
  void Record(const std::string& event) { events.push_back(node().Name() + " " + event); }
  void OnCreate() override { Record("create"); }
  void OnEnable() override { Record("enable"); }
  void OnStart() override { Record("start"); }
  void OnFixedStep() override { Record("fixed"); }
  // A given action replaces the record, so a test that sets on_frame finds no "frame" line from
  // this component.
  void OnFrame() override { on_frame ? on_frame() : Record("frame"); }
  void OnDisable() override { Record("disable"); }
  void OnPause(bool paused) override { Record(paused ? "pause" : "resume"); }
  void OnQuit() override { Record("quit"); }
  void OnDestroy() override { Record("destroy"); }
};

class SceneTest : public testing::Test {
 protected:
  SceneTest() {
    // The engine of the test before may have added its quit lines after that test's last
    // expectation, since it is torn down with the fixture.
    events.clear();
    ComponentTypes::Register<Witness>("Witness");
  }

  // The default of 0.125 is an exact binary fraction, so two steps make exactly 0.25 and the tests
  // can compare times and positions with plain equality.
  static void Step(int frames = 1, float seconds = 0.125f) {
    for (int i = 0; i < frames; ++i) Engine::Step(seconds);
  }

  // Members are built in the order of their declaration, so the engine must stay above the node
  // that is created in it.
  Engine engine_;
  Node& node_ = Node::Create("a");
};

// The event is taken by value because a coroutine keeps its parameters while it is suspended; a
// reference to the caller's temporary string would dangle by the time the wait ends.
Routine NoteAfter(Wait wait, std::string event) {
  co_await wait;
  events.push_back(event);
}

TEST_F(SceneTest, AFrameRunsInItsFixedOrder) {
  // The calls are made in another order than the one expected, so the result shows the order of
  // the frame and not that of the requests.
  Routines::Start(node_, NoteAfter(EndOfFrame(), "end of frame"));
  Tweens::After(node_, 0, Note("tween"));
  Routines::Start(node_, NoteAfter(NextFrame(), "routine"));
  Routines::Start(node_, NoteAfter(NextFixedStep(), "fixed routine"));
  node_.Add<Witness>().Every(0, 1, Note("timer"));
  Inbox::Post(node_, Note("inbox"));
  // Asked for before the frame, yet the node still lives through the whole of it: disable and
  // destroy come after the end of the frame.
  node_.Destroy();
  // Long enough for two fixed steps. The routine that waits for a fixed step resumes after the
  // first of them, hence its place between the two "a fixed" lines.
  Step(1, 0.045f);
  EXPECT_THAT(events, ElementsAre("a create", "a enable", "inbox", "a start", "a fixed", "fixed routine", "a fixed",
                                  "a frame", "timer", "routine", "tween", "end of frame", "a disable", "a destroy"));
}

// Does without the fixture because the engine has to end inside the test: the quit is heard when
// the inner block closes, and the list is read after that.
TEST(Quitting, EveryCreatedComponentHearsThePauseAndTheQuit) {
  events.clear();
  {
    Engine engine;
    ComponentTypes::Register<Witness>("Witness");
    Node::Create("a").Add<Witness>();
    Node& asleep = Node::Create("b");
    // Made inactive before the component is added, so that component is never created and hears
    // neither the pause nor the quit.
    asleep.SetActive(false);
    asleep.Add<Witness>();
    Engine::Step(0.001f);
    // Drops the lines of creation and of the first frame, which leaves just the two announcements
    // to compare.
    events.clear();
    Stage::AnnouncePause(true);
  }
  EXPECT_THAT(TakeEvents(), ElementsAre("a pause", "a quit"));
}

TEST_F(SceneTest, AComponentOnAnInactiveNodeWaitsForItsFirstActivation) {
  node_.SetActive(false);
  Node::Create("b", &node_).Add<Witness>();
  Step();
  EXPECT_THAT(events, IsEmpty());
  // The first activation creates and enables, the next two changes only disable and enable again.
  // Start waits for the following frame and comes once.
  for (const bool active : {true, false, true}) node_.SetActive(active);
  // Too short for a fixed step, so no "b fixed" line appears between start and frame.
  Step(1, 0.001f);
  EXPECT_THAT(events, ElementsAre("b create", "b enable", "b disable", "b enable", "b start", "b frame"));
}

TEST_F(SceneTest, WhateverBelongsToAnOwnerDiesWithIt) {
  Witness& witness = node_.Add<Witness>();
  // Taken while the component lives. The plain reference above must not be used after DestroyNow,
  // but this one can still be asked and throws a Fault.
  const Ref<Witness> ref = witness;
  Signal<> signal;
  signal.Add(witness, Note("listener"));
  Inbox::Post(witness, Note("inbox"));
  witness.After(0, Note("timer"));
  const Tween tween = Tweens::After(witness, 0, Note("tween"));
  const RoutineHandle routine = Routines::Start(witness, NoteAfter(NextFrame(), "routine"));
  node_.DestroyNow();
  // Removes the lines of creation and destruction, so whatever is in the list afterwards came from
  // a callback that outlived its owner.
  events.clear();

  signal.Emit();
  Step(2);
  // Completing a tween whose owner is gone must not run its callback late.
  tween.Complete();
  EXPECT_THAT(events, IsEmpty());
  EXPECT_FALSE(routine.Running());
  EXPECT_THROW(ref->Destroy(), Fault);
}

TEST_F(SceneTest, AFaultEndsOnlyItsOwnCallback) {
  node_.Add<Witness>().on_frame = [] { Fail("first"); };
  Node& other = Node::Create("b");
  // Destroys its own node from within its own frame callback. The node's memory has to last until
  // the callback returns, which reading the name afterwards proves.
  other.Add<Witness>().on_frame = [&other] {
    other.DestroyNow();
    events.push_back(other.Name() + " is still readable");
  };
  Tweens::After(node_, 0, [] { Fail("second"); });
  Tweens::After(node_, 0, Note("tween"));
  ExpectError("first");
  ExpectError("second");
  Step(1, 0.001f);
  // Only these two lines matter here; the list also holds those of creation, start and
  // destruction.
  EXPECT_THAT(events, testing::IsSupersetOf({"b is still readable", "tween"}));
}

TEST_F(SceneTest, RepeatingCallsKeepTheirRhythmAndLongFramesAreClamped) {
  int calls = 0;
  node_.Add<Witness>().Every(0, 0.1f, [&] { ++calls; });
  // 603 frames of 1/60 s make 10.05 s. Calls fall at 0, 0.1 and so on up to 10.0, which is 101.
  // The end lies midway between two calls, so rounding in the frame times cannot change the count.
  Step(603, 1.0f / 60);
  EXPECT_EQ(calls, 101);
  // A frame of a whole minute moves the clock by no more than the longest frame allowed.
  Step(1, 60);
  EXPECT_NEAR(Clock::Now(), 10.05 + Clock::kLongestFrame, 1e-3);
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPoseAndChildrenFollow) {
  node_.SetPosition({1, 0, 0});
  node_.SetEuler({0, 90, 0});
  node_.SetLocalScale(2);
  Node& child = Node::Create("b");
  child.SetPosition({5, 0, 0});
  child.SetParent(&node_);
  // The child lies 4 along the world's x axis from its parent. A turn of 90 degrees makes that the
  // parent's forward axis, and its scale of 2 halves the distance, which gives (0, 0, 2).
  EXPECT_LT(Distance(child.LocalPosition(), {0, 0, 2}), 1e-5);
  EXPECT_LT(Distance(child.Forward(), kAxisZ), 1e-5);
  EXPECT_EQ(child.Scale(), Vec3(1));
  node_.SetEuler({0, 0, 0});
  // With the turn undone, the local (0, 0, 2) is scaled by 2 and added to the parent's (1, 0, 0),
  // which gives (1, 0, 4).
  EXPECT_LT(Distance(child.Position(), {1, 0, 4}), 1e-5);
  // The child is already below the node, so this would close a loop in the tree.
  EXPECT_THROW(node_.SetParent(&child), Fault);
}

TEST_F(SceneTest, ACopyRemapsReferencesInsideItAndKeepsTheOthers) {
  const Template panel(Json::Parse(R"({"name": "panel", "Witness": {}, "children": [
      {"name": "row", "active": false, "Witness": {"friend": "icon", "wired": {"target": "panel", "call": "Greet"}},
       "children": [{"name": "icon"}]}]})"));
  Node& spawned = panel.Spawn();
  // The copy has the same name as its source and is its sibling, so it is reached through the
  // returned reference and not by name.
  Node& row = spawned.Child("row").Clone(&spawned);
  // The icon is inside the copied branch, so the copy refers to its own icon. The target on the
  // next line is the panel, outside the branch, and stays the same node.
  EXPECT_EQ(row.Get<Witness>().friend_node.Get(), &row.Child("icon"));
  EXPECT_EQ(row.Get<Witness>().wired.target.Get(), &spawned);
  row.Get<Witness>().wired.Run();
  // Both rows are inactive, so their components record nothing, although their fields can be read
  // and the wired call can be run.
  EXPECT_THAT(events, ElementsAre("panel create", "panel enable", "panel greet"));
}

TEST_F(SceneTest, ABrokenTemplateGivesOneMessageWithItsFileName) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {R"({"name": "x",)", "malformed JSON at line 1"},
      {R"({"name": "x", "Witnes": {}})", "x: Witnes: there is no such component"},
      {R"({"name": "x", "Witness": {"fiend": "x"}})", "x: Witness: there is no field \"fiend\""},
      {R"({"name": "x", "Witness": "nobody"})", "x: Witness: friend: there is no node \"nobody\""},
      {R"({"name": "x", "position": [1, 2]})", "x: position: expected a number or 3 of them"},
  };
  for (const auto& [text, message] : cases) {
    // Provides the same name again for each case, so each load must read the new text and not an
    // earlier result.
    Assets::Provide(Template::kKind, {"x", "x.json", text});
    ExpectError("x.json: " + message);
    EXPECT_FALSE(Assets::Load<Template>("x"));
  }
}

// A reference names a child by its path, through the first child of each name; else a node below whose name is the
// path's first, and then one anywhere in the template, each time the first parents first.
TEST_F(SceneTest, AReferenceFindsTheFirstNodeOfItsNameNearestFirst) {
  // In the second case the x inside a wins over the later x beside it, so the search goes down
  // into a node before it moves to the next sibling. In the fifth, a node whose own name is "a/x"
  // does not match the path.
  const struct {
    std::string_view reference;
    std::string_view children;  // Of the top; the node named "from" refers, and the one tagged "found" is meant.
  } cases[] = {
      {"x",
       R"({"name": "from", "children": [{"name": "a", "children": [{"name": "x"}]}, {"name": "x", "tag": "found"}]})"},
      {"x", R"({"name": "a", "children": [{"name": "x", "tag": "found"}]}, {"name": "x"}, {"name": "from"})"},
      {"x",
       R"({"name": "x"}, {"name": "from", "children": [{"name": "a", "children": [{"name": "x", "tag": "found"}]}]})"},
      {"a/x", R"({"name": "a", "children": [{"name": "b", "children": [{"name": "x"}]}, {"name": "x", "tag": "found"},
        {"name": "x"}]}, {"name": "a", "children": [{"name": "x"}]}, {"name": "from"})"},
      {"a/x",
       R"({"name": "b", "children": [{"name": "a/x"}]}, {"name": "a", "children": [{"name": "x", "tag": "found"}]},
        {"name": "from"})"},
      {"../x", R"({"name": "x"}, {"name": "b", "children": [{"name": "from"}, {"name": "x", "tag": "found"}]})"},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    std::string children(cases[i].children);
    // The text searched for is 14 characters long, so the component goes in right after the name
    // of the referring node, before any children it has.
    children.insert(children.find(R"("name": "from")") + 14, fmt::format(R"(, "Witness": "{}")", cases[i].reference));
    const Template tree(Json::Parse(fmt::format(R"({{"name": "top", "children": [{}]}})", children)));
    const Node* found = Require(tree.Root().FindBelow<Witness>(), "the witness").friend_node.Get();
    EXPECT_EQ(Require(found, "the node found").Tag(), "found") << i;
  }
}

// Many nodes of a large template may refer to one far from them: the template still reads at once.
TEST_F(SceneTest, ManyReferencesToAFarNodeReadAtOnce) {
  std::vector<std::string> children(kReferences, R"({"name": "near", "Witness": "far"})");
  // Adds 70,000 plain nodes after the 30,000 that refer, and the target comes after them all, the
  // worst place for a search from the front.
  children.resize(kNodes, R"({"name": "between"})");
  children.emplace_back(R"({"name": "far"})");
  const Json json = Json::Parse(fmt::format(R"({{"children": [{}]}})", fmt::join(children, ", ")));
  // The clock starts after the JSON is parsed, so only the building of the template is timed.
  const auto start = std::chrono::steady_clock::now();
  const Template tree(json);
  EXPECT_LT(std::chrono::steady_clock::now() - start, kMoment);
  const Node& far = tree.Root().Child("far");
  // Looks at eight references spread over the range, 3,750 apart, instead of all of them.
  for (int i = 0; i < kReferences; i += kReferences / 8) {
    EXPECT_EQ(tree.Root().Child(i).Get<Witness>().friend_node.Get(), &far) << i;
  }
}

TEST_F(SceneTest, ALoadReplacesAllButTheKeptNodesInALaterFrame) {
  Assets::Provide(Scene::kKind, {"hall", "hall.json", R"({"children": [{"name": "door"}]})"});
  const Ref<Node> gone = Node::Create("gone");
  node_.KeepAcrossLoads();
  const Pending<bool> load = Scenes::LoadWithProgress("hall");
  // Asking for a scene changes nothing yet; the old nodes stay until a later step.
  EXPECT_FALSE(load.Done());
  Step(2);
  EXPECT_TRUE(load.Value());
  EXPECT_FALSE(gone);
  EXPECT_TRUE(Scenes::FindNode("a") && Scenes::FindNode("door"));
  EXPECT_EQ(Scenes::SinceLoaded(), 0);

  ExpectError("nowhere");
  const Pending<bool> failed = Scenes::LoadWithProgress("nowhere");
  Step(2);
  EXPECT_FALSE(failed.Value());
  EXPECT_TRUE(Scenes::FindNode("door"));
  // The failed load leaves the clock of the scene alone: two steps of 0.125 s have passed since it
  // read 0.
  EXPECT_EQ(Scenes::SinceLoaded(), 0.25) << "the scene that stays counts on";

  Scenes::Load("hall");
  Step();
  EXPECT_EQ(Scenes::SinceLoaded(), 0) << "a new load counts afresh";
}

// Takes the pending answer by value. The copy shares its result with the one the test holds, so
// resolving that one wakes the routine.
Routine Errand(Pending<int> answer) {
  events.emplace_back("first step");
  // Awaiting another routine runs it to its end before this one goes on.
  co_await NoteAfter(Seconds(0.25f), "waited");
  const int value = co_await answer;
  events.push_back(std::to_string(value));
  co_await NextFrame();
  Fail("tripped");
}

TEST_F(SceneTest, ARoutineWaitsForTimeResultsAndOtherRoutines) {
  const Pending<int> answer;
  const RoutineHandle routine = Routines::Start(node_, Errand(answer));
  // The body runs up to its first wait inside Start, so this routine still records its first step
  // before it is stopped, and nothing after.
  Routines::Start(node_, Errand(answer)).Stop();
  Step();
  EXPECT_THAT(TakeEvents(), ElementsAre("first step", "first step"));
  Step(3);
  EXPECT_THAT(TakeEvents(), ElementsAre("waited"));
  answer.Resolve(7);
  // No step lies between the two lines: resolving resumes the waiting routine at once, inside the
  // call.
  EXPECT_THAT(TakeEvents(), ElementsAre("7"));
  ExpectError("tripped");
  Step();
  EXPECT_FALSE(routine.Running());
}

TEST_F(SceneTest, TweensRunInCreationOrderAndObeyTheirHandles) {
  // Both tweens write x in the same frames. The later one writes last, so x ends at 8 and not at
  // 100.
  Tweens::MoveAxis(node_, 0, 100, 0.25f).Then(node_, Note("first"));
  const Tween second = Tweens::Move(node_, {8, 0, 0}, 0.25f).Then(node_, Note("second"));
  Step(2);
  EXPECT_THAT(TakeEvents(), ElementsAre("first", "second"));
  EXPECT_EQ(node_.Position().x, 8);
  // A finished tween is gone, and its handle cannot bring it back.
  second.Restart();
  EXPECT_FALSE(second.Alive());

  const Tween swing = Tweens::Move(node_, {0, 0, 0}, 0.5f).Eased(Ease::kLinear).Looped(2, Loop::kYoyo);
  // Five steps are 0.625 s. The first leg takes x from 8 to 0 in 0.5 s, and the remaining 0.125 s
  // is a quarter of the way back, so x is 2.
  Step(5);
  EXPECT_EQ(node_.Position().x, 2);
  swing.SetTimeScale(0);
  Step(9);
  EXPECT_EQ(node_.Position().x, 2);
  // Completing jumps to the end of the last loop. The second leg of a yoyo ends where the first
  // began, at 8.
  swing.Complete();
  EXPECT_EQ(node_.Position().x, 8);

  node_.SetEuler({0, 350, 0});
  Tweens::Rotate(node_, FromYaw(30), 0.25f).Eased(Ease::kLinear);
  Step();
  // From 350 to 30 the short way is 40 degrees through zero; half the time gives 370, which is 10.
  // The long way round would be at 190.
  EXPECT_NEAR(node_.Euler().y, 10, 1e-3);
}

TEST_F(SceneTest, ASequenceRunsItsStepsInTurnAndCanBeReplayed) {
  const Tween sequence = Sequence(node_)
                             .Call(Note("begin"))
                             .Add(Tweens::MoveAxis(node_, 0, 4, 0.25f))
                             .Add(Tweens::MoveAxis(node_, 0, 8, 0.25f).Eased(Ease::kLinear))
                             .Wait(1)
                             .Call(Note("end"))
                             .KeptWhenDone()
                             .Pause();
  for (int play = 0; play < 2; ++play) {
    Step(3);
    EXPECT_THAT(events, IsEmpty());
    sequence.Restart();
    Step(3);
    // Three steps are 0.375 s: the first move has ended at 4 and the linear second one is halfway
    // to 8. Nine more make 1.5 s, the length of both moves and the wait.
    EXPECT_EQ(node_.Position().x, 6);
    Step(9);
    EXPECT_THAT(TakeEvents(), ElementsAre("begin", "end"));
    EXPECT_FALSE(sequence.Playing());
  }
}

}  // namespace
}  // namespace engine

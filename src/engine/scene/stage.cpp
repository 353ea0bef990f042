/*
 * Holds the live node tree and the lists from which components are started, stepped and destroyed.
 * Enlist fills the start and step lists, RunStarts and RunStep work through them, and Doom only
 * queues what RunDestruction later takes apart. The lists of nodes and components hold Refs that
 * are tested before use, since a callback may destroy what is still listed. All of it lives in one
 * static state, which Reset replaces.
 */
#include "engine/scene/stage.h"

#include <array>

#include "engine/core/clock.h"
#include "engine/scene/tree_copier.h"

namespace engine {
namespace {

struct Timer {
  Callback<> callback;
  double due;
  float interval;  // 0 for a single call.
};

struct State {
  std::unique_ptr<Node> root;
  std::vector<Ref<Component>> unstarted;
  std::array<std::vector<Ref<Component>>, 4> steps;
  std::vector<Timer> timers;
  std::vector<Ref<Node>> doomed_nodes;
  std::vector<Ref<Component>> doomed_components;
  std::vector<std::shared_ptr<void>> graveyard;
} stage;

// Gives Refs instead of pointers, so that a callback may destroy components that are still to be
// visited.
std::vector<Ref<Component>> AllComponents() {
  const std::vector<Component*> found = Stage::Root().FindAllBelow<Component>();
  return {found.begin(), found.end()};
}

}  // namespace

Node& Stage::Root() {
  if (!stage.root) {
    stage.root.reset(new Node);
    stage.root->active_in_scene_ = true;
  }
  return *stage.root;
}

void Stage::FreeAtFrameEnd(std::shared_ptr<void> object) { stage.graveyard.push_back(std::move(object)); }

void Stage::Enlist(Component& component) {
  static_assert(Component::kStepCount == std::tuple_size_v<decltype(stage.steps)>);
  if (!component.started_) stage.unstarted.emplace_back(component);
  for (int step = 0; step < Component::kStepCount; ++step) {
    const unsigned bit = 1U << step;
    // A listed bit prevents a second entry and a declined bit keeps the component out. With step 0
    // listed and step 2 declined, the mask is 0101 in binary and only steps 1 and 3 are added.
    if ((component.listed_steps_ | component.declined_steps_) & bit) continue;
    component.listed_steps_ |= bit;
    stage.steps[step].emplace_back(component);
  }
}

void Stage::RunStarts() {
  while (!stage.unstarted.empty()) {
    // The list is swapped out, because OnStart may enlist more components; the outer loop starts
    // those in the same call. One that is not running is dropped here, and Enlist adds it again as
    // long as it has not started.
    for (const Ref<Component>& component : std::exchange(stage.unstarted, {})) {
      if (!component || !component->running_ || component->started_) continue;
      // Set before the call, so that a fault or a second entry in the list cannot start it twice.
      component->started_ = true;
      Guard([&] { component->OnStart(); });
    }
  }
}

void Stage::RunStep(Component::Step step, void (Component::*callback)()) {
  auto& list = stage.steps[step];
  const bool needs_start = step == Component::kFixedStep || step == Component::kFrameStep;
  // Components enlisted during the pass lie beyond the count and wait for the next pass. Indexing
  // stays valid when the list grows.
  for (size_t i = 0, count = list.size(); i < count; ++i) {
    Component* component = list[i].Get();
    if (!component || !component->running_ || (needs_start && !component->started_)) continue;
    Guard([&] { (component->*callback)(); });
  }
  const unsigned bit = 1U << step;
  std::erase_if(list, [bit](const Ref<Component>& component) {
    if (!component) return true;
    if (component->running_ && !(component->declined_steps_ & bit)) return false;
    // The bit must be cleared together with the entry, or Enlist would never list the component
    // again. One that is switched off and on before this point keeps its one entry.
    component->listed_steps_ &= ~bit;
    return true;
  });
}

void Stage::RunFixedSteps() { RunStep(Component::kFixedStep, &Component::OnFixedStep); }
void Stage::RunFrameSteps() { RunStep(Component::kFrameStep, &Component::OnFrame); }
void Stage::RunAnimateSteps() { RunStep(Component::kAnimateStep, &Component::OnAnimate); }
void Stage::RunLayoutSteps() { RunStep(Component::kLayoutStep, &Component::OnLayout); }

void Stage::AddTimer(Owner owner, float delay, float interval, Action action) {
  stage.timers.push_back({{std::move(owner), std::move(action)}, Clock::PreciseNow() + delay, interval});
}

void Stage::RunTimers() {
  const double now = Clock::PreciseNow();
  for (size_t i = 0, count = stage.timers.size(); i < count; ++i) {
    Timer& timer = stage.timers[i];
    if (timer.due > now) continue;
    // The callback is copied and the timer fully updated before the call, because the call may add
    // timers and so move this one in memory.
    const Callback<> callback = timer.callback;
    // An empty callback marks a finished single call for the sweep below. For a repeating timer
    // due at 10 with interval 1, a call at 10.2 sets the next to 11, while one at 13.5 sets it to
    // 13.5, dropping the other missed calls.
    if (timer.interval == 0) timer.callback = nullptr;
    // A late call keeps the rhythm, but a run of long frames builds up no backlog.
    timer.due = std::max(timer.due + timer.interval, now);
    Guard(callback);
  }
  std::erase_if(stage.timers, [](const Timer& timer) { return !timer.callback; });
}

void Stage::Doom(Node& node) { stage.doomed_nodes.emplace_back(node); }

void Stage::Doom(Component& component) { stage.doomed_components.emplace_back(component); }

void Stage::RunDestruction() {
  // Taking things apart may doom or free more, so this repeats until all three lists are empty.
  while (!stage.doomed_nodes.empty() || !stage.doomed_components.empty() || !stage.graveyard.empty()) {
    for (const Ref<Component>& doomed : std::exchange(stage.doomed_components, {})) {
      Component* component = doomed.Get();
      if (!component) continue;
      // Retired while its node still holds it; only then is it taken out of the node.
      component->Retire();
      std::erase_if(component->node().components_, [&](const auto& held) { return held.get() == component; });
    }
    for (const Ref<Node>& node : std::exchange(stage.doomed_nodes, {})) {
      if (node) node->DestroyNow();
    }
    // Taken out first: a destructor may leave more to free.
    std::exchange(stage.graveyard, {}).clear();
  }
}

void Stage::AnnouncePause(bool paused) {
  for (const Ref<Component>& component : AllComponents()) {
    if (component && component->created_) Guard([&] { component->OnPause(paused); });
  }
}

void Stage::AnnounceQuit() {
  for (const Ref<Component>& component : AllComponents()) {
    if (component && component->created_) Guard([&] { component->OnQuit(); });
  }
}

// Each pass covers all the trees before the next begins, so every component found has been
// attached before any active flag is updated or any component refreshed.
void Stage::Awaken(const std::vector<Node*>& trees) {
  for (Node* tree : trees) {
    for (Component* component : tree->FindAllBelow<Component>()) {
      Guard([&] { component->OnAttach(Attachment::kSpawned); });
    }
  }
  for (Node* tree : trees) tree->UpdateActiveFlags();
  for (Node* tree : trees) tree->RefreshComponents();
}

void Stage::Replace(const Node& scene) {
  for (Node* node : Root().Children()) {
    if (!node->kept_) node->DestroyNow();
  }
  // Copied as one tree, so that references may lead from one top node to another.
  const std::unique_ptr<Node> copy = TreeCopier::Copy(scene);
  // Only the children move to the stage. The copied scene root is discarded, and its own
  // components are never awakened.
  std::vector<Node*> trees;
  for (auto& child : std::exchange(copy->children_, {})) trees.push_back(&Root().Adopt(std::move(child)));
  Awaken(trees);
}

void Stage::Reset() {
  // The old state dies after the new one is in place, because destructors may still call in here.
  while (stage.root || !stage.graveyard.empty()) std::exchange(stage, {});
  // The loop looks only at the root and the graveyard; this clears what destructors may have left
  // in the other lists.
  stage = {};
}

}  // namespace engine

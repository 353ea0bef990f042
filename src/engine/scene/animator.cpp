/*
 * Runs a controller's layers of states and writes the blended result to the nodes. In each
 * OnAnimate, Choose picks a state for every layer, Advance moves its time and gathers events, Pose
 * blends and writes, and the events run last. layers_ and targets_ run parallel to the
 * controller's own lists and are filled on first need, so an index into one serves for the other.
 * stale_ says that the nodes no longer match the playback; while it is false, Pose is skipped.
 */
#include "engine/scene/animator.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/scene/animator_controller.h"
#include "engine/scene/fields.h"
#include "engine/scene/name_index.h"

namespace engine {
namespace {

// Between two states that the conditions chose. Play cuts at once.
constexpr float kCrossFade = 0.1f;

// Playback time is never wrapped where it is stored. Past the end of a clip that does not loop, it
// is passed on as it is and the tracks hold their last keys.
float ClipTime(const AnimationClip& clip, float time) {
  return clip.loop && clip.length > 0 ? std::fmod(time, clip.length) : time;
}

// Whether an event lies in [from, to) of a playback's time.
bool Passed(const AnimationClip& clip, float event_time, float from, float to) {
  // Finds the event's first occurrence at or after from. With a length of 1, an event at 0.2 and a
  // step from 2.9 to 3.3, laps is ceil(2.7) = 3 and next is 3.2, so it passed. An event counts
  // once a step, however many laps the step covers.
  const float laps = clip.loop && clip.length > 0 ? std::max(std::ceil((from - event_time) / clip.length), 0.0f) : 0;
  const float next = event_time + laps * clip.length;
  return next >= from && next < to;
}

}  // namespace

void Animator::Describe(Fields& fields) {
  fields("controller", controller_);
  fields("speed", speed);
  // These members describe a controller in place; if any is given, the one built from them
  // replaces the "controller" field's.
  Json own = Json::Object();
  for (const std::string_view member : {"model", "clips", "default", "layers"}) {
    fields.Shorthand(member, [&](const Json& json) { own.Set(member, json); });
  }
  if (own.Size() > 0) controller_ = AnimatorController::FromJson(own);
}

void Animator::SetController(Asset<AnimatorController> controller) {
  controller_ = std::move(controller);
  // Both lists are indexed by the old controller's order. Empty, they make Prepare and Pose build
  // them anew.
  layers_.clear();
  targets_.clear();
}

void Animator::Play(std::string_view state, int layer) {
  Prepare();
  const auto& states = At(Require(controller_, "an animator's controller").layers, layer).states;
  const auto found = std::ranges::find(states, state, &AnimatorController::State::name);
  if (found == states.end()) Fail("{} has no animation \"{}\"", node().FullPath(), state);
  // Only the weight is kept. With no previous state and a blend of 1, there is no fade.
  layers_[layer] = {
      .weight = layers_[layer].weight, .current = {static_cast<int>(found - states.begin())}, .forced = true};
  stale_ = true;
}

bool Animator::HasState(std::string_view state, int layer) const {
  return controller_ &&
         std::ranges::count(At(controller_->layers, layer).states, state, &AnimatorController::State::name) > 0;
}

void Animator::SetFloat(std::string_view name, float value) { parameters_.insert_or_assign(std::string(name), value); }

float Animator::Parameter(std::string_view name) const {
  const auto found = parameters_.find(name);
  return found == parameters_.end() ? 0 : found->second;
}

void Animator::SetLayerWeight(std::string_view layer, float weight) {
  Prepare();
  for (size_t i = 0; i < layers_.size(); ++i) {
    if (controller_->layers[i].name == layer) layers_[i].weight = weight;
  }
  stale_ = true;
}

float Animator::LayerWeight(std::string_view layer) const {
  for (size_t i = 0; controller_ && i < controller_->layers.size(); ++i) {
    // Until Prepare has run, the weight is the one that the controller gives.
    if (controller_->layers[i].name == layer)
      return layers_.empty() ? controller_->layers[i].weight : layers_[i].weight;
  }
  return 0;
}

void Animator::OnDisable() {
  // Playback is dropped, but a weight set by SetLayerWeight lasts.
  for (Layer& layer : layers_) layer = {.weight = layer.weight};
  stale_ = true;
}

void Animator::OnAnimate() {
  Prepare();
  std::vector<std::string> events;
  for (int layer = 0; layer < Count(layers_); ++layer) {
    Choose(layer);
    Advance(layer, Clock::Delta() * speed, events);
  }
  // The flag is cleared before the events run, so a Play from an event marks the next frame's pose
  // as due. Running events after the loop also keeps them from changing layers_ while it is being
  // walked.
  if (std::exchange(stale_, false)) Pose();
  for (const std::string& event : events) {
    if (const Action operation = Fields::FindOperation(node(), event)) operation();
  }
}

void Animator::Prepare() {
  if (!controller_ || !layers_.empty()) return;
  for (const AnimatorController::Layer& layer : controller_->layers) layers_.push_back({.weight = layer.weight});
}

// The rest pose is taken as late as possible, when layout and code have put the nodes in their places.
void Animator::Bind() {
  const std::vector<AnimatorController::Target>& targets = controller_->targets;
  // A target is a child by its path, else the first node below of that whole name. A controller may have as many as
  // the tree has nodes, so the names that no path of children has are all looked for in one walk.
  NameSearch search(node());
  std::vector<Node*> found(targets.size());
  std::vector<size_t> below;
  std::vector<std::string_view> names;
  for (size_t i = 0; i < targets.size(); ++i) {
    found[i] = targets[i].path.empty() ? &node() : search.FindChild(targets[i].path);
    if (found[i]) continue;
    below.push_back(i);
    names.emplace_back(targets[i].path);
  }
  const std::vector<Node*> deep = search.FindInTree(names);
  // deep follows the order of names, and below leads back to each target's index.
  for (size_t i = 0; i < below.size(); ++i) found[below[i]] = deep[i];

  for (size_t i = 0; i < targets.size(); ++i) {
    // A target that was not found still takes its place, because the states' tracks refer to
    // targets by index; Pose passes over it.
    targets_.push_back({found[i], {}, {}});
    if (const Node* target = found[i]) {
      targets_.back().rest = {target->LocalPosition(), target->LocalRotation(), target->LocalScale(), target->Opacity(),
                              target->Active()};
    } else {
      Log::Error("{} has no node \"{}\" to animate", node().FullPath(), targets[i].path);
    }
  }
}

// The first automatic state whose conditions all hold wins, so the order of states is their
// priority. One without conditions always holds and hides those after it. With no match the choice
// is -1, and the layer fades out.
void Animator::Choose(int index) {
  Layer& layer = layers_[index];
  const auto& states = controller_->layers[index].states;
  const auto wanted = std::ranges::find_if(states, [&](const AnimatorController::State& state) {
    return state.automatic &&
           std::ranges::all_of(state.conditions, [&](const AnimatorController::Condition& condition) {
             return condition.Holds(Parameter(condition.parameter));
           });
  });
  const int choice = wanted == states.end() ? -1 : static_cast<int>(wanted - states.begin());
  if (choice == layer.current.state) return;

  if (layer.current.state >= 0) {
    const AnimatorController::State& state = states[layer.current.state];
    const bool unfinished = layer.current.time < state.clip.length;
    // A state from Play that loops stays until something other than the conditions ends it. One
    // that does not loop gives way once its clip is over, and only to a real state, so otherwise
    // it rests on its last keys.
    if (layer.forced && (unfinished || state.clip.loop || choice < 0)) return;
    // A state with finish gives way early only to one of higher priority: from state 2, state 1
    // cuts in, while 3 or none must wait.
    if (state.finish && unfinished && (choice < 0 || choice > layer.current.state)) return;
  }
  // The lowest layer has nothing beneath it to fade from but the rest pose, so its first state
  // starts at full blend.
  const bool from_nothing = index == 0 && layer.current.state < 0;
  layer = {layer.weight, {choice}, layer.current, from_nothing ? 1.0f : 0.0f};
  stale_ = true;
}

void Animator::Advance(int index, float seconds, std::vector<std::string>& events) {
  Layer& layer = layers_[index];
  // Tested before the blend grows, so the step that brings it to 1 is posed too.
  if (layer.blend < 1) stale_ = true;
  layer.blend = std::min(layer.blend + seconds / kCrossFade, 1.0f);
  if (layer.current.state < 0) return;

  const AnimatorController::State& state = controller_->layers[index].states[layer.current.state];
  const float from = layer.current.time;
  // The test is > and not >=: at exactly the clip's length, one more step is needed for an event
  // at that time to fall within [from, to).
  if (!state.clip.loop && from > state.clip.length) return;
  const float rate = state.speed_parameter.empty() ? state.speed : Parameter(state.speed_parameter);
  // A negative rate stops the clip and one that is not finite counts as 1, so neither can spoil
  // the stored time.
  layer.current.time += seconds * (std::isfinite(rate) ? std::max(rate, 0.0f) : 1);
  // A layer without weight keeps its time running, but fires no events.
  if (layer.weight <= 0) return;
  stale_ = true;
  for (const AnimationClip::Event& event : state.clip.events) {
    if (Passed(state.clip, event.time, from, layer.current.time)) events.push_back(event.operation);
  }
}

void Animator::Blend(int layer, const Playback& playback, float weight) {
  if (playback.state < 0 || weight <= 0) return;
  const AnimatorController::State& state = controller_->layers[layer].states[playback.state];
  const float time = ClipTime(state.clip, playback.time);
  for (size_t i = 0; i < state.clip.tracks.size(); ++i) {
    Target& target = targets_[state.targets[i]];
    state.clip.tracks[i].Apply(time, weight, target.rest, target.pose);
  }
}

void Animator::Pose() {
  const auto plays = [](const Layer& layer) { return layer.current.state >= 0 || layer.previous.state >= 0; };
  if (targets_.empty() && std::ranges::any_of(layers_, plays)) Bind();
  // Starting from rest lets a property return there once no playing state moves it.
  for (Target& target : targets_) target.pose = target.rest;
  for (int i = 0; i < Count(layers_); ++i) {
    const Layer& layer = layers_[i];
    // The current state is mixed over the previous one. At full weight and a blend of 0.5, the
    // previous goes in at 0.75 and the current covers half of that, while a property that only the
    // previous state moves stays at 0.75.
    Blend(i, layer.previous, layer.weight * (1 - layer.blend * layer.blend));
    Blend(i, layer.current, layer.weight * layer.blend);
  }
  for (size_t i = 0; i < targets_.size(); ++i) {
    Node* node = targets_[i].node.Get();
    if (!node) continue;
    const AnimatorController::Target& sets = controller_->targets[i];
    const NodePose pose = targets_[i].pose;
    // Only what some track of the controller moves is written; the node's other properties stay
    // free for layout and code.
    if (sets.position) node->SetLocalPosition(pose.position);
    if (sets.rotation) node->SetLocalRotation(pose.rotation);
    if (sets.scale) node->SetLocalScale(pose.scale);
    if (sets.alpha) node->SetOpacity(pose.alpha);
    if (sets.active) node->SetActive(pose.active);
  }
}

}  // namespace engine

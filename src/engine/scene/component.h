// A piece of behaviour on a node.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/ref.h"
#include "engine/core/signal.h"

namespace engine {

class Fields;
class Node;

// How a node came to be under its parent.
enum class Attachment { kSpawned, kKeptLocalPose, kKeptWorldPose };

// Override the callbacks you need, and never call the ones of this class: an untouched step unsubscribes itself.
class Component : public Tracked {
 public:
  Component() = default;
  virtual ~Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  // Not yet usable in the constructor.
  Node& node() const { return *node_; }

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled, on a node that is active in the scene.
  bool Running() const { return running_; }

  // Removes it from its node at the end of the frame.
  void Destroy();

  // Calls on game time, which end with the component. A delay of 0 means the next round of timers.
  void After(float seconds, Action action);
  void Every(float first_delay, float interval, Action action);

  // Names the fields that a template can author. They are also all that a copy of the node takes over.
  virtual void Describe(Fields& /*fields*/) {}

 private:
  friend class Node;
  friend class Stage;
  friend class TreeCopier;
  friend class TreeReader;

  enum Step : uint8_t { kFixedStep, kFrameStep, kAnimateStep, kLayoutStep, kStepCount };

  // When the component is added, its template spawned (parents first, active or not, before any OnCreate), or its
  // node given another parent.
  virtual void OnAttach(Attachment /*how*/) {}
  // Once: at once if the node is active, else at its first activation.
  virtual void OnCreate() {}
  // Each time Running() changes.
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  // Once, before its first fixed or frame step.
  virtual void OnStart() {}
  virtual void OnFixedStep() { Decline(kFixedStep); }
  virtual void OnFrame() { Decline(kFrameStep); }
  // For animators and particles, after the tweens.
  virtual void OnAnimate() { Decline(kAnimateStep); }
  // For layout, just before drawing.
  virtual void OnLayout() { Decline(kLayoutStep); }
  // After Node::WatchMoves: the world pose has changed since it was last read.
  virtual void OnMove() {}
  // The app goes to the background, or comes back.
  virtual void OnPause(bool /*paused*/) {}
  virtual void OnQuit() {}
  // Only if OnCreate ran.
  virtual void OnDestroy() {}

  void Decline(Step step) { declined_steps_ |= 1U << step; }
  void Refresh();
  void Retire();

  Node* node_ = nullptr;
  std::unique_ptr<Component> (*make_)() = nullptr;
  bool enabled_ = true;
  bool created_ = false;
  bool started_ = false;
  bool running_ = false;
  bool retired_ = false;
  uint8_t declined_steps_ = 0;
  uint8_t listed_steps_ = 0;
};

using ComponentMaker = std::unique_ptr<Component> (*)();

template <class T>
std::unique_ptr<Component> MakeComponent() {
  return std::make_unique<T>();
}

}  // namespace engine

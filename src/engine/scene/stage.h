// The stage owns every live node and calls their components, step by step.
#pragma once

#include <memory>

#include "engine/scene/node.h"

namespace engine {

class Stage {
 public:
  // Its children are the top of the scene.
  static Node& Root();

  // Keeps an object's memory until the end of the frame, because calls on the stack may still be using it.
  static void FreeAtFrameEnd(std::shared_ptr<void> object);

  // For the frame loop.
  static void RunStarts();
  static void RunFixedSteps();
  static void RunFrameSteps();
  static void RunTimers();
  static void RunAnimateSteps();
  static void RunLayoutSteps();
  static void RunDestruction();
  static void AnnouncePause(bool paused);
  static void AnnounceQuit();
  // Destroys the top nodes that are not kept across loads, then spawns the children of `scene` in their place.
  static void Replace(const Node& scene);
  // Frees everything without running callbacks.
  static void Reset();

 private:
  friend class Component;
  friend class Node;

  static void Enlist(Component& component);
  static void RunStep(Component::Step step, void (Component::*callback)());
  static void Awaken(const std::vector<Node*>& trees);
  static void AddTimer(Owner owner, float delay, float interval, Action action);
  static void Doom(Node& node);
  static void Doom(Component& component);
};

}  // namespace engine

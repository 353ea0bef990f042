// Network results and host callbacks wait here for the start of the next frame, and then run in arrival order.
#pragma once

#include "engine/core/signal.h"

namespace engine {

// For the main thread only.
class Inbox {
 public:
  static void Post(Owner owner, Action action);
  // Runs what was posted before this call.
  static void Deliver();
  static void Clear();
};

}  // namespace engine

// Network results and host callbacks wait here for the start of a later frame, and then run in arrival order.
#pragma once

#include <cstdint>

#include "engine/core/clock.h"
#include "engine/core/signal.h"

namespace engine {

// For the main thread only.
class Inbox {
 public:
  // It runs at the first delivery in a frame after `asked_in_frame`: the frame in which its cause began, so that
  // whatever a tap asks for, even what fails at once, is answered in the next frame at the soonest.
  static void Post(Owner owner, Action action, int64_t asked_in_frame = Clock::FrameNumber());
  // Runs what was posted before this call and is due.
  static void Deliver();
  static void Clear();
};

}  // namespace engine

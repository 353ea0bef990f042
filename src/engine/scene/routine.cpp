/*
 * Drives coroutines that wait for a time, a fixed step, the end of a frame or a result. Start
 * lists a RoutineState and resumes it at once; the promise then records each wait through Suspend,
 * or pushes an awaited routine through Call. The Run methods resume the listed states whose wait
 * is over, while a result resumes its routine through the action from SuspendForResult. Handles
 * are weak, so a stopped routine stays in memory until RunEndOfFrame or Reset drops it from the
 * list.
 */
#include "engine/scene/routine.h"

#include <algorithm>
#include <vector>

#include "engine/core/clock.h"

namespace engine {

struct RoutineState : std::enable_shared_from_this<RoutineState> {
  RoutineState(Owner owned_by, Routine started) : owner(std::move(owned_by)), routine(std::move(started)) {}

  bool Live() const { return !stopped && owner.Alive(); }

  void Push(Routine::Frame frame) {
    frame.promise().state = this;
    calls.push_back(frame);
  }

  // Runs until the innermost call waits, or the routine ends.
  void Resume() {
    // The routine's own code may call Reset, which drops the list's reference; this one keeps the
    // state and its frames until Resume returns.
    const auto keep = shared_from_this();
    if (!Live()) return;
    waiting_for.reset();
    while (!waiting_for && !calls.empty()) {
      const Routine::Frame frame = calls.back();
      frame.resume();
      // A frame that awaits another routine is not done: the inner one is now on top and runs
      // next. Once that is popped, the outer one resumes and rethrows its fault.
      if (frame.done()) calls.pop_back();
    }
    if (!calls.empty()) return;
    stopped = true;
    if (const auto fault = routine.frame().promise().fault) Guard([&] { std::rethrow_exception(fault); });
  }

  Owner owner;
  Routine routine;
  std::vector<Routine::Frame> calls;  // The routine itself, then those it is awaiting.
  bool stopped = false;
  std::optional<Wait::Kind> waiting_for;
  double due = 0;
  int64_t since_frame = 0;
  int64_t since_round = 0;
};

namespace {

std::vector<std::shared_ptr<RoutineState>> routines;
int64_t current_round = 0;

// A wait that begins during a round never ends in that round.
template <class IsDue>
void RunRound(IsDue is_due) {
  ++current_round;
  // Indexed, with the count taken first, because a resumed routine may start others and so append
  // to the list.
  for (size_t i = 0, count = routines.size(); i < count; ++i) {
    RoutineState& state = *routines[i];
    if (state.since_round < current_round && is_due(state)) state.Resume();
  }
}

}  // namespace

void Routine::promise_type::Suspend(Wait wait) const {
  state->waiting_for = wait.kind;
  state->due = (wait.kind == Wait::Kind::kRealTime ? Clock::RealNow() : Clock::PreciseNow()) + wait.seconds;
  state->since_frame = Clock::FrameNumber();
  state->since_round = current_round;
}

Action Routine::promise_type::SuspendForResult() const {
  Suspend({Wait::Kind::kResult, 0});
  // Weak, so that a result may arrive after the routine has gone; Resume ignores one that has
  // stopped.
  return [weak = state->weak_from_this()] {
    if (const auto waiting = weak.lock()) waiting->Resume();
  };
}

void Routine::promise_type::Call(Frame inner) const { state->Push(inner); }

bool RoutineHandle::Running() const {
  const auto state = state_.lock();
  return state && state->Live();
}

void RoutineHandle::Stop() const {
  if (const auto state = state_.lock()) state->stopped = true;
}

RoutineHandle Routines::Start(Owner owner, Routine routine) {
  const auto state = std::make_shared<RoutineState>(std::move(owner), std::move(routine));
  state->Push(state->routine.frame());
  routines.push_back(state);
  state->Resume();
  return RoutineHandle(state);
}

int Routines::LiveCount() {
  return static_cast<int>(std::ranges::count_if(routines, [](const auto& state) { return state->Live(); }));
}

void Routines::RunTimed() {
  RunRound([](const RoutineState& state) {
    // Even a wait of 0 seconds lasts past its own frame: begun in frame 7, it ends in frame 8 at
    // the earliest.
    if (state.since_frame == Clock::FrameNumber()) return false;
    if (state.waiting_for == Wait::Kind::kRealTime) return Clock::RealNow() >= state.due;
    return state.waiting_for == Wait::Kind::kGameTime && Clock::PreciseNow() >= state.due;
  });
}

void Routines::RunFixedStep() {
  RunRound([](const RoutineState& state) { return state.waiting_for == Wait::Kind::kFixedStep; });
}

void Routines::RunEndOfFrame() {
  RunRound([](const RoutineState& state) { return state.waiting_for == Wait::Kind::kEndOfFrame; });
  std::erase_if(routines, [](const auto& state) { return !state->Live(); });
}

void Routines::Reset() { std::exchange(routines, {}).clear(); }

}  // namespace engine

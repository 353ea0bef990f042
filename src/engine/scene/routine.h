// Routines: code that reads from top to bottom and waits in between.
//
//   Routine Door::Open(float delay) {   // By value: the routine outlives the call. Never a capturing lambda.
//     co_await Seconds(delay);
//     const bool loaded = co_await Scenes::LoadWithProgress("hall");
//     co_await Swing();                 // Another routine, run to its end.
//   }
//   opening_ = Routines::Start(this, Open(2));
#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

#include "engine/core/pending.h"
#include "engine/core/ref.h"

namespace engine {

struct RoutineState;

// Each of these ends in a later frame, apart from the two that say otherwise.
struct Wait {
  enum class Kind { kGameTime, kRealTime, kEndOfFrame, kFixedStep, kResult };
  Kind kind;
  float seconds;
};
inline Wait Seconds(float seconds) { return {Wait::Kind::kGameTime, seconds}; }
inline Wait RealSeconds(float seconds) { return {Wait::Kind::kRealTime, seconds}; }
inline Wait NextFrame() { return Seconds(0); }
// The end of this frame, or of the next when that is already here.
inline Wait EndOfFrame() { return {Wait::Kind::kEndOfFrame, 0}; }
// The end of the next fixed step.
inline Wait NextFixedStep() { return {Wait::Kind::kFixedStep, 0}; }

// Does nothing until it is started or awaited.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  explicit Routine(Frame frame) : frame_(frame) {}
  Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, nullptr)) {}
  Routine& operator=(Routine&&) = delete;
  ~Routine() {
    if (frame_) frame_.destroy();
  }

  Frame frame() const { return frame_; }

 private:
  Frame frame_;
};

// Safe to keep and use after the routine has ended.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineState> state) : state_(std::move(state)) {}

  bool Running() const;
  // A routine that stops itself runs on to its next wait.
  void Stop() const;

 private:
  std::weak_ptr<RoutineState> state_;
};

class Routines {
 public:
  // Runs the first step at once. A fault is logged and ends the routine.
  static RoutineHandle Start(Owner owner, Routine routine);
  static int LiveCount();

  // For the frame loop.
  static void RunTimed();
  static void RunFixedStep();
  static void RunEndOfFrame();
  static void Reset();
};

struct Routine::promise_type {
  struct Waiting : std::suspend_always {
    Wait wait;
    void await_suspend(Frame frame) const { frame.promise().Suspend(wait); }
  };

  template <class T>
  struct WaitingForResult {
    Pending<T> pending;
    bool await_ready() const { return pending.Done(); }
    void await_suspend(Frame frame) const {
      pending.Then(Owner::Forever(), [resume = frame.promise().SuspendForResult()](const T&) { resume(); });
    }
    T await_resume() const { return pending.Value(); }
  };

  struct Calling : std::suspend_always {
    Frame inner;
    void await_suspend(Frame frame) const { frame.promise().Call(inner); }
    void await_resume() const {
      if (inner.promise().fault) std::rethrow_exception(inner.promise().fault);
    }
  };

  Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
  static std::suspend_always initial_suspend() noexcept { return {}; }
  static std::suspend_always final_suspend() noexcept { return {}; }
  static void return_void() {}
  void unhandled_exception() { fault = std::current_exception(); }

  static Waiting await_transform(Wait wait) { return {{}, wait}; }
  static Calling await_transform(const Routine& inner) { return {{}, inner.frame()}; }
  template <class T>
  static WaitingForResult<T> await_transform(const Pending<T>& pending) {
    return {pending};
  }

  void Suspend(Wait wait) const;
  Action SuspendForResult() const;
  void Call(Frame inner) const;

  RoutineState* state = nullptr;
  std::exception_ptr fault;
};

}  // namespace engine

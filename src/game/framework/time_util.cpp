/*
 * Starts timers for an owner and formats times. DelayInvoke hands its action to the tweens, while
 * the other starters wrap theirs in a routine for Routines. The text methods cut the time into
 * units by whole division and differ in which units they show and what they do with zero.
 */
#include "game/framework/time_util.h"

namespace game {
namespace {

constexpr int kSixty = 60;  // Seconds in a minute, and minutes in an hour.

Routine DelayCall(Action action, float delayTime) {
  co_await Seconds(delayTime);
  if (action) action();
}

Routine LoopTimer(Action action, std::function<void(float)> spanAction, float waitTime, float intervalTime) {
  while (true) {
    waitTime -= Clock::Delta();
    if (spanAction) spanAction(waitTime);
    co_await EndOfFrame();
    // The check follows the wait, so the action runs a frame after the time has run out, and
    // spanAction may have been told a value of zero or less by then.
    if (waitTime > 0) continue;
    if (action) action();
    // Adding to the remainder instead of setting the interval keeps the timer from drifting: at
    // -0.02 with an interval of 1 the next wait is 0.98.
    waitTime += intervalTime;
  }
}

}  // namespace

Tween TimeUtil::DelayInvoke(Owner owner, Action action, float time) {
  // An empty action is replaced by one that does nothing, so the tween always has something to
  // call.
  return Tweens::After(std::move(owner), time, action ? std::move(action) : Action([] {}));
}

RoutineHandle TimeUtil::StartDelayCall(Owner owner, Action action, float time) {
  return Routines::Start(std::move(owner), DelayCall(std::move(action), time));
}

RoutineHandle TimeUtil::StartALoopRoutine(Owner owner, Action action, std::function<void(float)> spanAction,
                                          float startDelayTime, float intervalTime) {
  return Routines::Start(std::move(owner),
                         LoopTimer(std::move(action), std::move(spanAction), startDelayTime, intervalTime));
}

RoutineHandle TimeUtil::StartARoutine(Owner owner, Routine routine) {
  return Routines::Start(std::move(owner), std::move(routine));
}

std::string TimeUtil::ConvertToHMS(float seconds) {
  // 3725 seconds are 62 whole minutes, which give 1h and 2m; 3725 - 3720 leaves 5.00s. Units that
  // are zero are left out, so 3600 reads "1h0.00s".
  const int whole_minutes = Trunc(seconds) / kSixty;
  std::string text;
  if (const int h = whole_minutes / kSixty; h != 0) text += fmt::format("{}h", h);
  if (const int m = whole_minutes % kSixty; m != 0) text += fmt::format("{}m", m);
  return text + FormatFixed(seconds - static_cast<float>(whole_minutes * kSixty), 2) + "s";
}

std::string TimeUtil::ConvertToMSNoUnit(float seconds) {
  // A countdown passes a little below zero in its last frame.
  const int whole = std::max(Trunc(seconds), 0);
  return fmt::format("{:02}:{:02}", whole / kSixty, whole % kSixty);
}

std::string TimeUtil::ConvertToHM(float minutes) {
  const int h = Trunc(minutes) / kSixty;
  const float rest = minutes - static_cast<float>(h * kSixty);
  std::string text;
  if (h != 0) text += fmt::format("{}h", h);
  // The minutes are dropped when they are zero, unless there are no hours either: 120 reads "2h",
  // but 0 reads "0m".
  if (rest != 0 || h == 0) text += FormatShortest(rest) + "m";
  return text;
}

std::chrono::seconds TimeUtil::GetTwoTimeDuration(const LocalTime& time1, const LocalTime& time2) {
  return std::chrono::seconds(std::abs(time1.SecondsSince(time2)));
}

}  // namespace game

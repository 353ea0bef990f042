// Delayed calls, repeating timers and routines, none of which stops for the battle's pause; and times as text.
#pragma once

#include <functional>

#include "game/common.h"

namespace game {

class TimeUtil {
 public:
  // Among the tweens, so the handle can pause or kill it.
  static Tween DelayInvoke(Owner owner, Action action, float time);
  // Among the routines.
  static RoutineHandle StartDelayCall(Owner owner, Action action, float time);
  // Runs `action` after the delay and then at every interval, until it is stopped. `spanAction` is told the time left,
  // at once and then every frame. Either may be empty.
  static RoutineHandle StartALoopRoutine(Owner owner, Action action, std::function<void(float)> spanAction,
                                         float startDelayTime, float intervalTime);
  static RoutineHandle StartARoutine(Owner owner, Routine routine);
  static void StopARoutine(const RoutineHandle& routine) { routine.Stop(); }

  // 3725 seconds read "1h2m5.00s".
  static std::string ConvertToHMS(float seconds);
  // 3725 seconds read "62:05".
  static std::string ConvertToMSNoUnit(float seconds);
  // 125 minutes read "2h5m".
  static std::string ConvertToHM(float minutes);

  // Never negative.
  static std::chrono::seconds GetTwoTimeDuration(const LocalTime& time1, const LocalTime& time2);
  // "2024-03-07 09:05:02".
  static std::string GetTime() { return Clock::Local().Text(); }
};

}  // namespace game

// The frame clock and the wall clock. Both are driven from outside, so tests can run them as they like.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

using WallTime = std::chrono::sys_time<std::chrono::milliseconds>;

// A date and time as the device's calendar shows it.
struct LocalTime {
  int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0;

  static LocalTime Of(WallTime time);
  // Reads what Text writes.
  static std::optional<LocalTime> Parse(std::string_view text);

  // "2024-03-07 09:05:02".
  std::string Text() const;
  // By the calendar, so a change of time zone counts. Negative when `earlier` is later.
  int64_t SecondsSince(const LocalTime& earlier) const;
  LocalTime PlusSeconds(int64_t seconds) const;
  auto operator<=>(const LocalTime&) const = default;
};

class Clock {
 public:
  static constexpr float kFixedStep = 0.02f;
  static constexpr float kLongestFrame = 0.25f;

  // The frame's length in seconds; inside a fixed step, that step's.
  static float Delta() { return in_fixed_step_ ? kFixedStep : delta_; }
  // Game time: the sum of the frames so far, long ones clamped. A battle's pause does not stop it.
  static float Now() { return static_cast<float>(now_); }
  static double PreciseNow() { return now_; }
  // The same sum, not clamped.
  static double RealNow() { return real_now_; }
  static int64_t FrameNumber() { return frame_; }

  static WallTime Wall();
  static LocalTime Local() { return LocalTime::Of(Wall()); }
  // Unset, the wall clock is the system's.
  static void SetWallSource(std::function<WallTime()> source);

  // For the frame loop.
  static void BeginFrame(float seconds);
  // True, with the clock inside a fixed step, for as long as one is due.
  static bool NextFixedStep();
  static void Reset();

 private:
  static inline float delta_ = 0;
  static inline double now_ = 0;
  static inline double real_now_ = 0;
  static inline double unstepped_ = 0;
  static inline int64_t frame_ = 0;
  static inline bool in_fixed_step_ = false;
};

}  // namespace engine

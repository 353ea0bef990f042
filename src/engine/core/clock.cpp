/*
 * Converts between instants and calendar fields, and advances the frame clock. Calendar arithmetic
 * treats the fields as UTC in both directions, so only reading an instant consults the device's
 * time zone. For each frame, BeginFrame adds its time to a store that NextFixedStep then draws
 * down until it returns false.
 */
#include "engine/core/clock.h"

#include <fmt/format.h>

#include <algorithm>
#include <ctime>

namespace engine {
namespace {

std::function<WallTime()> wall_source;

LocalTime FromFields(const std::tm& fields) {
  return {fields.tm_year + 1900, fields.tm_mon + 1, fields.tm_mday, fields.tm_hour, fields.tm_min, fields.tm_sec};
}

// timegm also carries fields that are out of range, so 30 February 2024 counts as 1 March.
std::time_t CalendarSeconds(const LocalTime& time) {
  std::tm fields{.tm_sec = time.second,
                 .tm_min = time.minute,
                 .tm_hour = time.hour,
                 .tm_mday = time.day,
                 .tm_mon = time.month - 1,
                 .tm_year = time.year - 1900};
  return timegm(&fields);
}

}  // namespace

LocalTime LocalTime::Of(WallTime time) {
  // Floor, not truncation, keeps instants before 1970 in their own second: -0.5 s becomes -1, not
  // 0.
  const std::time_t seconds = std::chrono::floor<std::chrono::seconds>(time).time_since_epoch().count();
  std::tm fields{};
  localtime_r(&seconds, &fields);
  return FromFields(fields);
}

std::optional<LocalTime> LocalTime::Parse(std::string_view text) {
  const std::string terminated(text);
  std::tm fields{};
  const char* end = strptime(terminated.c_str(), "%Y-%m-%d %H:%M:%S", &fields);
  // strptime gives null on a mismatch and stops early before trailing text; neither equals the
  // end.
  if (end != terminated.c_str() + terminated.size()) return std::nullopt;
  const LocalTime time = FromFields(fields);
  // The 30th of February passes strptime, but does not survive the calendar.
  if (time.PlusSeconds(0) != time) return std::nullopt;
  return time;
}

std::string LocalTime::Text() const {
  return fmt::format("{}-{:02}-{:02} {:02}:{:02}:{:02}", year, month, day, hour, minute, second);
}

int64_t LocalTime::SecondsSince(const LocalTime& earlier) const {
  return CalendarSeconds(*this) - CalendarSeconds(earlier);
}

LocalTime LocalTime::PlusSeconds(int64_t seconds) const {
  const std::time_t later = CalendarSeconds(*this) + seconds;
  std::tm fields{};
  gmtime_r(&later, &fields);
  return FromFields(fields);
}

WallTime Clock::Wall() {
  return wall_source ? wall_source() : std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now());
}

void Clock::SetWallSource(std::function<WallTime()> source) { wall_source = std::move(source); }

void Clock::BeginFrame(float seconds) {
  ++frame_;
  // A frame of 1 s counts as 0.25 s here, which bounds the fixed steps that one slow frame can
  // bring due.
  delta_ = std::clamp(seconds, 0.0f, kLongestFrame);
  now_ += delta_;
  unstepped_ += delta_;
  real_now_ += std::max(seconds, 0.0f);
}

bool Clock::NextFixedStep() {
  // From 0.25 s, twelve steps are taken and about 0.01 s stays for the next frame. The call that
  // returns false also makes Delta give the frame's length again.
  in_fixed_step_ = unstepped_ >= kFixedStep;
  if (in_fixed_step_) unstepped_ -= kFixedStep;
  return in_fixed_step_;
}

// The wall source stays as it was set.
void Clock::Reset() {
  delta_ = 0;
  now_ = real_now_ = unstepped_ = 0;
  frame_ = 0;
  in_fixed_step_ = false;
}

}  // namespace engine

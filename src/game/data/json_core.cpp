/*
 * Holds the readers of plain values, the text form of dates and the helpers for member names. A
 * reader assigns only once Fits agrees, so a value of the wrong kind leaves the target as it was,
 * whether Fits returned false or raised a fault. Dates are written as local time plus offset, and
 * reading goes through UTC back to the device's time.
 */
#include "game/data/json_core.h"

#include <ctime>
#include <limits>

#include "engine/core/strings.h"

namespace game {
namespace {

constexpr int kMinute = 60;
constexpr int kHour = 3600;

// A double holds the limits of int and uint32_t exactly, so the range is checked before anything
// is narrowed: 2147483648 is refused as an int instead of wrapping.
template <class T>
bool IsIntegerOf(const Json& json) {
  return json.IsInteger() && json.Double() >= std::numeric_limits<T>::min() &&
         json.Double() <= std::numeric_limits<T>::max();
}

// Takes the clock reading as if it were UTC and subtracts the real UTC seconds from mktime. On a
// device at +08:00, 08:00 on 1 January 1970 gives 28800 - 0.
int64_t SecondsAheadOfUtc(const LocalTime& time) {
  std::tm calendar{};
  calendar.tm_year = time.year - 1900;
  calendar.tm_mon = time.month - 1;
  calendar.tm_mday = time.day;
  calendar.tm_hour = time.hour;
  calendar.tm_min = time.minute;
  calendar.tm_sec = time.second;
  // A negative value lets mktime work out whether summer time applied at that date.
  calendar.tm_isdst = -1;
  return time.SecondsSince(LocalTime()) - std::mktime(&calendar);
}

// "Z", "+08:00" or "-03:30", in seconds.
std::optional<int> ParseOffset(std::string_view text) {
  if (text == "Z") return 0;
  if (text.size() != 6 || (text[0] != '+' && text[0] != '-') || text[3] != ':') return std::nullopt;
  const auto hours = TryParseInt(text.substr(1, 2));
  const auto minutes = TryParseInt(text.substr(4));
  if (!hours || !minutes) return std::nullopt;
  // The sign covers hours and minutes alike: "-03:30" gives -(10800 + 1800) = -12600.
  return (text[0] == '-' ? -1 : 1) * (*hours * kHour + *minutes * kMinute);
}

// The fraction of a second is dropped. A time without an offset is the device's own.
std::optional<LocalTime> ParseIsoTime(std::string_view text) {
  const size_t length = std::min(text.size(), LocalTime().Text().size());
  const auto written = LocalTime::Parse(ReplaceFirst(text.substr(0, length), "T", " "));
  // Passes over a fraction: in "10:00:00.250+08:00" the search stops at the plus sign.
  const size_t zone = text.find_first_not_of(".0123456789", length);
  if (!written || zone == std::string_view::npos) return written;
  const auto offset = ParseOffset(text.substr(zone));
  if (!offset) return std::nullopt;
  // Subtracting the offset gives UTC, so 10:00 at +08:00 becomes 02:00 before the change to local
  // time.
  return LocalTime::Of(WallTime(std::chrono::seconds(written->SecondsSince(LocalTime()) - *offset)));
}

}  // namespace

std::optional<Json> JsonCore::ToJsondata(std::string_view text) {
  if (text.empty()) return std::nullopt;
  return Json::Parse(text);
}

Json JsonCore::Write(const LocalTime& value) {
  const int64_t offset = SecondsAheadOfUtc(value);
  // The sign is written apart from the hours, or -1800 seconds would lose it: the hours are 0, and
  // the result must be "-00:30".
  return fmt::format("{}{}{:02}:{:02}", ReplaceFirst(value.Text(), " ", "T"), offset < 0 ? '-' : '+',
                     std::abs(offset) / kHour, std::abs(offset) % kHour / kMinute);
}

void JsonCore::Read(const Json& json, bool& value, Rule rule) {
  if (Fits(json.IsBool(), "true or false", rule)) value = json.Bool();
}

void JsonCore::Read(const Json& json, int& value, Rule rule) {
  if (Fits(IsIntegerOf<int>(json), "a whole number", rule)) value = json.Int();
}

void JsonCore::Read(const Json& json, uint32_t& value, Rule rule) {
  if (Fits(IsIntegerOf<uint32_t>(json), "a count", rule)) value = static_cast<uint32_t>(json.Int64());
}

void JsonCore::Read(const Json& json, double& value, Rule rule) {
  // A whole number must also fit an int, so 3000000000 is refused here although a double could
  // hold it.
  if (Fits(json.IsInteger() ? IsIntegerOf<int>(json) : json.IsNumber(), "a number", rule)) value = json.Double();
}

void JsonCore::Read(const Json& json, std::string& value, Rule rule) {
  // Null keeps the current text under every rule, whereas for a bool or a number it counts as a
  // wrong kind.
  if (!json.IsNull() && Fits(json.IsString(), "a text", rule)) value = json.String();
}

void JsonCore::Read(const Json& json, LocalTime& value, Rule rule) {
  const auto time = json.IsString() ? ParseIsoTime(json.String()) : std::nullopt;
  if (Fits(time.has_value(), "a date and time", rule)) value = *time;
}

JsonCore::Names JsonCore::SplitNames(std::string_view list) { return Split(ReplaceAll(list, " ", ""), ","); }

bool JsonCore::Fits(bool fits, std::string_view wanted, Rule rule) {
  if (!fits && rule != Rule::kLenient) Fail("must be {}", wanted);
  return fits;
}

void JsonCore::RejectUnknownMembers(const Json& object, const Names& names) {
  for (const auto& [name, value] : object.Members()) {
    if (std::find(names.begin(), names.end(), name) == names.end()) Fail("{}: no such entry", name);
  }
}

}  // namespace game

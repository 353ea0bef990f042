// What both ends of a hub connection share: the message types, and the framing of records.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/json.h"

namespace engine {

namespace hub {
inline constexpr int kInvocation = 1;
inline constexpr int kCompletion = 3;
inline constexpr int kPing = 6;
inline constexpr int kClose = 7;

inline constexpr char kRecordEnd = '\x1e';
inline constexpr size_t kMaxRecordBytes = size_t{1024} * 1024;
inline constexpr std::chrono::seconds kPingInterval{15};
inline constexpr std::chrono::seconds kSilenceLimit{30};

inline std::string Record(const Json& message) { return message.Dump() + kRecordEnd; }
inline std::string PingRecord() { return Record(Json::Object({{"type", kPing}})); }
}  // namespace hub

// Puts records together again: a frame may hold several, or a piece of one.
class HubRecordReader {
 public:
  void Append(std::string_view bytes);
  // The next whole record. One that is too large, or is not a JSON object, is a fault.
  std::optional<Json> Next();

 private:
  std::string bytes_;
  size_t start_ = 0;
  // Where the search for the end of the record begun at start_ goes on, so that a record sent in many pieces is
  // searched once, not once a piece.
  size_t searched_ = 0;
};

}  // namespace engine

/*
 * Cuts a stream of bytes into JSON records at the end mark, one for each call of Next, and keeps
 * an unfinished rest for the next Append.
 */
#include "engine/net/hub_protocol.h"

#include <algorithm>

#include "engine/core/fault.h"

namespace engine {

void HubRecordReader::Append(std::string_view bytes) {
  bytes_.erase(0, start_).append(bytes);
  searched_ -= start_;
  start_ = 0;
}

std::optional<Json> HubRecordReader::Next() {
  const size_t end = bytes_.find(hub::kRecordEnd, searched_);
  // Without an end mark this measures the unfinished piece, so a record that never ends fails too.
  const size_t size = std::min(end, bytes_.size()) - start_;
  if (size > hub::kMaxRecordBytes) Fail("A hub record is too large");
  if (end == std::string::npos) {
    searched_ = bytes_.size();
    return std::nullopt;
  }

  auto record = Json::TryParse(std::string_view(bytes_).substr(start_, size));
  start_ = searched_ = end + 1;
  if (!record || !record->IsObject()) Fail("A hub record is malformed");
  return record;
}

}  // namespace engine

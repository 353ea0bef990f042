// Reads and writes the JSON records of the local key-value store.
#pragma once

#include "engine/core/local_store.h"
#include "game/data/json_core.h"

namespace game {

// Moves a record to KEY.unreadable, so that it neither stops the next start nor is lost. When that key holds one set
// aside before, the record goes to KEY.unreadable.2, then .3, and so on.
void SetStoredRecordAside(std::string_view key, std::string_view reason);

// Nothing when there is no record, or none that can be read.
template <class Record>
std::optional<Record> LoadStoredRecord(std::string_view key) {
  try {
    return JsonCore::ToObject<Record>(LocalStore::GetText(key));
  } catch (const Fault& fault) {
    SetStoredRecordAside(key, fault.what());
    return std::nullopt;
  }
}

template <class Record>
void SaveStoredRecord(std::string_view key, const Record& record) {
  LocalStore::SetText(key, JsonCore::ToJson(record));
}

}  // namespace game

#include "game/data/profile/stored_record.h"

namespace game {

void SetStoredRecordAside(std::string_view key, std::string_view reason) {
  Log::Error("The stored record \"{}\" cannot be read and is set aside: {}", key, reason);
  LocalStore::SetText(fmt::format("{}.unreadable", key), LocalStore::GetText(key));
  LocalStore::Remove(key);
}

}  // namespace game

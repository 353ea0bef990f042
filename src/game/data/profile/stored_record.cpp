#include "game/data/profile/stored_record.h"

namespace game {

void SetStoredRecordAside(std::string_view key, std::string_view reason) {
  Log::Error("The stored record \"{}\" cannot be read and is set aside: {}", key, reason);
  // As a file set aside is, each under a name of its own: a record set aside before is kept.
  std::string aside = fmt::format("{}.unreadable", key);
  for (int number = 2; LocalStore::Has(aside); ++number) aside = fmt::format("{}.unreadable.{}", key, number);
  LocalStore::SetText(aside, LocalStore::GetText(key));
  LocalStore::Remove(key);
}

}  // namespace game

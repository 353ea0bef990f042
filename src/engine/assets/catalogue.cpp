/*
 * Turns the JSON list of asset files into a map ordered by kind and key, and back again. Parse
 * passes each row through Add, so a downloaded list meets the same checks as one built in code,
 * and a single bad row refuses the whole list.
 */
#include "engine/assets/catalogue.h"

#include "engine/core/fault.h"
#include "engine/core/files.h"
#include "engine/core/json.h"

namespace engine {
namespace {

constexpr int64_t kLargestFile = int64_t{1} << 30;

}  // namespace

Catalogue Catalogue::Parse(std::string_view text) {
  Catalogue catalogue;
  for (const Json& row : Json::Parse(text)["assets"].Items()) {
    catalogue.Add({row["kind"].String(), row["key"].String(), row["file"].String(), row["size"].Int64(),
                   row["sha256"].String(), row["group"].String()});
  }
  return catalogue;
}

std::string Catalogue::Text() const {
  Json rows = Json::Array();
  for (const auto& [name, entry] : entries_) {
    rows.Push(Json::Object({{"kind", entry.kind},
                            {"key", entry.key},
                            {"file", entry.file},
                            {"size", entry.size},
                            {"sha256", entry.sha256},
                            {"group", entry.group}}));
  }
  return Json::Object({{"assets", rows}}).Dump();
}

void Catalogue::Add(CatalogueEntry entry) {
  // The name is joined to folder paths and to the server's address. The catalogue's own name is
  // refused because the remote folder already uses it for the list.
  if (!IsPlainFileName(entry.file) || entry.file == kFileName) Fail("\"{}\" is no name for an asset file", entry.file);
  if (entry.size < 0 || entry.size > kLargestFile) Fail("{} has an impossible size", entry.file);
  // Copied before the entry is moved from, as the message below still needs both parts.
  const std::pair name(entry.kind, entry.key);
  if (!entries_.emplace(name, std::move(entry)).second) Fail("\"{}\" is twice among the {}", name.second, name.first);
}

const CatalogueEntry* Catalogue::Find(std::string_view kind, std::string_view key) const {
  const auto found = entries_.find({std::string(kind), std::string(key)});
  return found == entries_.end() ? nullptr : &found->second;
}

}  // namespace engine

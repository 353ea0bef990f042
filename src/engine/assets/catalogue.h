// The list of every asset: which file holds it, and how to know that file.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

struct CatalogueEntry {
  std::string kind;
  std::string key;
  std::string file;  // A plain name that changes with the content.
  int64_t size = 0;
  std::string sha256;
  std::string group;  // The download group; empty for a file that ships in the package.
};

class Catalogue {
 public:
  static constexpr std::string_view kFileName = "catalog.json";
  using Entries = std::map<std::pair<std::string, std::string>, CatalogueEntry>;

  // Malformed text, or a file name that could leave its folder, is a fault.
  static Catalogue Parse(std::string_view text);
  std::string Text() const;

  // A second entry of one kind and key is a fault.
  void Add(CatalogueEntry entry);
  const CatalogueEntry* Find(std::string_view kind, std::string_view key) const;
  const Entries& entries() const { return entries_; }

 private:
  Entries entries_;
};

}  // namespace engine

// Where asset files come from: the package, or the update server by way of a cache.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/catalogue.h"
#include "engine/core/files.h"
#include "engine/core/pending.h"

namespace engine {

struct AssetLocation {
  std::string primary_key;  // The file's name in the catalogue.
  std::string internal_id;  // The path from which it is read unless the hook gives another.
};

enum class CatalogueCheck { kFailed, kUpToDate, kUpdateAvailable };

class AssetStore {
 public:
  // Inside a package: the files that ship with it, and those that its update server hands out.
  static constexpr std::string_view kShippedFolder = "InitBundleCaching";
  static constexpr std::string_view kUpdateFolder = "update";

  using LocationHook = std::function<std::string(const AssetLocation&)>;

  // Reads the package's catalogue. With no cache, the files of the download groups are read from the package too.
  static void Open(const Path& package, const Path& cache = {});
  static void Close();
  static const Path& Package();
  static const Catalogue& CurrentCatalogue();
  // A file that is nowhere to be found is a fault.
  static std::string Read(const CatalogueEntry& entry);

  static void SetLocationHook(LocationHook hook);
  // The folder on the update server that holds the catalogue and its files, without a closing slash.
  static void SetRemoteFolder(std::string address);

  // All three end in a later frame, and log a warning when they fail. Each belongs to its owner: once that has gone,
  // it asks for nothing more, changes nothing, and never ends.
  static Pending<CatalogueCheck> CheckCatalogue(const Owner& owner);
  // Fetches the server's catalogue and puts it to use.
  static Pending<bool> UpdateCatalogue(const Owner& owner);
  // Progress goes by bytes. A file is kept only when its hash fits.
  static Pending<bool> Download(const Owner& owner, std::string_view group);
  // The bytes of the group that are not here yet.
  static int64_t DownloadSize(std::string_view group);
};

}  // namespace engine

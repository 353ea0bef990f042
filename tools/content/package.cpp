/*
 * Writes each built asset to the shipped or the update folder, under a name that carries part of
 * its hash, and records it in the catalogue. The files of both folders go through one helper that
 * also notes their paths. The sweep afterwards deletes what lies in the two folders but was not
 * noted, so it has to follow those writes.
 */
#include "content/package.h"

#include <algorithm>
#include <set>

#include "engine/assets/asset_store.h"
#include "engine/assets/assets.h"
#include "engine/core/cipher.h"

namespace content {
namespace {

namespace fs = std::filesystem;

std::string GroupOf(const BuiltAsset& asset, const Json& groups) {
  for (const auto& [group, folders] : groups.Members()) {
    for (const Json& folder : folders.Items()) {
      // The slash keeps a folder "art" from matching "artwork/". The first group that matches
      // wins.
      if (asset.source.starts_with(folder.String() + "/")) return group;
    }
  }
  return "";
}

CatalogueEntry EntryOf(const BuiltAsset& asset, const Json& groups) {
  constexpr size_t kHashDigitsInName = 8;
  const std::string hash = Sha256(asset.bytes);
  std::string key = asset.key;
  // Each character is tried behind an 'a', so the test is whether it may stand within a name. Only
  // the file name changes; the entry keeps the real key.
  std::ranges::replace_if(
      key,
      [](char c) {
        return !IsPlainFileName(std::string{'a', c});
      },
      '_');
  const std::string file =
      fmt::format("{}-{}-{}{}", asset.kind, key, hash.substr(0, kHashDigitsInName), asset.extension);
  return {asset.kind, asset.key, file, std::ssize(asset.bytes), hash, GroupOf(asset, groups)};
}

}  // namespace

void WritePackage(const Build& build, const Path& package) {
  const Path shipped = package / AssetStore::kShippedFolder;
  const Path update = package / AssetStore::kUpdateFolder;
  const Json groups = Json::Parse(ReadFile(build.folder() / "package.json"))["groups"];

  std::set<Path> written;
  const auto write = [&](const Path& path, std::string_view bytes) {
    // An unchanged file is not written again, but its path is still noted, or the sweep would
    // delete it.
    if (TryReadFile(path) != bytes) WriteFile(path, bytes);
    written.insert(path);
  };
  Catalogue catalogue;
  Json shipped_files = Json::Array();
  for (const auto& [name, asset] : build.assets()) {
    const CatalogueEntry entry = EntryOf(asset, groups);
    catalogue.Add(entry);
    write((entry.group.empty() ? shipped : update) / entry.file, asset.bytes);
    if (entry.group.empty()) shipped_files.Push(entry.file);
  }
  write(shipped / "catalog_init.json", shipped_files.Dump());
  write(update / Catalogue::kFileName, catalogue.Text());
  write(update / "ServerVersion.json", Require(build.Find(TextAsset::kKind, "BuildVersion"), "BuildVersion").bytes);

  for (const Path& folder : {shipped, update}) {
    for (const fs::directory_entry& file : fs::directory_iterator(folder)) {
      if (!written.contains(file.path())) fs::remove(file);
    }
  }
  // Last, because the build takes it for the sign that all is there.
  WriteFile(package / Catalogue::kFileName, catalogue.Text());
}

}  // namespace content

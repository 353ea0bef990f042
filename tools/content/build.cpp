/*
 * Walks the source folders, runs each builder's work with its faults contained, and stores what
 * the work emits by kind and key. The styles are read in the constructor, since each JSON document
 * has them applied before it is visited. The name of the source in hand is shared state: Attempt
 * sets it and Emit stamps it on the asset.
 */
#include "content/build.h"

#include <set>

#include "engine/core/fault.h"
#include "engine/core/log.h"

namespace content {

Build::Build(Path content) : content_(std::move(content)) {
  if (!std::filesystem::is_directory(content_)) Fail("{} is not a folder", content_.string());
  ForEach("styles", [this](const Source& source) {
    for (const auto& [name, style] : Json::Parse(source.text).Members()) styles_.Add(name, style);
  });
}

void Build::ForEach(std::string_view folder, const std::function<void(const Source&)>& visit) {
  // A directory is listed in no fixed order, so the set sorts the paths and makes every run alike.
  std::set<Path> files;
  // With an error code the iterator does not throw: a folder that does not exist counts as an
  // empty one.
  std::error_code absent;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(content_ / folder, absent)) {
    if (entry.is_regular_file()) files.insert(entry.path());
  }
  for (const Path& file : files) {
    const std::string name = file.lexically_relative(content_);
    Attempt(name, [&] { visit({name, file.stem(), file.extension(), ReadFile(file)}); });
  }
}

void Build::ForEachDocument(std::string_view folder,
                            const std::function<void(const std::string& key, const Json&)>& visit) {
  ForEach(folder, [&](const Source& source) {
    if (source.extension != ".json") return;
    const Json document = styles_.Apply(Json::Parse(source.text));
    if (!document.IsArray()) return visit(source.key, document);
    for (const Json& item : document.Items()) {
      // Each item gets its own attempt, so one bad item does not stop those after it in the array.
      Attempt(source.name, [&] { visit(item["name"].String(), item); });
    }
  });
}

void Build::Attempt(const std::string& source, const std::function<void()>& work) {
  // Attempts nest, so the outer name is put back once the inner work has ended, even by a fault.
  const std::string outer = std::exchange(current_source_, source);
  try {
    work();
  } catch (const std::exception& fault) {
    Log::Error("content/{}: {}", source, fault.what());
  }
  current_source_ = outer;
}

void Build::Emit(std::string_view kind, std::string_view key, std::string_view extension, std::string bytes) {
  if (const BuiltAsset* other = Find(kind, key)) Fail("\"{}\" is defined in {} too", key, other->source);
  assets_[{std::string(kind), std::string(key)}] = {std::string(kind), std::string(key), std::string(extension),
                                                    std::move(bytes), current_source_};
}

const BuiltAsset* Build::Find(std::string_view kind, std::string_view key) const {
  const auto found = assets_.find({std::string(kind), std::string(key)});
  return found == assets_.end() ? nullptr : &found->second;
}

}  // namespace content

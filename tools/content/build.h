// One run of the content build: it hands out the sources and collects the assets that the builders make of them.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "content/styles.h"
#include "engine/core/files.h"
#include "engine/core/json.h"

namespace content {

using namespace engine;

struct Source {
  std::string name;       // From the content folder: "sprites/icons/gold.svg".
  std::string key;        // "gold".
  std::string extension;  // ".svg".
  std::string text;
};

struct BuiltAsset {
  std::string kind;
  std::string key;
  std::string extension;
  std::string bytes;
  std::string source;
};

class Build {
 public:
  explicit Build(Path content);

  // Visits the files below a folder in the order of their names. A fault is logged under the file's name, fails the
  // build and does not keep the other files from being visited.
  void ForEach(std::string_view folder, const std::function<void(const Source&)>& visit);
  // Visits JSON documents with their styles applied. A file holds one, keyed by its stem, or an array of them, each
  // keyed by its "name".
  void ForEachDocument(std::string_view folder, const std::function<void(const std::string& key, const Json&)>& visit);
  // Does work on behalf of a source in the same way.
  void Attempt(const std::string& source, const std::function<void()>& work);

  // A second asset of one kind and key is a fault.
  void Emit(std::string_view kind, std::string_view key, std::string_view extension, std::string bytes);
  // What an earlier builder emitted, or null.
  const BuiltAsset* Find(std::string_view kind, std::string_view key) const;

  const Path& folder() const { return content_; }
  const Styles& styles() const { return styles_; }
  const std::map<std::pair<std::string, std::string>, BuiltAsset>& assets() const { return assets_; }

 private:
  Path content_;
  Styles styles_;
  std::string current_source_;
  std::map<std::pair<std::string, std::string>, BuiltAsset> assets_;
};

}  // namespace content

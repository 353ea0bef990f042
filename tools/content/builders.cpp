/*
 * Runs the builders over one build in a fixed order and holds the simple ones: plain copies,
 * tables and JSON trees. Models come before the baking, the maps and the trees, because those look
 * up built models or expand references to them. Each builder passes its sources through the build,
 * which contains their faults, so a later step still runs after a failed one.
 */
#include "content/builders.h"

#include <algorithm>

#include "content/bake.h"
#include "content/map_builder.h"
#include "content/model_builder.h"
#include "content/sound_builder.h"
#include "engine/assets/assets.h"
#include "engine/core/strings.h"
#include "engine/scene/scenes.h"

namespace content {
namespace {

void CopyFiles(Build& build, std::string_view folder, std::string_view kind) {
  build.ForEach(folder, [&](const Source& source) { build.Emit(kind, source.key, source.extension, source.text); });
}

int KeyOf(const Json& row) {
  // The first of these names that a row has wins, so a row with both "Id" and "LevelNum" is sorted
  // by "Id".
  for (const char* name : {"Id", "id", "IdNum", "LevelNum"}) {
    if (const auto key = row.Find(name)) return key->Int();
  }
  Fail("a row has no key");
}

// A table is one file, or a folder of files whose rows are joined in key order.
void BuildTables(Build& build) {
  std::map<std::string, std::vector<Json>> tables;
  build.ForEach("tables", [&](const Source& source) {
    // "tables/items/a.json" splits into three parts and adds its rows to "items", while
    // "tables/items.json" splits into two and is keyed by its stem.
    const std::vector<std::string> path = Split(source.name, "/");
    const bool in_folder = path.size() > 2;
    std::vector<Json>& rows = tables[in_folder ? path[1] : source.key];
    for (const Json& row : Json::Parse(source.text).Items()) rows.push_back(row);
    if (in_folder) std::ranges::stable_sort(rows, {}, KeyOf);
  });
  for (const auto& table : tables) {
    build.Attempt("tables/" + table.first, [&] {
      build.Emit(TextAsset::kKind, "Table_" + table.first, ".json", Json::Object({{"ls", table.second}}).Dump());
    });
  }
}

void BuildTrees(Build& build, std::string_view folder, std::string_view kind) {
  build.ForEachDocument(folder, [&](const std::string& key, Json tree) {
    // A name that the document gives itself is kept; the key only fills the gap.
    if (!tree.Has("name")) tree.Set("name", key);
    build.Emit(kind, key, ".json", ExpandModels(tree, build).Dump());
  });
}

}  // namespace

void RunBuilders(Build& build) {
  CopyFiles(build, "texts", TextAsset::kKind);
  BuildTables(build);
  BuildSounds(build);
  CopyFiles(build, "sprites", "sprites");

  BuildModels(build);
  BakeEnemies(build);
  BuildMaps(build);

  BuildTrees(build, "templates", Template::kKind);
  BuildTrees(build, "panels", Template::kKind);
  BuildTrees(build, "scenes", Scene::kKind);
}

}  // namespace content

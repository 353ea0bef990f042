/*
 * Opens a built package and loads its models, materials, controllers, templates and scenes, then
 * holds tables and panels to their rules. The engine, the open store and the registered components
 * come first, as the loads work on them.
 */
#include "content/check.h"

#include "content/panel_rehearsal.h"
#include "content/panel_rules.h"
#include "content/table_rules/table_check.h"
#include "engine/assets/asset_store.h"
#include "engine/platform/engine.h"
#include "engine/render/material.h"
#include "engine/render/model_data.h"
#include "engine/scene/animator_controller.h"
#include "engine/scene/scenes.h"
#include "game/startup/launch.h"

namespace content {
namespace {

using namespace engine;

template <class T>
void LoadEvery() {
  // The loaded asset is dropped, since the load itself is the test.
  for (const std::string& key : Assets::Keys(T::kKind)) Assets::Load<T>(key);
}

// From the sources, so that a problem names the file to mend.
void CheckTables(const Path& sources) {
  // The tables come from the sources, but the assets they name are looked up in the opened
  // package.
  const auto has_asset = [](std::string_view kind, const std::string& key) { return Assets::Exists(kind, key); };
  for (const std::string& problem : TableCheck::Run(TableCheck::ReadFiles(sources), has_asset))
    Log::Error("{}", problem);
}

void CheckTemplates(const Path& sources) {
  for (const std::string& key : Assets::Keys(Template::kKind)) {
    const auto tree = Assets::Load<Template>(key);
    // A template that did not load has no tree to walk, so the rules skip it and go on.
    if (!tree) continue;
    CheckBoxCards(*tree, TreeFile(sources, key));
  }
}

}  // namespace

void CheckPackage(const Path& sources, const Path& package) {
  const Engine engine;
  AssetStore::Open(package);
  game::RegisterComponents();
  CheckTables(sources);
  LoadEvery<ModelData>();
  LoadEvery<Material>();
  LoadEvery<AnimatorController>();
  CheckTemplates(sources);
  LoadEvery<Scene>();
  RehearsePanels(sources);
}

}  // namespace content

/*
 * Traces a template key to the file it was written in, and logs what box cards lack. TreeFile
 * takes TreeSource's answer first and falls back on the open catalogue, so a tree that shares its
 * source with others still gets a file name. CheckBoxCards walks a template's nodes without
 * spawning it, and goes on after a problem instead of stopping at the first.
 */
#include "content/panel_rules.h"

#include <filesystem>

#include "engine/assets/asset_store.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "game/lobby/shop/box_items.h"

namespace content {

std::optional<std::string> TreeSource(const engine::Path& sources, std::string_view key) {
  for (const std::string_view folder : {"panels", "templates"}) {
    std::error_code ignored;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(sources / folder, ignored)) {
      if (entry.path().stem() != key || entry.path().extension() != ".json") continue;
      // A file that holds a list of trees is named after none of them, though one of another file may share its name.
      const std::optional<engine::Json> document = engine::Json::TryParse(engine::ReadFile(entry.path()));
      // Relative to `sources` and with forward slashes on any platform, such as
      // panels/shop/Store.json.
      if (document && !document->IsArray()) return entry.path().lexically_relative(sources).generic_string();
    }
  }
  return std::nullopt;
}

std::string TreeFile(const engine::Path& sources, std::string_view key) {
  if (std::optional<std::string> source = TreeSource(sources, key)) return *std::move(source);
  return engine::Require(engine::AssetStore::CurrentCatalogue().Find(engine::Template::kKind, key), key).file;
}

void CheckBoxCards(const engine::Template& panel, std::string_view file) {
  std::vector<const engine::Node*> nodes = {&panel.Root()};
  // The list grows while it is walked, so it is read by index: push_back may move its storage,
  // which would break an iterator.
  for (size_t i = 0; i < nodes.size(); ++i) {
    for (engine::Node* child : nodes[i]->Children()) nodes.push_back(child);
    const auto* section = nodes[i]->Find<game::BoxSection>();
    if (!section) continue;
    for (const game::BoxSection::Card& card : section->Cards()) {
      if (!card.node) {
        engine::Log::Error("{}: {}: has no card \"{}\"", file, nodes[i]->FullPath(), card.field);
        // Without a node there is nothing to search for a picture or parts.
        continue;
      }
      if (!game::BoxSection::FindPicture(*card.node)) {
        engine::Log::Error("{}: {}: has no picture \"{}\" of its box", file, card.node->FullPath(),
                           game::BoxSection::kPicture);
      }
      for (const auto& [part, component] : game::BoxSection::MissingParts(*card.node, card.paid)) {
        engine::Log::Error("{}: {}: has no {} \"{}\"", file, card.node->FullPath(), component, part);
      }
    }
  }
}

}  // namespace content

/*
 * Turns the key patterns of the options into node trees that the engine can run by itself. Each
 * pattern is tried on templates, then scenes, then models, and the first kind with a match ends
 * the search. The trees of templates and scenes are rebuilt node by node, keeping known components
 * and putting plain text in place of localized text. One finder serves all patterns, so they share
 * its table of texts.
 */
#include "content/preview_subject.h"

#include <map>
#include <set>

#include "content/model_builder.h"
#include "engine/assets/asset_store.h"
#include "engine/render/model_data.h"
#include "engine/scene/scenes.h"

namespace content {
namespace {

// Members that belong to the node itself and are kept without being components. "children" is not
// among them, as WithoutTheGame rebuilds it.
const std::set<std::string> kNodeMembers{"name", "tag", "layer", "active", "position", "rotation", "scale"};

Json ReadJson(std::string_view kind, std::string_view key) {
  return Json::Parse(AssetStore::Read(Require(AssetStore::CurrentCatalogue().Find(kind, key), key)));
}

class SubjectFinder {
 public:
  explicit SubjectFinder(const PreviewOptions& options) : options_(options) {}

  // "models/tank*" loses its prefix and its star, and then takes each model whose key starts with
  // "tank". Without a star the key must match in full.
  void Add(std::string pattern) {
    const std::string model_prefix = fmt::format("{}/", ModelData::kKind);
    const bool models_only = pattern.starts_with(model_prefix);
    if (models_only) pattern.erase(0, model_prefix.size());
    const bool any_ending = pattern.ends_with('*');
    if (any_ending) pattern.pop_back();

    const size_t before = subjects.size();
    for (const std::string_view kind : {Template::kKind, Scene::kKind, ModelData::kKind}) {
      if (subjects.size() > before || (models_only && kind != ModelData::kKind)) continue;
      for (const std::string& key : Assets::Keys(kind)) {
        if (any_ending ? key.starts_with(pattern) : key == pattern) subjects.push_back(Read(kind, key));
      }
    }
    // WritePreview finds its subjects outside its try, so one pattern without a match ends the
    // whole preview.
    if (subjects.size() == before) Fail("no template, scene or model is called \"{}\"", pattern);
  }

  std::vector<PreviewSubject> subjects;

 private:
  PreviewSubject Read(std::string_view kind, const std::string& key) {
    using enum PreviewSubject::Kind;
    if (kind == ModelData::kKind) {
      // A model has no tree of its own, so one node is made to carry it and an animator for its
      // clips.
      const Json animator = Json::Object({{"model", key}});
      const Json tree = Json::Object({{"name", key}, {"Model", key}, {"Animator", animator}});
      return {key, kObject, ExpandModels(tree, Assets::Require<ModelData>)};
    }
    // The root is switched on last, which overrides both its file and `hidden`.
    const Json tree = WithoutTheGame(ReadJson(kind, key)).Set("active", true);
    return {key, kind == Scene::kKind ? kScene : tree.Has("Canvas") ? kPanel : kObject, tree};
  }

  Json WithoutTheGame(const Json& node) {
    Json kept = Json::Object();
    for (const auto& [name, value] : node.Members()) {
      if (kNodeMembers.contains(name) || ComponentTypes::Find(name)) kept.Set(name, value);
    }
    if (node.Has("Localized") && node.Has("Text")) {
      const Json text = TextOf(node["Localized"]);
      // "Text" is either an object with settings, which are kept, or the bare text.
      kept.Set("Text", node["Text"].IsObject() ? node["Text"].Set("text", text) : text);
    }
    const std::string name = node.Find("name").value_or("").String();
    if (std::ranges::count(options_.shown, name) > 0) kept.Set("active", true);
    // Comes after `shown`, so a name in both lists is hidden.
    if (std::ranges::count(options_.hidden, name) > 0) kept.Set("active", false);
    std::vector<Json> children = node.Find("children").value_or(Json::Array()).Items();
    for (Json& child : children) child = WithoutTheGame(child);
    return kept.Set("children", children);
  }

  Json TextOf(const Json& localized) {
    // The table is read at the first localized text, so trees without any do not need it.
    if (texts_.empty()) {
      for (const Json& row : ReadJson(TextAsset::kKind, "Table_Language")["ls"].Items()) {
        texts_[row["Id"].Int()] = row[options_.english ? "English" : "Chinese"];
      }
    }
    // The id stands either bare or under "key". An unknown one yields a visible note with its
    // number instead of a fault.
    const int id = (localized.IsObject() ? localized["key"] : localized).Int();
    return texts_.contains(id) ? texts_[id] : Json(fmt::format("<no text {}>", id));
  }

  const PreviewOptions& options_;
  std::map<int, Json> texts_;
};

}  // namespace

std::vector<PreviewSubject> FindSubjects(const PreviewOptions& options) {
  SubjectFinder finder(options);
  for (const std::string& pattern : options.keys) finder.Add(pattern);
  return finder.subjects;
}

}  // namespace content

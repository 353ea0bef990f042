// Templates: node trees authored in JSON, from which live copies are spawned.
//
//   {"name": "mine", "tag": "", "layer": 0, "active": true, "position": [0, 1, 0], "rotation": [0, 90, 0], "scale": 2,
//    "Spinner": {"speed": 90, "enabled": true}, "children": [...]}
//
// Every other member of a node is a component, under the name by which its type is registered.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/assets.h"
#include "engine/core/json.h"
#include "engine/scene/node.h"

namespace engine {

class ComponentTypes {
 public:
  template <class T>
  static void Register(std::string name) {
    Register(std::move(name), &MakeComponent<T>);
  }
  static void Register(std::string name, ComponentMaker make);
  static ComponentMaker Find(std::string_view name);
};

class Template {
 public:
  static constexpr std::string_view kKind = "templates";
  static Asset<Template> Decode(const AssetFile& file);

  explicit Template(const Json& tree);

  // A live copy with the authored local pose: at the top of the scene when it has no parent.
  Node& Spawn(Node* parent = nullptr) const { return Root().Clone(parent); }
  // The authored tree. It is in no scene and none of its callbacks ever runs.
  const Node& Root() const { return holder_->Child(0); }

 private:
  std::unique_ptr<Node> holder_;
};

}  // namespace engine

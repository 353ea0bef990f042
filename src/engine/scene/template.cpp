#include "engine/scene/template.h"

#include <map>

#include "engine/scene/animator_controller.h"
#include "engine/scene/fields.h"
#include "engine/scene/name_index.h"

namespace engine {
namespace {

std::map<std::string, ComponentMaker, std::less<>> makers;

}  // namespace

void ComponentTypes::Register(std::string name, ComponentMaker make) { makers[std::move(name)] = make; }

ComponentMaker ComponentTypes::Find(std::string_view name) {
  const auto found = makers.find(name);
  return found == makers.end() ? nullptr : found->second;
}

// Builds all nodes first and reads the fields afterwards, so that a field can refer to any of them.
class TreeReader {
 public:
  // The tree hangs below a holder, as a live one does below the stage's root.
  static std::unique_ptr<Node> Read(const Json& tree) {
    std::unique_ptr<Node> holder(new Node);
    // The animators of one tree each hold a controller of their own, and may be many.
    const AnimatorController::Budget animators;
    TreeReader reader;
    reader.ReadNode(tree, *holder);
    // The fields change no node's name or place, so the tree's names are read once for all of them.
    const NameIndex names(holder->Child(0));
    for (const Unread& unread : reader.unread_) ReadFields(unread, names);
    return holder;
  }

 private:
  struct Unread {
    Component* component;
    std::string type;
    Json fields;
  };

  void ReadNode(const Json& json, Node& parent) {
    Node& node = Node::Create("", &parent);
    const auto children = json.Find("children");
    for (const auto& [name, value] : json.Members()) {
      try {
        if (name != "children") ReadMember(node, name, value);
      } catch (const Fault& fault) {
        Fail("{}: {}: {}", node.FullPath(), name, fault.what());
      }
    }
    if (!children) return;
    for (const Json& child : children->Items()) ReadNode(child, node);
  }

  void ReadMember(Node& node, const std::string& name, const Json& value) {
    constexpr int kLayerCount = 32;
    if (name == "name") return node.SetName(value.String());
    if (name == "tag") return node.SetTag(value.String());
    if (name == "active") return node.SetActive(value.Bool());
    if (name == "position") return node.SetLocalPosition(ReadDocument<Vec3>(value));
    if (name == "rotation") return node.SetLocalEuler(ReadDocument<Vec3>(value));
    if (name == "scale") return node.SetLocalScale(ReadDocument<Vec3>(value));
    if (name == "layer") {
      if (value.Int() < 0 || value.Int() >= kLayerCount) Fail("there are only {} layers", kLayerCount);
      return node.SetLayer(value.Int());
    }
    const ComponentMaker make = ComponentTypes::Find(name);
    if (!make) Fail("there is no such component");
    unread_.push_back({&node.AddDormant(make), name, value});
  }

  static void ReadFields(const Unread& unread, const NameIndex& names) {
    Component& component = *unread.component;
    try {
      Fields::Read(unread.fields, {&component.node(), &names}, [&](Fields& fields) {
        component.Describe(fields);
        fields("enabled", component.enabled_);
      });
    } catch (const Fault& fault) {
      Fail("{}: {}: {}", component.node().FullPath(), unread.type, fault.what());
    }
  }

  std::vector<Unread> unread_;
};

Template::Template(const Json& tree) : holder_(TreeReader::Read(tree)) {}

Asset<Template> Template::Decode(const AssetFile& file) { return std::make_shared<Template>(Json::Parse(file.bytes)); }

}  // namespace engine

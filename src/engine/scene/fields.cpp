/*
 * Reads authored JSON into the fields that a Describe names, copies those fields between two
 * objects, and finds operations by name. All three run the same Describe against a Fields set up
 * differently: with a JSON source it reads, with copying_ set it gathers addresses, and with a
 * wanted name it keeps the matching action. References to nodes resolve through the template's
 * name index.
 */
#include "engine/scene/fields.h"

#include "engine/scene/name_index.h"

namespace engine {
namespace {

template <class Vec>
Vec ReadVector(const Json& json) {
  if (json.IsNumber()) return Vec(json.Float());
  if (!json.IsArray() || json.Size() != Vec::length()) Fail("expected a number or {} of them", Vec::length());
  Vec value;
  for (int axis = 0; axis < Vec::length(); ++axis) value[axis] = json[axis].Float();
  return value;
}

// The first name of the path may be anywhere below the node.
Node* FindFrom(const NameIndex& names, const Node& tree, std::string_view path) {
  // For "anim/hand/tip" the index finds the first "anim", the starting node included, then goes
  // down through the children "hand" and "tip". Only that first match is tried: if it lacks those
  // children, the result is null.
  const size_t slash = path.find('/');
  Node* first = names.FindInTree(tree, path.substr(0, slash));
  return first && slash != std::string_view::npos ? names.FindChild(*first, path.substr(slash + 1)) : first;
}

}  // namespace

Node& FieldContext::Resolve(std::string_view path) const {
  Node& here = Require(node, "a node to refer from");
  if (path == ".") return here;
  if (path == "..") return Require(here.Parent(), "the node's parent");
  // Each "../" goes up one parent and resolves the rest there with the full search, so "../hand"
  // may also end at a "hand" elsewhere in the template.
  if (path.starts_with("../")) return FieldContext{&Resolve(".."), names}.Resolve(path.substr(3));
  // A template may refer to its nodes from each of them: the names are looked up, not searched for.
  const NameIndex& tree = Require(names, "the names of the template");
  // Nearest first: a direct path of children wins over a name deeper down, and that over the whole
  // template.
  Node* found = tree.FindChild(here, path);
  if (!found) found = FindFrom(tree, here, path);
  if (!found) found = FindFrom(tree, tree.Top(), path);
  if (!found) Fail("there is no node \"{}\"", path);
  return *found;
}

void ReadField(const Json& json, bool& value, const FieldContext& /*context*/) { value = json.Bool(); }
void ReadField(const Json& json, int& value, const FieldContext& /*context*/) { value = json.Int(); }
void ReadField(const Json& json, float& value, const FieldContext& /*context*/) { value = json.Float(); }
void ReadField(const Json& json, double& value, const FieldContext& /*context*/) { value = json.Double(); }
void ReadField(const Json& json, std::string& value, const FieldContext& /*context*/) { value = json.String(); }
void ReadField(const Json& json, Json& value, const FieldContext& /*context*/) { value = json; }
void ReadField(const Json& json, Vec2& value, const FieldContext& /*context*/) { value = ReadVector<Vec2>(json); }
void ReadField(const Json& json, Vec3& value, const FieldContext& /*context*/) { value = ReadVector<Vec3>(json); }
void ReadField(const Json& json, Vec4& value, const FieldContext& /*context*/) { value = ReadVector<Vec4>(json); }

void ReadField(const Json& json, Color& value, const FieldContext& /*context*/) {
  if (json.IsString()) {
    const auto color = Color::Parse(json.String());
    if (!color) Fail("\"{}\" is not a colour", json.String());
    value = *color;
  } else {
    const Vec4 parts = json.Size() == 3 ? Vec4(ReadVector<Vec3>(json), 1) : ReadVector<Vec4>(json);
    value = {parts.x, parts.y, parts.z, parts.w};
  }
}

void ReadField(const Json& json, Ref<Node>& value, const FieldContext& context) {
  value = context.Resolve(json.String());
}

void Fields::Read(const Json& object, const FieldContext& context, const Describer& describe) {
  Fields fields;
  fields.source_ = &object;
  fields.context_ = &context;
  try {
    describe(fields);
  } catch (const Fault& fault) {
    // The last name taken leads the message. Nested structs add theirs on the way out, as in
    // "click: target: there is no node".
    if (fields.taken_.empty()) throw;
    Fail("{}: {}", fields.taken_.back(), fault.what());
  }
  if (!object.IsObject() && !fields.taken_.empty()) return;
  for (const Json::Member& member : object.Members()) {
    if (std::ranges::count(fields.taken_, member.first) == 0) Fail("there is no field \"{}\"", member.first);
  }
}

std::optional<Json> Fields::Take(std::string_view name) {
  if (!source_) return std::nullopt;
  // A bare value stands for the first field.
  auto json = source_->IsObject() || !taken_.empty() ? source_->Find(name) : std::optional(*source_);
  // Only names found in the JSON are recorded, for the check of unknown members and for fault
  // messages; an absent field keeps its value.
  if (json) taken_.emplace_back(name);
  return json;
}

void Fields::Copy(const Describer& from, const Describer& to, const CopyMap& map) {
  Fields source;
  Fields target;
  source.copying_ = target.copying_ = true;
  from(source);
  to(target);
  if (source.slots_.size() != target.slots_.size()) Fail("a Describe must always name the same fields");
  // Slots pair up by position and the source's copier casts both addresses, so both sides must
  // name fields of the same types in the same order.
  for (size_t i = 0; i < source.slots_.size(); ++i) {
    source.slots_[i].copy(source.slots_[i].address, target.slots_[i].address, map);
  }
}

Action Fields::FindOperation(const Node& node, std::string_view name) {
  Fields fields;
  fields.wanted_operation_ = name;
  // The loop goes through all components, so if several offer the name, the last one's action is
  // kept.
  for (const auto& component : node.Components()) component->Describe(fields);
  return fields.operation_;
}

int Fields::IndexOf(std::string_view name, std::initializer_list<std::string_view> names) {
  const auto* found = std::ranges::find(names, name);
  if (found == names.end()) Fail("\"{}\" is none of {}", name, fmt::join(names, ", "));
  return static_cast<int>(found - names.begin());
}

void WiredCall::Describe(Fields& fields) {
  fields("target", target);
  fields("call", call);
}

void WiredCall::Run() const {
  // Looked up on each run, so it follows the components that the node has at that moment.
  const Action operation = Fields::FindOperation(*target, call);
  if (!operation) Fail("{} has no operation \"{}\"", target->FullPath(), call);
  operation();
}

}  // namespace engine

// How a component names its authored fields, once, for both reading from JSON and copying:
//
//   void Spinner::Describe(Fields& fields) {
//     fields("speed", speed_);                              // "speed": 90
//     fields("target", target_);                            // a Ref, "target": "anim/hand"
//     fields.Choice("axis", axis_, {"x", "y", "z"});        // an enum, by the names of 0, 1, 2
//     fields.Operation("Stop", [this] { Stop(); });         // for a WiredCall to name
//   }
//
// Vectors are arrays (or one number for all axes), colours "#RRGGBB[AA]" or arrays, assets their keys. A struct with a
// Describe of its own is an object. For any other type, declare ReadField(const Json&, T&, const FieldContext&) beside
// it.
#pragma once

#include <array>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/core/json.h"
#include "engine/scene/node.h"

namespace engine {

class NameIndex;

// Where a field is being read.
struct FieldContext {
  Node* node = nullptr;              // Null in a document that has no nodes.
  const NameIndex* names = nullptr;  // Of the whole template, whose top it is.

  // "." is the node itself and ".." its parent; else a path from the node, a name below it, or a path that starts at
  // any name in the template. None of these is a fault.
  Node& Resolve(std::string_view path) const;
};

// From the nodes and components of a tree to those of its copy.
using CopyMap = std::function<Tracked*(const Tracked*)>;

class Fields;
template <class T>
concept Described = requires(T& value, Fields& fields) {
  value.Describe(fields);
};

void ReadField(const Json& json, bool& value, const FieldContext& context);
void ReadField(const Json& json, int& value, const FieldContext& context);
void ReadField(const Json& json, float& value, const FieldContext& context);
void ReadField(const Json& json, double& value, const FieldContext& context);
void ReadField(const Json& json, std::string& value, const FieldContext& context);
void ReadField(const Json& json, Json& value, const FieldContext& context);
void ReadField(const Json& json, Vec2& value, const FieldContext& context);
void ReadField(const Json& json, Vec3& value, const FieldContext& context);
void ReadField(const Json& json, Vec4& value, const FieldContext& context);
void ReadField(const Json& json, Color& value, const FieldContext& context);
void ReadField(const Json& json, Ref<Node>& value, const FieldContext& context);

template <class T>
void ReadField(const Json& json, Ref<T>& value, const FieldContext& context) {
  value = &context.Resolve(json.String()).Get<T>();
}
// "" is none.
template <class T>
void ReadField(const Json& json, Asset<T>& value, const FieldContext& /*context*/) {
  value = json.String().empty() ? nullptr : Assets::Require<T>(json.String());
}
template <class T>
void ReadField(const Json& json, std::optional<T>& value, const FieldContext& context) {
  ReadField(json, value.emplace(), context);
}
template <class T>
void ReadField(const Json& json, std::vector<T>& values, const FieldContext& context) {
  values.clear();
  for (const Json& item : json.Items()) ReadField(item, values.emplace_back(), context);
}
template <class T, size_t N>
void ReadField(const Json& json, std::array<T, N>& values, const FieldContext& context) {
  if (json.Size() != Count(values)) Fail("expected {} entries", N);
  for (int i = 0; i < Count(values); ++i) ReadField(json[i], values[i], context);
}
template <class T, class Less>
void ReadField(const Json& json, std::map<std::string, T, Less>& values, const FieldContext& context) {
  for (const auto& [name, item] : json.Members()) ReadField(item, values[name], context);
}
template <Described T>
void ReadField(const Json& json, T& value, const FieldContext& context);

template <class T>
void CopyField(const T& from, T& to, const CopyMap& /*map*/) {
  to = from;
}
template <class T>
void CopyField(const Ref<T>& from, Ref<T>& to, const CopyMap& map) {
  Tracked* copy = map(from.Get());
  to = copy ? static_cast<T*>(copy) : from.Get();
}
template <class T>
void CopyField(const std::vector<T>& from, std::vector<T>& to, const CopyMap& map) {
  to.resize(from.size());
  for (size_t i = 0; i < from.size(); ++i) CopyField(from[i], to[i], map);
}
template <Described T>
void CopyField(const T& from, T& to, const CopyMap& map);

class Fields {
 public:
  template <class T>
  void operator()(std::string_view name, T& value) {
    Custom(name, value, [](const Json& json, T& to, const FieldContext& context) { ReadField(json, to, context); });
  }

  template <class Enum>
  void Choice(std::string_view name, Enum& value, std::initializer_list<std::string_view> names) {
    Custom(name, value, [&](const Json& json, Enum& to, const FieldContext& /*context*/) {
      to = static_cast<Enum>(IndexOf(json.String(), names));
    });
  }

  // A field that `read(json, value, context)` reads.
  template <class T, class Read>
  void Custom(std::string_view name, T& value, const Read& read) {
    if (const auto json = Take(name)) read(*json, value, *context_);
    if (!copying_) return;
    slots_.push_back({&value, [](const void* from, void* to, const CopyMap& map) {
                        CopyField(*static_cast<const T*>(from), *static_cast<T*>(to), map);
                      }});
  }

  // An authored member that only sets other fields, which must be named too if a copy is to have them.
  void Shorthand(std::string_view name, const std::function<void(const Json&)>& read) {
    if (const auto json = Take(name)) read(*json);
  }

  void Operation(std::string_view name, Action action) {
    if (name == wanted_operation_) operation_ = std::move(action);
  }

  using Describer = std::function<void(Fields&)>;
  // Fields are read in the order in which they are named. A member that nothing names is a fault.
  static void Read(const Json& object, const FieldContext& context, const Describer& describe);
  static void Copy(const Describer& from, const Describer& to, const CopyMap& map);
  // Empty when no component of the node has an operation of that name.
  static Action FindOperation(const Node& node, std::string_view name);

 private:
  struct Slot {
    void* address;
    void (*copy)(const void* from, void* to, const CopyMap& map);
  };

  std::optional<Json> Take(std::string_view name);
  static int IndexOf(std::string_view name, std::initializer_list<std::string_view> names);

  const Json* source_ = nullptr;
  const FieldContext* context_ = nullptr;
  std::vector<std::string> taken_;
  bool copying_ = false;
  std::vector<Slot> slots_;
  std::string_view wanted_operation_;
  Action operation_;
};

template <Described T>
void ReadField(const Json& json, T& value, const FieldContext& context) {
  Fields::Read(json, context, [&](Fields& fields) { value.Describe(fields); });
}

template <Described T>
void CopyField(const T& from, T& to, const CopyMap& map) {
  // Describe only hands out addresses while copying; it changes nothing.
  Fields::Copy([&](Fields& fields) { const_cast<T&>(from).Describe(fields); },
               [&](Fields& fields) { to.Describe(fields); }, map);
}

// Reads a document that has no nodes into a struct with a Describe.
template <class T>
T ReadDocument(const Json& json) {
  T value{};
  ReadField(json, value, FieldContext{});
  return value;
}

// An operation of some node's component, wired in a template: {"target": "TryPanel", "call": "OnClickClose"}.
struct WiredCall {
  Ref<Node> target;
  std::string call;

  void Describe(Fields& fields);
  void Run() const;
};

}  // namespace engine

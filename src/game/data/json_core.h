// Turns any record that has JSON_FIELDS into JSON and back.
#pragma once

#include <cstdint>
#include <map>

#include "engine/core/json.h"
#include "game/common.h"
#include "game/data/fields.h"

namespace game {

// Met by types that use JSON_FIELDS, which declares kFieldNames; it selects the record overloads
// of Write and Read.
template <class T>
concept JsonRecord = requires {
  T::kFieldNames;
};

// Write and Read are sets of overloads that call one another by the type of the value, so
// containers and records nest freely. A std::vector<WeaponInfo> passes through the list overload,
// then the record one, then the int one for its members.
class JsonCore {
 public:
  // What reading does with a member that does not fit. An absent one always keeps its default.
  enum class Rule {
    kLenient,  // A value of the wrong kind is skipped, and so is an unknown member.
    kStrict,   // A value of the wrong kind is a fault.
    kExact,    // An unknown member is a fault too.
  };

  template <class T>
  static std::string ToJson(const T& value) {
    return Write(value).Dump();
  }

  // Nothing for an empty text.
  template <class T>
  static std::optional<T> ToObject(std::string_view text, Rule rule = Rule::kStrict) {
    // Lets a caller tell an empty text from "{}", which gives a record of defaults.
    if (text.empty()) return std::nullopt;
    T value{};
    Read(Json::Parse(text), value, rule);
    return value;
  }

  static std::optional<Json> ToJsondata(std::string_view text);

  static Json Write(bool value) { return value; }
  static Json Write(int value) { return value; }
  // Widened because a count above 2147483647 does not fit an int.
  static Json Write(uint32_t value) { return int64_t{value}; }
  static Json Write(double value) { return value; }
  static Json Write(const std::string& value) { return value; }
  // As ISO 8601 with the device's offset.
  static Json Write(const LocalTime& value);

  // An empty optional is written as null, not left out, so reading it back empties the member,
  // where an absent member would keep its default.
  template <class T>
  static Json Write(const std::optional<T>& value) {
    return value ? Write(*value) : Json();
  }
  template <class T>
  static Json Write(const std::vector<T>& values) {
    Json json = Json::Array();
    for (const T& value : values) json.Push(Write(value));
    return json;
  }
  template <class T>
  static Json Write(const std::map<std::string, T>& values) {
    Json json = Json::Object();
    for (const auto& [name, value] : values) json.Set(name, Write(value));
    return json;
  }
  template <JsonRecord T>
  static Json Write(const T& record) {
    Json json = Json::Object();
    auto name = NamesOf<T>().begin();
    // The fold over the comma runs from left to right, and the names come from the same macro
    // arguments as the fields, so name and field stay in step.
    record.VisitFields([&](const auto&... fields) { (json.Set(*name++, Write(fields)), ...); });
    return json;
  }

  static void Read(const Json& json, bool& value, Rule rule);
  static void Read(const Json& json, int& value, Rule rule);
  static void Read(const Json& json, uint32_t& value, Rule rule);
  static void Read(const Json& json, double& value, Rule rule);
  static void Read(const Json& json, std::string& value, Rule rule);
  static void Read(const Json& json, LocalTime& value, Rule rule);

  template <class T>
  static void Read(const Json& json, std::optional<T>& value, Rule rule) {
    value.reset();
    // The value is created before it is checked, so under kLenient a wrong kind leaves a default T
    // and not an empty optional.
    if (!json.IsNull()) Read(json, value.emplace(), rule);
  }
  template <class T>
  static void Read(const Json& json, std::vector<T>& values, Rule rule) {
    // Cleared before the check: null, or a wrong kind under kLenient, gives an empty list and not
    // the earlier contents.
    values.clear();
    if (json.IsNull() || !Fits(json.IsArray(), "a list", rule)) return;
    for (const Json& item : json.Items()) {
      T value{};
      // An item skipped under kLenient still takes its place as a default: [1, "x", 3] read as
      // ints gives 1, 0, 3. Lists that run parallel thus keep their positions.
      Read(item, value, rule);
      // The item is read into a local first because std::vector<bool> has no bool& to an element
      // that Read could fill.
      values.push_back(std::move(value));
    }
  }
  template <class T>
  static void Read(const Json& json, std::map<std::string, T>& values, Rule rule) {
    values.clear();
    if (json.IsNull() || !Fits(json.IsObject(), "an object", rule)) return;
    for (const auto& [name, item] : json.Members()) Read(item, values[name], rule);
  }
  template <JsonRecord T>
  static void Read(const Json& json, T& record, Rule rule) {
    // Unlike a list or a map, a record does not accept null: it is a fault unless the rule is
    // kLenient.
    if (!Fits(json.IsObject(), "an object", rule)) return;
    if (rule == Rule::kExact) RejectUnknownMembers(json, NamesOf<T>());
    auto name = NamesOf<T>().begin();
    record.VisitFields([&](auto&... fields) { (ReadMember(json, *name++, fields, rule), ...); });
  }

 private:
  using Names = std::vector<std::string>;

  template <class T>
  static const Names& NamesOf() {
    // Split once for each record type, on first use.
    static const Names names = SplitNames(T::kFieldNames);
    return names;
  }
  template <class T>
  static void ReadMember(const Json& object, const std::string& name, T& field, Rule rule) {
    try {
      if (const auto member = object.Find(name)) Read(*member, field, rule);
    } catch (const Fault& fault) {
      // Each enclosing record adds its member's name as the fault passes outwards, giving a path
      // such as "m_BestUseWeaponinfo: Level: must be a whole number".
      Fail("{}: {}", name, fault.what());
    }
  }

  static Names SplitNames(std::string_view list);
  static bool Fits(bool fits, std::string_view wanted, Rule rule);
  static void RejectUnknownMembers(const Json& object, const Names& names);
};

}  // namespace game

// JSON behind a header that is cheap to include. Members keep their order; every misuse is a Fault.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// A value. Copies are cheap: they share their text until one is changed.
class Json {
 public:
  using Member = std::pair<std::string, Json>;

  Json();
  Json(bool value);
  Json(int value);
  Json(int64_t value);
  Json(float value);
  Json(double value);
  Json(const char* value);
  Json(std::string_view value);
  Json(const std::string& value);
  template <class T>
  Json(const std::vector<T>& values) : Json(Array()) {
    for (const auto& value : values) Push(Json(value));
  }

  static Json Array();
  static Json Object(std::initializer_list<Member> members = {});
  // Malformed text, and text that nests too deep or holds too many values to be read safely, is a fault.
  static Json Parse(std::string_view text);
  static std::optional<Json> TryParse(std::string_view text);

  bool IsNull() const;
  bool IsBool() const;
  bool IsNumber() const;
  bool IsInteger() const;
  bool IsString() const;
  bool IsArray() const;
  bool IsObject() const;

  bool Bool() const;
  int Int() const;
  int64_t Int64() const;
  float Float() const;
  double Double() const;
  const std::string& String() const;

  // False for anything but an object that has the member.
  bool Has(std::string_view name) const;
  std::optional<Json> Find(std::string_view name) const;
  Json operator[](std::string_view name) const;
  Json operator[](int index) const;
  // Of an array or an object.
  int Size() const;
  std::vector<Json> Items() const;
  std::vector<Member> Members() const;

  Json& Set(std::string_view name, const Json& value);
  Json& Erase(std::string_view name);
  Json& Push(const Json& value);

  // Compact, with non-ASCII characters as they are.
  std::string Dump() const;
  bool operator==(const Json& other) const;

 private:
  static Json Wrap(nlohmann::ordered_json&& value);
  explicit Json(std::shared_ptr<const nlohmann::ordered_json> value) : value_(std::move(value)) {}
  Json Within(const nlohmann::ordered_json& part) const;
  nlohmann::ordered_json& Own();

  std::shared_ptr<const nlohmann::ordered_json> value_;
};

}  // namespace engine

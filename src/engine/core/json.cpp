#include "engine/core/json.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/fault.h"
#include "engine/core/numbers.h"

namespace engine {
namespace {

using Raw = nlohmann::ordered_json;

// Copying and printing recurse, so outside text must not nest without end.
constexpr int kDeepestNesting = 200;

const Raw& Expect(const Raw& value, bool fits, std::string_view kind) {
  if (!fits) Fail("expected {}, found {}", kind, value.type_name());
  return value;
}

int NestingOf(std::string_view text) {
  int depth = 0;
  int deepest = 0;
  bool quoted = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '"') quoted = !quoted;
    if (quoted && c == '\\') ++i;
    if (!quoted && (c == '[' || c == '{')) deepest = std::max(deepest, ++depth);
    if (!quoted && (c == ']' || c == '}')) --depth;
  }
  return deepest;
}

}  // namespace

Json::Json() : Json(Wrap(Raw())) {}
Json::Json(bool value) : Json(Wrap(Raw(value))) {}
Json::Json(int value) : Json(Wrap(Raw(value))) {}
Json::Json(int64_t value) : Json(Wrap(Raw(value))) {}
// By way of its digits, so that 0.1f is written 0.1.
Json::Json(float value) : Json(TryParseDouble(FormatShortest(value)).value_or(0)) {}
Json::Json(double value) : Json(Wrap(Raw(value))) {}
Json::Json(const char* value) : Json(Wrap(Raw(value))) {}
Json::Json(std::string_view value) : Json(Wrap(Raw(value))) {}
Json::Json(const std::string& value) : Json(Wrap(Raw(value))) {}

Json Json::Wrap(Raw&& value) { return Json(std::make_shared<Raw>(std::move(value))); }

Json Json::Within(const Raw& part) const { return Json(std::shared_ptr<const Raw>(value_, &part)); }

Json Json::Array() { return Wrap(Raw::array()); }

Json Json::Object(std::initializer_list<Member> members) {
  Json object = Wrap(Raw::object());
  for (const auto& [name, value] : members) object.Set(name, value);
  return object;
}

Json Json::Parse(std::string_view text) {
  if (NestingOf(text) > kDeepestNesting) Fail("the JSON is nested too deeply");
  try {
    return Wrap(Raw::parse(text));
  } catch (const Raw::parse_error& error) {
    // The library's own message quotes the text, which may hold a secret.
    const std::string_view read = text.substr(0, error.byte);
    Fail("malformed JSON at line {}, byte {}", std::ranges::count(read, '\n') + 1, error.byte);
  } catch (const Raw::exception&) {
    Fail("a number in the JSON is out of range");
  }
}

std::optional<Json> Json::TryParse(std::string_view text) {
  try {
    return Parse(text);
  } catch (const Fault&) {
    return std::nullopt;
  }
}

bool Json::IsNull() const { return value_->is_null(); }
bool Json::IsBool() const { return value_->is_boolean(); }
bool Json::IsNumber() const { return value_->is_number(); }
bool Json::IsInteger() const { return value_->is_number_integer(); }
bool Json::IsString() const { return value_->is_string(); }
bool Json::IsArray() const { return value_->is_array(); }
bool Json::IsObject() const { return value_->is_object(); }

bool Json::Bool() const { return Expect(*value_, IsBool(), "true or false").get<bool>(); }

int Json::Int() const {
  const int64_t value = Int64();
  if (Saturate(value) != value) Fail("{} is out of range", value);
  return static_cast<int>(value);
}

int64_t Json::Int64() const {
  if (value_->is_number_unsigned() && value_->get<uint64_t>() > std::numeric_limits<int64_t>::max()) {
    Fail("{} is out of range", Dump());
  }
  return Expect(*value_, IsInteger(), "a whole number").get<int64_t>();
}

float Json::Float() const {
  const double value = Double();
  if (std::abs(value) > std::numeric_limits<float>::max()) Fail("{} is out of range", value);
  return static_cast<float>(value);
}

double Json::Double() const { return Expect(*value_, IsNumber(), "a number").get<double>(); }

const std::string& Json::String() const { return Expect(*value_, IsString(), "a text").get_ref<const std::string&>(); }

bool Json::Has(std::string_view name) const { return Find(name).has_value(); }

std::optional<Json> Json::Find(std::string_view name) const {
  if (!IsObject()) return std::nullopt;
  for (const auto& [key, value] : value_->get_ref<const Raw::object_t&>()) {
    if (key == name) return Within(value);
  }
  return std::nullopt;
}

Json Json::operator[](std::string_view name) const {
  Expect(*value_, IsObject(), "an object");
  const auto member = Find(name);
  if (!member) Fail("the member \"{}\" is missing", name);
  return *member;
}

Json Json::operator[](int index) const { return Within(At(Expect(*value_, IsArray(), "an array"), index)); }

int Json::Size() const { return Count(Expect(*value_, value_->is_structured(), "an array or an object")); }

std::vector<Json> Json::Items() const {
  std::vector<Json> items;
  for (const Raw& item : Expect(*value_, IsArray(), "an array")) items.push_back(Within(item));
  return items;
}

std::vector<Json::Member> Json::Members() const {
  std::vector<Member> members;
  for (const auto& [key, value] : Expect(*value_, IsObject(), "an object").get_ref<const Raw::object_t&>()) {
    members.emplace_back(key, Within(value));
  }
  return members;
}

Json& Json::Set(std::string_view name, const Json& value) {
  Expect(*value_, IsObject(), "an object");
  Own()[std::string(name)] = Raw(*value.value_);
  return *this;
}

Json& Json::Erase(std::string_view name) {
  if (Has(name)) Own().erase(std::string(name));
  return *this;
}

Json& Json::Push(const Json& value) {
  Expect(*value_, IsArray(), "an array");
  Own().push_back(Raw(*value.value_));
  return *this;
}

std::string Json::Dump() const { return value_->dump(-1, ' ', false, Raw::error_handler_t::replace); }

bool Json::operator==(const Json& other) const { return *value_ == *other.value_; }

Raw& Json::Own() {
  if (value_.use_count() > 1) value_ = std::make_shared<Raw>(*value_);
  return const_cast<Raw&>(*value_);
}

}  // namespace engine

#include "engine/core/json.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>
#include <numeric>
#include <vector>

#include "engine/core/fault.h"
#include "engine/core/json_shape.h"
#include "engine/core/numbers.h"

namespace engine {
namespace {

using Raw = nlohmann::ordered_json;

// Copying and printing recurse, so outside text must not nest without end.
constexpr int kDeepestNesting = 200;
// A value costs up to some 115 bytes once parsed, so a text of a few MB could hold a GB. The most that a controller's
// own limits let its text hold is some 6.3 million.
constexpr size_t kMostValues = 8'388'608;

const Raw& Expect(const Raw& value, bool fits, std::string_view kind) {
  if (!fits) Fail("expected {}, found {}", kind, value.type_name());
  return value;
}

using Members = Raw::object_t::Container;

// Where a name is given twice, its first place takes its last value and the later places are dropped. The names are
// sorted, not hashed: a text could bring many names of one hash.
void KeepFirstPlaces(Members& members) {
  std::vector<size_t> order(members.size());
  std::iota(order.begin(), order.end(), 0);
  std::ranges::sort(order, [&](size_t a, size_t b) {
    const int by_name = members[a].first.compare(members[b].first);
    return by_name < 0 || (by_name == 0 && a < b);
  });
  std::vector<bool> dropped(members.size());
  bool any = false;
  for (size_t first = 0, next = 1; first < order.size(); first = next++) {
    for (; next < order.size() && members[order[next]].first == members[order[first]].first; ++next)
      dropped[order[next]] = true;
    if (next - first == 1) continue;
    members[order[first]].second = std::move(members[order[next - 1]].second);
    any = true;
  }
  if (!any) return;
  Members kept;
  for (size_t place = 0; place < members.size(); ++place) {
    if (!dropped[place]) kept.emplace_back(std::move(members[place]));
  }
  members = std::move(kept);
}

// Builds a value as the library's own parse does, but where the library's ordered objects search the members read
// before each name, one by one, at a cost of members squared, a large object's names are sorted once. A name given
// twice keeps its first place and takes its last value.
class Builder {
 public:
  explicit Builder(Raw& root) : root_(root) {}

  bool null() { return Add(nullptr); }
  bool boolean(bool value) { return Add(value); }
  bool number_integer(Raw::number_integer_t value) { return Add(value); }
  bool number_unsigned(Raw::number_unsigned_t value) { return Add(value); }
  bool number_float(Raw::number_float_t value, const std::string&) { return Add(value); }
  bool string(std::string& value) { return Add(std::move(value)); }
  bool binary(Raw::binary_t& value) { return Add(std::move(value)); }

  bool start_object(size_t) {
    open_.push_back(Place(Raw::value_t::object));
    return true;
  }
  bool key(std::string& name) {
    Members& members = open_.back()->get_ref<Raw::object_t&>();
    // A small object, as most are, is searched as each name comes. The names of a larger one are put in order once
    // it closes.
    const auto found = members.size() < kSearchedMembers ? std::ranges::find(members, name, &Members::value_type::first)
                                                         : members.end();
    member_ = found != members.end() ? &found->second : &members.emplace_back(std::move(name), nullptr).second;
    return true;
  }
  bool end_object() {
    Members& members = open_.back()->get_ref<Raw::object_t&>();
    if (members.size() > kSearchedMembers) KeepFirstPlaces(members);
    open_.pop_back();
    return true;
  }
  bool start_array(size_t) {
    open_.push_back(Place(Raw::value_t::array));
    return true;
  }
  bool end_array() {
    open_.pop_back();
    return true;
  }
  // The library's own error, as its own parse throws it.
  template <class Error>
  bool parse_error(size_t, const std::string&, const Error& error) {
    throw error;
  }

 private:
  static constexpr size_t kSearchedMembers = 16;

  // At the root, at the end of the open list, or as the member just named.
  template <class Value>
  bool Add(Value&& value) {
    Place(std::forward<Value>(value));
    return true;
  }
  template <class Value>
  Raw* Place(Value&& value) {
    if (!open_.empty() && open_.back()->is_array()) return &open_.back()->emplace_back(std::forward<Value>(value));
    Raw* place = open_.empty() ? &root_ : member_;
    *place = Raw(std::forward<Value>(value));
    return place;
  }

  Raw& root_;
  std::vector<Raw*> open_;  // The lists and objects begun and not yet ended.
  Raw* member_ = nullptr;
};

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
  const JsonShape shape = ShapeOf(text);
  if (shape.nesting > kDeepestNesting) Fail("the JSON is nested too deeply");
  if (shape.values > kMostValues) Fail("the JSON holds more than {} values", kMostValues);
  try {
    Raw value;
    Builder builder(value);
    Raw::sax_parse(text, &builder);
    return Wrap(std::move(value));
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

#include "engine/core/json.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <chrono>
#include <numeric>
#include <string>

#include "engine/core/fault.h"
#include "engine/core/strings.h"

namespace engine {
namespace {

// Far longer than an object of many members takes to read, and far shorter than finding each of its names among the
// members read before it would take.
constexpr auto kMoment = std::chrono::seconds(4);
constexpr int kManyMembers = 100'000;
// The most values that a text may hold.
constexpr size_t kMostValues = 8'388'608;

// What reading `text` throws; empty where it reads.
std::string ErrorOf(std::string_view text) {
  try {
    Json::Parse(text);
    return "";
  } catch (const Fault& fault) {
    return fault.what();
  }
}

// An object of `count` members, each of a name that is its place and of that value, and then the names of `again`,
// the first of them with the value `count`, the next `count + 1`, and so on.
std::string Members(int count, const std::vector<int>& again) {
  std::string text = "{";
  for (int i = 0; i < count; ++i) text += fmt::format(R"({}"{}":{})", i == 0 ? "" : ",", i, i);
  for (size_t i = 0; i < again.size(); ++i) text += fmt::format(R"(,"{}":{})", again[i], count + i);
  return text + "}";
}

// A name given twice keeps its first place and takes its last value, in an object of a few members as in one of many,
// whether the first was read before many others or among them. Each object has names of its own.
TEST(Json, AnObjectOfManyMembersReadsAtOnceInOrderWithTheLastValueOfANameGivenTwice) {
  EXPECT_EQ(Json::Parse(R"({"a":1,"b":2,"a":3})").Dump(), R"({"a":3,"b":2})");
  EXPECT_EQ(Json::Parse(R"([{"a":1},{"a":2,"b":{"a":3}},{"b":4,"a":5,"b":6}])").Dump(),
            R"([{"a":1},{"a":2,"b":{"a":3}},{"b":6,"a":5}])");
  // Past the members that are searched one by one, a value of a name given twice may be a list or an object, whose own
  // names given twice are read as any object's are.
  const std::string many = Members(20, {});
  const std::string as_read = ReplaceAll(many, R"("3":3)", R"("3":[{"c":{}}])");
  EXPECT_EQ(Json::Parse(many.substr(0, many.size() - 1) +
                        R"(,"3":{"a":1,"a":[2]},"x":[{"b":1,"b":2}],"3":[{"c":1,"c":{}}],"x":{"d":{"e":1,"e":2}}})")
                .Dump(),
            as_read.substr(0, as_read.size() - 1) + R"(,"x":{"d":{"e":2}}})");
  const std::vector<int> again{0, 15, 16, kManyMembers / 2, 0, kManyMembers - 1, 16};
  const std::string object = Members(kManyMembers, again);
  const auto start = std::chrono::steady_clock::now();
  const Json read = Json::Parse(fmt::format("[{},{}]", object, Members(kManyMembers, {})));
  EXPECT_LT(std::chrono::steady_clock::now() - start, kMoment);
  std::vector<int> values(kManyMembers);
  std::iota(values.begin(), values.end(), 0);
  for (size_t i = 0; i < again.size(); ++i) values[again[i]] = kManyMembers + static_cast<int>(i);
  ASSERT_EQ(read.Size(), 2);
  for (int list = 0; list < 2; ++list) {
    const std::vector<Json::Member> members = read[list].Members();
    ASSERT_EQ(members.size(), kManyMembers) << list;
    for (int i = 0; i < kManyMembers; ++i) {
      ASSERT_EQ(members[i].first, std::to_string(i)) << list;
      ASSERT_EQ(members[i].second.Int(), list == 0 ? values[i] : i) << list << " " << i;
    }
  }
}

// Where the text goes wrong is told by its line and byte, and never by its words, which may hold a secret.
TEST(Json, WhatIsNotJsonIsRefusedWithWhereItGoesWrong) {
  const struct {
    std::string text;
    std::string error;
  } cases[] = {
      {"", "malformed JSON at line 1, byte 1"},
      {R"({"a":1,})", "malformed JSON at line 1, byte 8"},
      {"[1,\n2,\n]", "malformed JSON at line 3, byte 8"},
      {R"({"secret" 1})", "malformed JSON at line 1, byte 11"},
      {R"({"a":1} x)", "malformed JSON at line 1, byte 9"},
      {R"(["\u12"])", "malformed JSON at line 1, byte 7"},
      // In an object past the members that are searched one by one.
      {Members(40, {}).insert(100, "x"), "malformed JSON at line 1, byte 101"},
      {ReplaceAll(Members(40, {3}), R"("3":40)", R"("3":tru)"), "malformed JSON at line 1, byte 309"},
      {"[1e500]", "a number in the JSON is out of range"},
      {std::string(201, '[') + std::string(201, ']'), "the JSON is nested too deeply"},
  };
  for (const auto& [text, error] : cases) EXPECT_EQ(ErrorOf(text), error) << text;
}

// A list of `count` zeros: a value for each, and one for the list.
std::string Zeros(size_t count) {
  std::string text(2 * count + 1, '0');
  text.front() = '[';
  text.back() = ']';
  for (size_t comma = 2; comma < 2 * count; comma += 2) text[comma] = ',';
  return text;
}

// Each value costs some tens of bytes once read, so that a text of a few MB could cost a GB. What lies in a text of the
// JSON is none of its values.
TEST(Json, ATextOfMoreValuesThanItsBoundIsRefused) {
  EXPECT_EQ(Json::Parse(Zeros(kMostValues - 1)).Size(), kMostValues - 1);
  EXPECT_EQ(ErrorOf(Zeros(kMostValues)), fmt::format("the JSON holds more than {} values", kMostValues));
  EXPECT_EQ(Json::Parse(R"(["\"[{)" + std::string(kMostValues, ',') + R"("])").Size(), 1);
}

}  // namespace
}  // namespace engine

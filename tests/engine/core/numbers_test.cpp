/*
 * Pins down the edge cases of the core helpers: numbers and their texts, strings, JSON values,
 * random draws, rotations and calendar time. Most cases sit at a limit or on a tie, where a
 * plausible change to a helper would go wrong first.
 */
#include "engine/core/numbers.h"

#include <gmock/gmock.h>

#include <climits>
#include <set>

#include "engine/core/clock.h"
#include "engine/core/fault.h"
#include "engine/core/json.h"
#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"

namespace engine {
namespace {

using testing::ElementsAre;

TEST(Numbers, ConversionsSaturateAndRoundHalvesToEven) {
  EXPECT_EQ(Trunc(-2.9), -2);
  EXPECT_EQ(Trunc(1e30), INT_MAX);
  EXPECT_EQ(Trunc(-INFINITY), INT_MIN);
  EXPECT_EQ(Trunc(NAN), 0);
  EXPECT_EQ(Trunc64(1e30), INT64_MAX);
  EXPECT_THAT((std::array{RoundToInt(0.5), RoundToInt(1.5), RoundToInt(2.5), RoundToInt(-3.5)}),
              ElementsAre(0, 2, 2, -4));
  // 0.125 is exact in binary, so this is a true tie and goes to the even digit.
  EXPECT_EQ(RoundTo(0.125, 2), 0.12);
}

TEST(Numbers, ParsingTakesTheWholeTextOrNothing) {
  EXPECT_EQ(TryParseInt(" +42 "), 42);
  EXPECT_EQ(TryParseInt64("638412345678901234"), 638412345678901234);
  EXPECT_EQ(TryParseHex("A0003"), 0xA0003);
  // The last text is one more than the largest int; it must be refused, not wrapped or clamped as
  // Trunc does.
  for (const char* text : {"", "4x", "1.5", "+-1", "2147483648"}) EXPECT_FALSE(TryParseInt(text)) << text;
  for (const char* text : {"nan", "inf", "1,5", "1e999"}) EXPECT_FALSE(TryParseDouble(text)) << text;
  EXPECT_THROW(ParseInt("None"), Fault);
}

TEST(Numbers, FormatsRoundTheDigitsThatAPersonWouldRead) {
  // In binary 2.675 lies just below itself, and rounding that value would give 2.67. The digits as
  // written decide, and halves go away from zero, unlike in RoundToInt.
  EXPECT_EQ(FormatFixed(2.675, 2), "2.68");
  EXPECT_EQ(FormatFixed(9.995f, 2), "10.00");
  // What rounds to zero loses its minus sign.
  EXPECT_EQ(FormatFixed(-0.001, 2), "0.00");
  EXPECT_EQ(FormatFixed(-2.5, 0), "-3");
  EXPECT_EQ(FormatFixed(3.0, 1), "3.0");
  EXPECT_EQ(FormatShortest(0.1f), "0.1");
  EXPECT_EQ(FormatShortest(1e7), "10000000");
}

TEST(Strings, SplitKeepsEmptyPiecesAndDecodingSurvivesBadBytes) {
  EXPECT_THAT(Split(";a;;", ";"), ElementsAre("", "a", "", ""));
  // Text put into a place is not searched again, so the "{0}" that fills {1} stays. A place
  // without a value stays too.
  EXPECT_EQ(FillPlaces("{1}/{0} {2} {", {"a", "{0}"}), "{0}/a {2} {");
  // E4 opens a three-byte character that x cannot continue: the lone byte is replaced and x is
  // kept.
  EXPECT_EQ(DecodeUtf8("丧尸\xE4x"), U"丧尸\uFFFDx");
  EXPECT_EQ(EncodeUtf8(U"丧尸"), "丧尸");
}

TEST(Strings, SixteenBitUnitsPairUpBeyondTheFirstPlaneAndALoneHalfIsReplaced) {
  const std::u16string units = Utf8ToUtf16("x𠮷\xE4y");
  // U+20BB7 less 0x10000 is 0x10BB7; its upper bits give D842 and its low ten DFB7.
  EXPECT_EQ(units, (std::u16string{u'x', 0xD842, 0xDFB7, 0xFFFD, u'y'}));
  EXPECT_EQ(Utf16ToUtf8(units), "x𠮷\uFFFDy");
  EXPECT_EQ(Utf16ToUtf8(std::u16string{u'a', 0xD842, u'b', 0xDFB7}), "a\uFFFDb\uFFFD");
  EXPECT_EQ(Utf16ToUtf8(std::u16string{0xD842}), "\uFFFD");
}

TEST(Json, CopiesAreIndependentAndMisuseIsAFault) {
  const Json first = Json::Parse(R"({"b":[1,2],"a":"丧"})");
  Json list = first["b"];
  list.Push(0.1f);
  EXPECT_EQ(list.Dump(), "[1,2,0.1]");
  EXPECT_EQ(first.Dump(), R"({"b":[1,2],"a":"丧"})");
  EXPECT_THROW(first["c"], Fault);
  EXPECT_THROW(first["a"].Int(), Fault);
  // This is 2 to the 32nd, which cut to 32 bits would read as 0.
  EXPECT_THROW(Json::Parse("4294967296").Int(), Fault);
  EXPECT_FALSE(Json::TryParse(std::string(100000, '[') + std::string(100000, ']')));
}

TEST(Random, CoversItsRangeAndFollowsItsSeed) {
  RandomSource source(7);
  RandomSource twin(7);
  std::set<int> seen;
  for (int i = 0; i < 200; ++i) {
    const int drawn = source.Int(-1, 3);
    EXPECT_EQ(twin.Int(-1, 3), drawn);
    seen.insert(drawn);
  }
  // The upper bound is left out, so 3 is never drawn; equal bounds give that bound.
  EXPECT_THAT(seen, ElementsAre(-1, 0, 1, 2));
  EXPECT_EQ(source.Int(5, 5), 5);
}

TEST(Math, YawTurnsForwardTowardXAndEulerAnglesComeBack) {
  EXPECT_LT(Distance(FromYaw(90) * kAxisZ, kAxisX), 1e-6);
  EXPECT_LT((FromEuler({50, 0, 0}) * kAxisZ).y, 0);
  // Angles come back from 0 up to 360, so -20 returns as 340.
  EXPECT_LT(Distance(ToEuler(FromEuler({-20, 200, 35})), {340, 200, 35}), 1e-3);
  EXPECT_LT(Distance(ToEuler(Facing({-1, 0, 0})), {0, 270, 0}), 1e-3);
  // Opposite directions have a zero cross product, so the axis of the turn must be found another
  // way.
  EXPECT_LT(Distance(RotationBetween(kAxisX, -kAxisX) * kAxisX, -kAxisX), 1e-6);
  EXPECT_EQ(Normalized(Vec3(0)), Vec3(0));
}

TEST(LocalTime, CountsByTheCalendar) {
  const auto leap_day = LocalTime::Parse("2024-02-29 23:59:30");
  ASSERT_TRUE(leap_day);
  // 30 seconds reach midnight, and the 2 left over fall on 1 March, as 2024 has a 29 February.
  EXPECT_EQ(leap_day->PlusSeconds(32).Text(), "2024-03-01 00:00:02");
  EXPECT_EQ(leap_day->SecondsSince({2024, 3, 1}), -30);
  EXPECT_FALSE(LocalTime::Parse("2023-02-29 00:00:00"));
  EXPECT_FALSE(LocalTime::Parse("0"));
}

}  // namespace
}  // namespace engine

// The parts of the framework that need no running game: the bus, timers, formats and the word filter.
#include <gmock/gmock.h>

#include "engine/platform/engine.h"
#include "game/framework/action_tween.h"
#include "game/framework/msger.h"
#include "game/framework/num_format.h"
#include "game/framework/time_util.h"
#include "game/framework/update_host.h"
#include "game/framework/utils.h"
#include "game/framework/word_filter.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

// Notes each call as one letter, so a single string shows both which operations ran and in what
// order.
struct Ear : Tracked {
  void A() { heard += 'a'; }
  void B() { heard += 'b'; }
  void Flag(bool flag) { heard += flag ? 'T' : 'F'; }
  // Changes the list of listeners while a broadcast is walking it.
  void Once() {
    heard += '1';
    Msger::RemoveListener("key", this, &Ear::Once);
    Msger::AddListener("key", this, &Ear::B);
  }
  // Returns the letters and empties the record, so each check sees only what came since the last
  // one.
  std::string Heard() { return std::exchange(heard, ""); }

  std::string heard;
};

// A broadcast reaches only the listeners whose parameters match what is sent: false reaches Flag
// alone, and no argument reaches A alone.
TEST(Bus, AnArgumentChoosesTheListeners) {
  Ear ear;
  Msger::AddListener("key", &ear, &Ear::A);
  Msger::AddListener("key", &ear, &Ear::Flag);
  Msger::Broadcast("key", false);
  Msger::Broadcast("key");
  Msger::Broadcast("other");
  EXPECT_EQ(ear.Heard(), "Fa");
}

TEST(Bus, RemovalTakesTheLatestRegistrationOfThatOwnerAndOperation) {
  Ear ear;
  Ear other;
  Msger::AddListener("key", &ear, &Ear::A);
  Msger::AddListener("key", &ear, &Ear::B);
  Msger::AddListener("key", &ear, &Ear::A);
  Msger::AddListener("key", ear, [&] { ear.heard += 'L'; });
  Msger::AddListener("key", &other, &Ear::A);
  // A is registered first and third. Taking the later one leaves "abL"; taking the earlier one
  // would have left "baL".
  Msger::RemoveListener("key", &ear, &Ear::A);
  Msger::Broadcast("key");
  EXPECT_EQ(ear.Heard(), "abL");
  // Without an operation, only the listener registered with a plain function is taken. A and B of
  // the same owner stay.
  Msger::RemoveListener("key", ear);
  Msger::Broadcast("key");
  EXPECT_EQ(ear.Heard(), "ab");
  EXPECT_EQ(other.Heard(), "aa");
}

TEST(Bus, ChangesCountFromTheNextBroadcastButADeadOwnerIsSilentAtOnce) {
  Ear ear;
  Scope doomed;
  Msger::AddListener("key", &ear, &Ear::Once);
  Msger::AddListener("key", ear, [&] { doomed.Cancel(); });
  Msger::AddListener("key", doomed, [&] { ear.heard += 'X'; });
  Msger::AddListener("key", &ear, &Ear::A);
  // Once removes itself and adds B, but B waits for the next round. The cancelled scope takes
  // effect within this round, so the X registered behind it is not heard.
  Msger::Broadcast("key");
  EXPECT_EQ(ear.Heard(), "1a");
  Msger::Broadcast("key");
  EXPECT_EQ(ear.Heard(), "ab");
}

// The exception leaves Broadcast at once, so listeners registered after the failing one are not
// called.
TEST(Bus, AListenersFaultReachesTheSender) {
  Ear ear;
  Msger::AddListener("key", ear, [] { Fail("broken"); });
  Msger::AddListener("key", &ear, &Ear::A);
  EXPECT_THROW(Msger::Broadcast("key"), Fault);
  EXPECT_EQ(ear.Heard(), "");
}

class Timers : public testing::Test {
 protected:
  // Eighths of a second add up exactly.
  static void Frames(int count, bool battle_plays = true) {
    for (int i = 0; i < count; ++i) {
      // The clock moves with every engine step, but the tweens are updated only while the battle
      // plays. This is how a pause is made.
      Engine::Step(0.125f);
      if (battle_plays) TweenCore::Update();
    }
  }
  Action NoteTime() {
    return [this] { times_.push_back(Clock::Now()); };
  }

  Engine engine_;
  std::vector<float> times_;
};

// Each action runs one frame after its delay is up: 0.5 gives 0.625, and 0.625 + 1 gives 1.75. The
// third is due at 2.75, during the 80 frames without updates, so it runs on the first update
// afterwards, at 11.875.
TEST_F(Timers, QueuedDelaysChainFromWhenThePreviousActionRanAndPassDuringAPause) {
  ActionTween tween;
  tween.DelayCall(NoteTime(), 0.5f);
  tween.DelayCall(NoteTime(), 1);
  tween.DelayCall(NoteTime(), 1);
  tween.Start();
  Frames(14);
  Frames(80, false);
  Frames(1);
  EXPECT_THAT(times_, ElementsAre(0.625f, 1.75f, 11.875f));
  EXPECT_FALSE(tween.IsPlaying());
}

TEST_F(Timers, ARestartAfterKillRunsOnlyTheNewActionAndOnlyOnce) {
  ActionTween tween;
  tween.DelayCall([] { ADD_FAILURE(); }, 0.25f);
  tween.Start();
  tween.Kill();
  tween.DelayCall(NoteTime(), 0.5f);
  tween.Start();
  Frames(16);
  EXPECT_THAT(times_, ElementsAre(0.625f));

  // The clock stands at 2 here, so the action runs at 2 + 0.5 and one frame, 2.625. Kill drops the
  // queued second action but not the one already started.
  tween.DelayCall(NoteTime(), 0.5f);
  tween.DelayCall([] { ADD_FAILURE(); }, 0.25f);
  tween.Start();
  tween.Kill();
  Frames(16);
  EXPECT_THAT(times_, ElementsAre(0.625f, 2.625f)) << "Kill alone leaves the current action due";
}

TEST_F(Timers, ARepeatingTimerReportsItsRemainderAndEndsWithItsOwner) {
  Scope owner;
  std::vector<float> left;
  Frames(1);
  // The first wait is 0.375 and the later ones 0.25. Starting already reports once, 0.375 less one
  // frame, so five frames give six reports. The action runs on the frame after a remainder of 0,
  // at 0.5 and 0.75.
  TimeUtil::StartALoopRoutine(
      owner, NoteTime(), [&](float remainder) { left.push_back(remainder); }, 0.375f, 0.25f);
  Frames(5);
  owner.Cancel();
  Frames(8);
  EXPECT_THAT(left, ElementsAre(0.25f, 0.125f, 0, 0.125f, 0, 0.125f));
  EXPECT_THAT(times_, ElementsAre(0.5f, 0.75f));
}

TEST_F(Timers, TheUpdateHostRunsAnOperationOnceAFrameHoweverOftenItWasAdded) {
  Ear ear;
  UpdateHost::Instance().AddUpdate(&ear, &Ear::A);
  UpdateHost::Instance().AddUpdate(&ear, &Ear::B);
  UpdateHost::Instance().AddUpdate(&ear, &Ear::A);
  Frames(1);
  // One removal is enough although A was added twice. The first frame gives "ab" and the second
  // only "b".
  UpdateHost::Instance().RemoveUpdate(&ear, &Ear::A);
  Frames(1);
  EXPECT_EQ(ear.Heard(), "abb");
}

TEST(Formats, Amounts) {
  // Digits beyond the second decimal are cut, not rounded: 1239 becomes 1.23K. Trailing zeros are
  // dropped, blanks around the number are ignored, and a negative amount is returned unchanged.
  const std::pair<const char*, const char*> cases[] = {{"0", "0"},
                                                       {"999", "999"},
                                                       {" 5000 ", "5K"},
                                                       {"1050", "1.05K"},
                                                       {"1239", "1.23K"},
                                                       {"12345", "12.34K"},
                                                       {"100000", "100K"},
                                                       {"1234567", "1.23M"},
                                                       {"1200000000", "1.2B"},
                                                       {"-1200", "-1200"},
                                                       {"1234000000000000", "1.23AA"}};
  for (const auto& [digits, text] : cases) EXPECT_EQ(NumFormat::Format(digits), text);
}

TEST(Formats, Times) {
  using Cases = std::vector<std::pair<float, const char*>>;
  // Parts that are zero are left out, so 3605 has no minutes: 3600 + 5 gives "1h5.00s".
  for (const auto& [time, text] : Cases{{0, "0.00s"}, {65.5f, "1m5.50s"}, {3605, "1h5.00s"}, {3725, "1h2m5.00s"}}) {
    EXPECT_EQ(TimeUtil::ConvertToHMS(time), text);
  }
  // Negative time counts as zero, fractions are cut, and minutes run past 59: 3700 is 61 * 60 +
  // 40.
  for (const auto& [time, text] : Cases{{-0.01f, "00:00"}, {65.9f, "01:05"}, {600, "10:00"}, {3700, "61:40"}}) {
    EXPECT_EQ(TimeUtil::ConvertToMSNoUnit(time), text);
  }
  // The input here is in minutes, not seconds: 125 is 2 * 60 + 5.
  for (const auto& [time, text] : Cases{{0, "0m"}, {2.5f, "2.5m"}, {120, "2h"}, {125, "2h5m"}}) {
    EXPECT_EQ(TimeUtil::ConvertToHM(time), text);
  }
}

TEST(LineDistance, IsOnTheGroundFromTheEndlessLineAndNeverNaN) {
  EXPECT_NEAR(Math_Ex::GetDist({0.5f, 7, 3}, {{0, 0, 0}, {1, 0, 0}}), 3, 1e-5);
  // This line is vertical and shrinks to one point on the ground. From (4, 5) to (1, 1) the
  // distance is the root of 9 + 16, which is 5.
  EXPECT_EQ(Math_Ex::GetDist({4, 0, 5}, {{1, 0, 1}, {1, 9, 1}}), 5);
  // The points run up to 9.9 times the second end, far past the segment. Rounding could make the
  // squared distance slightly negative, and its root would be NaN, which EXPECT_NEAR rejects.
  for (int step = 1; step < 100; ++step) {
    const Vec3 on_line = Vec3(0.3f, 0, 0.7f) * (static_cast<float>(step) / 10);
    EXPECT_NEAR(Math_Ex::GetDist(on_line, {{0, 0, 0}, {0.3f, 0, 0.7f}}), 0, 0.02) << step;
  }
}

TEST(WordFilter, LooksOneUnitAheadForALongerWordAndNeverGoesBackCountingSixteenBitUnits) {
  using Words = std::vector<std::string>;
  // Positions index 16-bit units, not bytes or characters. Hits that touch are joined into one
  // found word, as "ab" and "cd" become "abcd", while a word found twice is listed once. Empty
  // words are ignored and case counts.
  const struct {
    Words list;
    const char* text;
    std::vector<int> positions;
    Words found;
    const char* starred;
  } cases[] = {
      {{"ab", "abc"}, "xabcx", {1, 2, 3}, {"abc"}, "x***x"},
      // The walk follows "abc" and gives "ab" up, and a partial match still open at the end is dropped.
      {{"ab", "abcd"}, "abce", {}, {}, "abce"},
      {{"ab", "abcd"}, "abc", {}, {}, "abc"},
      {{"abcd", "bc"}, "abc", {}, {}, "abc"},
      {{"ab", "abcd"}, "abx", {0, 1}, {"ab"}, "**x"},
      {{"abc", "bd"}, "abd", {1, 2}, {"bd"}, "a**"},
      {{"abc", "bd"}, "zabd", {2, 3}, {"bd"}, "za**"},
      {{"ab", "cd"}, "abcd", {0, 1, 2, 3}, {"abcd"}, "****"},
      {{"", "ab", ""}, "ab-ab-Ab", {0, 1, 3, 4}, {"ab"}, "**-**-Ab"},
      {{"外挂"}, "卖外挂的", {1, 2}, {"外挂"}, "卖**的"},
      {{}, "anything", {}, {}, "anything"},
      // U+20BB7 and U+20BB8 are two units each, and share the first.
      {{"𠮷"}, "x𠮷y", {1, 2}, {"𠮷"}, "x**y"},
      {{"𠮷"}, "x𠮸y", {}, {}, "x𠮸y"},
      {{"𠮸", "a𠮷"}, "a𠮷𠮸𠮷", {0, 1, 2, 3, 4}, {"a𠮷𠮸"}, "*****𠮷"},
  };
  for (const auto& test : cases) {
    const WordsLibrary library(test.list);
    std::vector<int> positions;
    for (const auto& entry : ContentCheck(library).WordsCheck(test.text)) positions.push_back(entry.first);
    EXPECT_EQ(positions, test.positions) << test.text;
    EXPECT_THAT(ContentCheck::FindSensitiveWords(library, test.text), ElementsAreArray(test.found)) << test.text;
    EXPECT_EQ(ContentCheck(library, test.text).SensitiveWordsReplace(U'*'), test.starred);
  }
  // A check without a word library is an error, not an empty result.
  EXPECT_THROW(ContentCheck().WordsCheck("text"), Fault);
}

// Two units are hidden in each text, so two replacements appear, even when the replacement itself
// takes two units. A lone surrogate cannot be written as UTF-8, so U+FFFD takes its place.
TEST(WordFilter, ReplacesEachUnitWithAWholeCharacterSoTheTextStaysUtf8) {
  const WordsLibrary library({"𠮷", "ab"});
  EXPECT_EQ(ContentCheck::SensitiveWordsReplace(library, "xaby", U'𠮷'), "x𠮷𠮷y");
  // A half of a pair is no character.
  EXPECT_EQ(ContentCheck::SensitiveWordsReplace(library, "x𠮷y", char32_t{0xD842}), "x\uFFFD\uFFFDy");
}

}  // namespace
}  // namespace game

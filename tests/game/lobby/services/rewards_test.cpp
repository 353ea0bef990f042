// The sign-in, the offline income and the achievements.
#include "engine/core/local_store.h"
#include "game/battle/enemies/enemy_death_data.h"
#include "game/data/tables/service_tables.h"
#include "game/framework/ui/hud_view.h"
#include "game/lobby/services/achievement_manager.h"
#include "game/lobby/services/offline_panel.h"
#include "game/lobby/services/osd_core.h"
#include "game/lobby/services/sign_in_core.h"
#include "game/lobby/services/task_panel_show.h"
#include "services_fixture.h"

namespace game {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kSignInWeapon = 0x70003;

class SignIn : public ServicesTest {
 protected:
  void OpenOnDay(int day) {
    Prepare();
    // With day - 1 sign-ins behind it, the account's next claim is the one for the given day, and
    // the clock need not move.
    server().Edit(account(), [day](sandbox::AccountState& state) { state.sign_ins = day - 1; });
    EnterLobby();
    Tap("InitPanel/btnSignIn");
  }
};

TEST_F(SignIn, SevenDaysPayEachRewardOnceAndItSurvivesTheNextLogin) {
  for (int day = 1; day <= SignInCore::kDays; ++day) {
    EarlierRun([this, day] {
      Prepare();
      // The clock moves before the lobby is entered, so that the login falls on the new day: day 3
      // skips 48 hours.
      SkipTime(24h * (day - 1));
      EnterLobby();
      Tap("InitPanel/btnSignIn");
      EXPECT_EQ(Shown("SignInPanel/SignInSecondDayItem"), day <= 2);
      // The seventh day has an item of its own, under another path than the six before it.
      EXPECT_TRUE(Shown(day < 7 ? fmt::format("SignInPanel/day{}/imgTodayFrame", day)
                                : "SignInPanel/SignInSevenItem/imgTodayFrame"));
      const auto before = ServerState();
      Tap("SignInPanel/btnGetReward");
      Tap("NoticePanel/btnright");
      EXPECT_EQ(TakeRewards().size(), 1U);
      const Daily& row = DailyTable::Get(day);
      // The row's kind decides which balance may rise. On a gold day the diamonds must stay as
      // they were, on a diamond day the gold, and on other days both.
      EXPECT_EQ(ServerState().gold - before.gold, row.Taype == sign_in_reward::kGold ? row.Quantity : 0);
      EXPECT_EQ(ServerState().diamond - before.diamond, row.Taype == sign_in_reward::kDiamonds ? row.Quantity : 0);
      Tap("InitPanel/btnSignIn");
      EXPECT_FALSE(Shown("SignInPanel/btnGetReward"));
    });
  }
  Prepare();
  SkipTime(24h * 7);
  EnterLobby();
  // On the eighth day nothing is left to claim, and the day counts as signed in.
  EXPECT_TRUE(SignInCore::IsTodaySignIn());
  const auto& weapons = Profile().PlayerWeapon.WeaponIdList;
  // The starter weapon, the weapon of day 2, and a third whose id is not fixed, so only its grade
  // is checked.
  ASSERT_THAT(weapons, ElementsAre(1, 7, testing::_));
  EXPECT_EQ(WeaponTable::Get(weapons[2]).Quality, grade::kSsr);
  EXPECT_THAT(Profile().PlayerProperty.TalentQualiList, testing::Each(true));
}

TEST_F(SignIn, ABonusOfTheSameKindIsOneLargerReward) {
  OpenOnDay(1);
  const int gold = ServerState().gold;
  Tap("SignInPanel/btnGetReward");
  Watch("NoticePanel/btnleft");
  // The reward and its bonus are both gold, so they appear as one entry of 2000 and not as two.
  EXPECT_THAT(TakeRewards(), ElementsAre("2000"));
  EXPECT_EQ(ServerState().gold, gold + 2000);
}

TEST_F(SignIn, ABonusOfAnotherKindWaitsForTheClaimToSucceed) {
  OpenOnDay(2);
  const int diamonds = ServerState().diamond;
  // The video is watched to its end, but the claim fails. Neither the reward nor the bonus may be
  // given, and the next attempt must pay both.
  server().Inject(ReplyFault::Fail("/api/User/SignIn"));
  Tap("SignInPanel/btnGetReward");
  Watch("NoticePanel/btnleft");
  EXPECT_THAT(TakeRewards(), IsEmpty());
  EXPECT_EQ(ServerState().diamond, diamonds);

  Tap("InitPanel/btnSignIn");
  Tap("SignInPanel/btnGetReward");
  Watch("NoticePanel/btnleft");
  EXPECT_THAT(TakeRewards(), ElementsAre("50", Say(DailyTable::Get(2).LanguageID1)));
  EXPECT_EQ(ServerState().diamond, diamonds + 50);
  EXPECT_EQ(Held(kSignInWeapon), 1);
}

// The starter content produces one gold a minute, and one more for each level passed.
class OfflineIncome : public ServicesTest {
 protected:
  void Open() {
    EnterLobby();
    Tap("TopUIPanel/tabOffline");
    gold_ = ServerState().gold;
  }
  std::string TotalAfter(std::chrono::seconds away) {
    SkipTime(away);
    // A little over a second, so that the panel has time to bring its total up to date.
    Run(1.1f);
    return TextOf("OfflinePanel/txtTotalCoin");
  }
  void Collect() {
    Tap("OfflinePanel/btnCollect");
    Tap("NoticePanel/btnright");
  }

  int gold_ = 0;
};

TEST_F(OfflineIncome, FillsForADayAndIsCollectedPlainlyOrDoubled) {
  Open();
  // Six hours are 360 minutes at one gold each, a quarter of the 1440 that a full day holds.
  EXPECT_EQ(TotalAfter(6h), "360");
  EXPECT_EQ(TextOf("OfflinePanel/txtPercent"), "25%");
  EXPECT_FLOAT_EQ(FillOf("OfflinePanel/imgFillContent/2"), 0.5f);
  EXPECT_FALSE(OfflineGuide::GetValue());
  Collect();
  EXPECT_THAT(TakeRewards(), ElementsAre("360"));

  // Six hours more than a day add nothing: the store stops at 1440, and the video doubles that to
  // 2880.
  EXPECT_EQ(TotalAfter(30h), "1440");
  EXPECT_TRUE(OfflineGuide::GetValue());
  EXPECT_TRUE(Shown("OfflinePanel/guide"));
  Tap("OfflinePanel/btnCollect");
  Watch("NoticePanel/btnleft");
  EXPECT_THAT(TakeRewards(), ElementsAre("2880"));
  EXPECT_EQ(ServerState().gold, gold_ + 360 + 2880);

  Collect();
  EXPECT_THAT(TakeRewards(), IsEmpty());
  // The seconds that have passed since the collection bring the gap to just under 121 minutes, so
  // 120 whole ones are paid.
  EXPECT_EQ(TotalAfter(-121min), "120") << "A clock that is set back pays too.";
}

TEST_F(OfflineIncome, AFailedCollectionKeepsTheGold) {
  Open();
  TotalAfter(10h);
  server().Inject(ReplyFault::Fail("/api/Account/IncreaseGold"));
  Collect();
  EXPECT_THAT(TakeRewards(), IsEmpty());
  // No time is added, so the 600 shown are the ones that the failed collection left in the store.
  EXPECT_EQ(TotalAfter(0s), "600");
  Collect();
  EXPECT_EQ(ServerState().gold, gold_ + 600);
}

TEST_F(OfflineIncome, ABoostAndANewRateCountOnlyFromWhenTheyBegin) {
  Open();
  TotalAfter(1h);
  Tap("OfflinePanel/btnAcc");
  Watch("NoticePanel/btnleft");
  // The first hour stays at 60, and the boosted 30 minutes give 60 more. If the boost reached
  // back, the total would be 180.
  EXPECT_EQ(TotalAfter(30min), "120");
  EXPECT_EQ(TextOf("OfflinePanel/txtBonusProTime"), Say(807) + "90");
  // The boost has 90 minutes left, worth 180, and the last 60 minutes pay the plain 60: 120 + 180
  // + 60 = 360.
  EXPECT_EQ(TotalAfter(150min), "360");
  // The same level passed twice raises the rate only once, from one gold a minute to two, so the
  // next hour adds 120.
  for (int pass = 0; pass < 2; ++pass) AcheivementManager::CheckPassLevelAche("ache_4_3");
  EXPECT_EQ(TotalAfter(1h), "480");
  // Of the day's 1440 minutes 240 were used at the old rate, 60 + 30 + 150. The other 1200 pay two
  // each, which makes 2760.
  EXPECT_EQ(TotalAfter(24h), std::to_string(360 + 2 * (1440 - 240)));
}

TEST_F(OfflineIncome, AHugeStoreSaturatesAndTabChangesStartNoMoreRoutines) {
  Open();
  // An hour brings 60 gold where there is room for 5, so the total must stay at the largest int
  // instead of wrapping to a negative number.
  OSDCore::saveData.CumGolds = std::numeric_limits<int>::max() - 5;
  EXPECT_EQ(TotalAfter(1h), "2147483647");
  const int routines = Routines::LiveCount();
  for (int i = 0; i < 3; ++i) HudCore::Show(HudTag::OfflinePanel);
  EXPECT_EQ(Routines::LiveCount(), routines);
}

using Achievements = ServicesTest;

TEST_F(Achievements, ALevelPassedJustBeforeQuittingCountsOnce) {
  EarlierRun([this] {
    StartLevel(1);
    // The run ends right after this call, so the pass has to be stored by then. The second run
    // passes the same level and must neither count it nor announce it again.
    TaskPanelShow::PassLevel();
  });
  StartLevel(1);
  TaskPanelShow::PassLevel();
  EXPECT_EQ(OSDCore::saveData.PassNorLevel, 1);
  EXPECT_FALSE(Shown("TaskPanelShow/TaskTitle"));
}

TEST_F(Achievements, AnIdWithoutARowLosesOnlyItsOwnBanner) {
  EnterLobby();
  ExpectError("no row 999");
  AcheivementManager::CheckPassOneTypeLevelAche("ache_5");
  MToHBridge::TaskShow(999);
  AcheivementManager::CheckSurvivalInRankAche(180);
  // One banner's turn takes about 6.3 seconds. The second turn must already belong to row 20, so
  // the id without a row takes up no time.
  Run(6.4f);
  EXPECT_TRUE(Shown("TaskPanelShow/TaskTitle"));
  EXPECT_EQ(TextOf("TaskPanelShow/TaskTitle"), Say(AchievementTable::Get(20).LangugageID1));
}

TEST_F(Achievements, BannersTakeTurnsAndTheListShowsProgress) {
  EnterLobby();
  for (int kill = 1; kill <= 100; ++kill) {
    EXPECT_FALSE(Shown("TaskPanelShow/TaskTitle"));
    EnemyDeathData::SetEnemyDie(1, EnemyDeathData::Kill::kNormal);
    AcheivementManager::CheckKillAche();
  }
  AcheivementManager::CheckSurvivalInRankAche(180);
  AcheivementManager::CheckPassOneTypeLevelAche("ache_5");
  // Banners come in the order they were earned. Each is up 3.2 seconds into its turn and gone at
  // 6.1, and the last 0.2 leads into the next turn.
  for (const int id : {1, 20, 19}) {
    Run(3.2f);
    EXPECT_TRUE(Shown("TaskPanelShow/TaskTitle"));
    EXPECT_EQ(TextOf("TaskPanelShow/TaskTitle"), Say(AchievementTable::Get(id).LangugageID1));
    Run(2.9f);
    EXPECT_FALSE(Shown("TaskPanelShow/TaskTitle"));
    Run(0.2f);
  }
  // The default of -1 shows that the key is stored and holds 0. The new state reaches the store
  // only with SaveData.
  EXPECT_EQ(LocalStore::GetInt("ache_6_180", -1), 0);
  AcheivementManager::SaveData();
  EXPECT_EQ(LocalStore::GetInt("ache_6_180"), 1);

  Profile().BestResultData.m_BestTime = 240;
  Tap("InitPanel/btnTask");
  // The list counts from 0, so entry 19 is row 20. Its progress stops at the goal of 180 although
  // the best time is 240, while the next entry shows 240 of 480, half a bar.
  EXPECT_EQ(TextOf("TaskPanel/TaskContent/1/progress"), "100/5000");
  EXPECT_EQ(TextOf("TaskPanel/TaskContent/19/progress"), "180/180");
  EXPECT_EQ(TextOf("TaskPanel/TaskContent/20/progress"), "240/480");
  EXPECT_FLOAT_EQ(FillOf("TaskPanel/TaskContent/20/bar_fill"), 0.5f);
  EXPECT_EQ(TextOf("TaskPanel/TaskShow1Text") + TextOf("TaskPanel/TaskShow2Text") + TextOf("TaskPanel/TaskShow3Text"),
            "210");
}

}  // namespace
}  // namespace game

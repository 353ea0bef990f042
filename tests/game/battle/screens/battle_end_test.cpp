/*
 * Follows a battle through its ways of stopping: the pause menu, a restart, death with the offer
 * of revival, and the settlement that pays out. The tests tap panels as a player would, write the
 * clock, kills or HP directly to reach a situation quickly, and compare what the panels show with
 * what the server's account holds. Settlement goes in a fixed order: the battle ends, the reward
 * cells fill, the confirm button appears, and then a tap leads home. Much battle state is static,
 * so several tests check that one battle leaves nothing behind for the next.
 */
#include "engine/render/camera.h"
#include "game/battle/enemies/wave_bosses.h"
#include "game/battle/roguelike/chest_core.h"
#include "game/battle/roguelike/effects/effect_manager.h"
#include "game/battle/roguelike/effects/world_rule.h"
#include "game/battle/roguelike/summons/drone.h"
#include "game/framework/game_sound.h"
#include "game/framework/time_util.h"
#include "game/online/server_models.h"
#include "quiet_level.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

using PauseMenu = QuietLevel;

TEST_F(PauseMenu, StopsTheClockAndShowsTheStats) {
  Start();
  PlayerData::CurrentCrit = 0.125f;
  // The argument is a change, not a new value: 100 - 30 leaves the 70 shown in the menu.
  PlayerData::SetCurrentHp(-30);
  Tap("MainPanel/settingbtn");
  EXPECT_EQ(TextOf("MunePanel/critvalue"), "12 %");
  EXPECT_EQ(TextOf("MunePanel/maxhpText"), "70 / 100");
  const int clock = Profile().m_GameTime;
  Tap("MunePanel/btnhome");
  // This button turns the way home down, so the menu stays open and the clock has to stand still
  // for the next 2 s.
  Tap("CloseGameTipsPanel/btn1");
  Run(2);
  EXPECT_EQ(Profile().m_GameTime, clock);
  Tap("MunePanel/btnresume");
  Run(2);
  EXPECT_GT(Profile().m_GameTime, clock);
}

TEST_F(PauseMenu, RestartBeginsAfreshForNoEnergyAndWaitsUnderTheOffer) {
  Start();
  // Read after the start, when any cost of entering has been paid, so an equal value at the end
  // means that the restart was free.
  const int energy = ServerState().energy;
  // From here to the tap on the menu, one thing after another is moved off its starting value:
  // level, cards, enemies, clock, kills, HP, ammunition and kill sound. Otherwise the checks for a
  // fresh start would prove nothing.
  LevelUp();
  Tap("RoguelikePanel/GetBtn");
  Put(20, 0);
  Profile().m_GameTime = 100;
  PlayerCtrl::killenemy = 9;
  PlayerData::SetCurrentHp(-50);
  PlayerData::CurrentAmmoCount = 0;
  GameSound::PlayKillMod();

  Tap("MainPanel/settingbtn");
  Tap("MunePanel/btnrestart");
  EXPECT_FALSE(Playing());
  EXPECT_EQ(Profile().m_GameTime, 0);
  EXPECT_EQ(TextOf("MainPanel/txtLv"), "LV:1");
  EXPECT_EQ(TextOf("MainPanel/txtPlayerHpValue"), "100%");
  EXPECT_EQ(PlayerData::CurrentAmmoCount, PlayerData::AllAmmoCount);
  EXPECT_EQ(PlayerCtrl::killenemy, 0);
  EXPECT_THAT(RogueManager::m_RogueIdList, IsEmpty());
  EXPECT_THAT(EnemyManager::enemieslist, IsEmpty());
  EXPECT_FALSE(GameSound::playkillmod);
  EXPECT_FALSE(Config::canShowFinalBattleEffectPanel);

  DeclineOpeningOffers();
  Run(3);
  EXPECT_GT(Profile().m_GameTime, 0);
  EXPECT_THAT(BossEnemyCore::bosslist, IsEmpty());
  EXPECT_EQ(ServerState().energy, energy);
}

class Revival : public QuietLevel {
 protected:
  void Die() {
    // After a revival the hero is guarded for a while. A blow before m_RevivalTime falls below
    // zero might not kill, and the wait below would run out.
    Await("the hero's guard to drop", [] { return PlayerCtrl::playcontarl_->m_RevivalTime < 0; });
    PlayerCtrl::HurtPlayer(100000);
    // Either panel may follow a death, depending on whether a revival is still to be had.
    Await("the end", [] { return Shown("RevivalPanel") || Shown("DeadPanel"); });
  }
};

TEST_F(Revival, AVipRisesOnceForFreeAndOnceForAVideo) {
  MakeVip();
  Start();
  Die();
  EXPECT_THAT(TextOf("RevivalPanel/txtRevivalTimes"), EndsWith("(2/1)"));
  Tap("RevivalPanel/getbtn");
  EXPECT_TRUE(Playing());
  EXPECT_EQ(TextOf("MainPanel/txtPlayerHpValue"), "100%");
  Die();
  // The free revival has been used, so the same button now asks for a video. After that the third
  // death goes straight to the final panel.
  Watch("RevivalPanel/getbtn");
  EXPECT_TRUE(Playing());
  Die();
  EXPECT_TRUE(Shown("DeadPanel"));
  EXPECT_FALSE(Playing());
}

TEST_F(Revival, ASkippedVideoLeavesTheOfferAndDecliningSettles) {
  Start();
  Die();
  Tap("RevivalPanel/getbtn");
  Tap("SandboxAd/skip");
  Run(1);
  // Skipping the video earns nothing: the hero stays dead, and the offer can still be declined.
  EXPECT_TRUE(PlayerCtrl::m_PlayerDie);
  Tap("RevivalPanel/closebtn2");
  EXPECT_TRUE(Shown("DeadPanel"));
  EXPECT_FALSE(Playing());
}

class Settlement : public QuietLevel {
 protected:
  // The amounts in the reward cells, once all are out.
  std::vector<std::string> Spoils() {
    // The confirm button comes after the last cell, so reading any earlier could miss amounts.
    Await("the way home", [] { return Shown("DeadPanel/btnConfirm"); });
    std::vector<std::string> amounts;
    for (int i = 0; i < ActiveChildren("DeadPanel/rewardContent"); ++i) {
      amounts.push_back(TextOf(fmt::format("DeadPanel/rewardContent/{}", i)));
    }
    return amounts;
  }

  void GiveUpAt(int seconds) {
    Tap("MainPanel/settingbtn");
    // Set while the menu holds the clock, so that the battle is settled at exactly this second.
    Profile().m_GameTime = seconds;
    Tap("MunePanel/btnhome");
    Tap("CloseGameTipsPanel/btn2");
  }
};

TEST_F(Settlement, TheSweepEndsALevelOnceThoughItBringsALevelUpAndRage) {
  Start();
  // Makes the explanation of rage due again, so that its mask would appear if it were not held
  // back.
  LocalStore::SetInt(store_key::kRageExplained, 0);
  const int gold = ServerState().gold;
  for (int i = 0; i < 7; ++i) Put(25, static_cast<float>(i));
  // One point short of a level, and rage 2 short of full, so the kills of the sweep bring on both
  // just as the level ends at 180.
  PlayerData::PlayerExp = PlayerData::PlayerExpMax - 1;
  PlayerData::CurrentAngry = static_cast<float>(PlayerData::AngryMax) - 2;
  Profile().m_GameTime = 178;
  Await("the last second", [] { return Profile().m_GameTime == 179; });
  EXPECT_TRUE(Playing());

  Await(
      "the award", [] { return Shown("MainPanel/awardPanel"); }, 1.5f);
  Run(3);
  EXPECT_EQ(PlayerCtrl::killenemy, 7);
  EXPECT_TRUE(PlayerCtrl::inAngry);
  // The level-up must not open its card choice over the ending, nor rage its explanation, although
  // both were reached.
  EXPECT_FALSE(Shown("RoguelikePanel"));
  EXPECT_FALSE(Shown("MainPanel/maskpower"));
  Tap("MainPanel/UI_huoqu");
  // One gold a kill, the same 7 that the account gains below.
  EXPECT_THAT(Spoils(), ElementsAre("x7", "x5"));
  EXPECT_EQ(TextOf("DeadPanel/txtKillNum"), "7");
  EXPECT_FALSE(Shown("MainPanel/awardPanel"));
  EXPECT_EQ(ServerState().gold, gold + 7);
}

TEST_F(Settlement, PaysKillsOutlivedWavesAndChestsAndDoublesAVipsGold) {
  MakeVip();
  Start();
  const sandbox::AccountState before = ServerState();
  PlayerCtrl::killenemy = 120;
  ChestCore& chests = ChestCore::Instance();
  chests.chestGoldNum = 30;
  chests.chestDiaNum = 10;
  chests.m_MaterialNums = {0, 2, 0};
  GiveUpAt(90);
  // Gold is 120 for the kills and 30 from chests, doubled to 300. Diamonds are not doubled: 10
  // from chests and 2 for the waves outlived. Material counts of zero get no cell.
  EXPECT_THAT(Spoils(), ElementsAre("x300", "x12", "x2"));
  EXPECT_FALSE(Playing());
  EXPECT_FALSE(Shown("DeadPanel/btnGetVip"));
  EXPECT_EQ(ServerState().gold, before.gold + 300);
  EXPECT_EQ(ServerState().diamond, before.diamond + 12);
  EXPECT_EQ(Profile().PlayerWeapon.Info(1).KillEnemyCount, 120);
  const auto is_material = [](const sandbox::Item& item) { return item.type_id == 0x20002 && item.count == 2; };
  EXPECT_TRUE(std::ranges::any_of(server().Backpack(account()), is_material));
}

class EndlessRun : public Settlement, public testing::WithParamInterface<int> {};

TEST_P(EndlessRun, IsRankedOnlyWhenItBeatsTheRecord) {
  constexpr int kRecord = 300;
  Start(kEndless);
  Profile().m_MyRankData.duration = kRecord;
  // Empties the record of requests, so that the count below holds just those sent by the
  // settlement.
  server().TakeRequests();
  GiveUpAt(GetParam());
  Spoils();
  const auto is_run = [](const sandbox::Request& request) {
    return request.body.find("duration") != std::string::npos;
  };
  // Matching the record is not enough: 300 against 300 sends nothing, 301 sends one run.
  EXPECT_EQ(std::ranges::count_if(server().TakeRequests(), is_run), GetParam() > kRecord ? 1 : 0);
  EXPECT_FALSE(Shown("DeadPanel/txtLevelName"));
}

INSTANTIATE_TEST_SUITE_P(Seconds, EndlessRun, testing::Values(300, 301), testing::PrintToStringParamName());

TEST_F(Settlement, ConfirmLeadsHomeAndOnlyAFullRunOpensTheNextLevel) {
  // The short run has to come first, while no level is open yet; the count from a full run would
  // stay on the account.
  for (const int seconds : {179, 180}) {
    Start();
    GiveUpAt(seconds);
    Spoils();
    Tap("DeadPanel/btnConfirm");
    EXPECT_TRUE(Shown("InitPanel"));
    EXPECT_FALSE(Shown("MainPanel"));
    EXPECT_EQ(ServerState().normal_levels, seconds == 180 ? 1 : 0);
    DeclineLobbyOffers();
  }
}

TEST_F(Settlement, ConfirmLeadsHomeWithNoLevelToOpenWhenTheLevelTableIsEmpty) {
  Start();
  GiveUpAt(180);
  Spoils();
  {
    // The rows stay alive here, so the battle's own row can still be read; they come back however the tap ends.
    struct EmptiedLevelTable {
      // Moving a vector hands over its storage, so the rows keep their addresses both here and
      // when they are put back.
      std::vector<GameLevelData> rows = std::exchange(GameLevelDataTable::list, {});
      ~EmptiedLevelTable() { GameLevelDataTable::list = std::move(rows); }
    } emptied;
    Tap("DeadPanel/btnConfirm");
  }
  EXPECT_TRUE(Shown("InitPanel"));
  EXPECT_FALSE(Shown("MainPanel"));
  EXPECT_EQ(ServerState().normal_levels, 0);
}

TEST_F(Settlement, TheVipButtonLeadsToTheStoreAndTheNextBattleKeepsNothingOfThisOne) {
  constexpr int kHotLoads = 1, kDrone = 61, kHealingGround = 3;
  Start();
  const auto attack = PlayerData::CurrentAtk;
  for (const int card : {kHotLoads, kDrone}) RogueManager::Pick(RougueLikeTable::Get(card));
  // Together with the drone count below, this proves that the battle has something to leave behind
  // before the next one is checked for it.
  ASSERT_GT(PlayerData::CurrentAtk, attack);
  const auto drones = [] {
    return PlayerCtrl::playcontarl_->camera().node().FindAllBelow<BulletsFireControl>().size();
  };
  ASSERT_EQ(drones(), 1);
  EffectManager healer(Put(9, 0), kHealingGround);
  Await("a healing ground", [&] {
    // This manager is not the one that the enemy runs itself, so the wait has to drive it by hand
    // on each check.
    healer.Update();
    return !WorldRule::ruleDeployers.empty();
  });
  GiveUp();
  Spoils();
  Tap("DeadPanel/btnGetVip");
  EXPECT_EQ(Config::topUIType, page::kShop);
  EXPECT_FALSE(Shown("PurchaseWeaponPanel"));
  EXPECT_THAT(WorldRule::ruleDeployers, IsEmpty());

  DeclineLobbyOffers();
  Start(kEndless);
  EXPECT_THAT(RogueManager::m_RogueIdList, IsEmpty());
  EXPECT_EQ(PlayerData::CurrentAtk, attack);
  EXPECT_EQ(drones(), 0);
}

TEST_F(Settlement, ATrialWeaponEarnsNothingAndIsHandedBack) {
  // Has to be set before the start, or the offer of the trial weapon would be turned down on the
  // way in.
  decline_offers = false;
  Start();
  EXPECT_FALSE(Playing());
  Watch("MainPanel/trybtn");
  const int trial = Profile().PlayerWeapon.EquippedId();
  EXPECT_EQ(WeaponTable::Get(trial).Quality, grade::kSsr);
  EXPECT_EQ(LocalStore::GetInt(store_key::kOfferedSsrWeapon), trial);
  Tap("BattleBeginBuffPanel/btnClose");
  PlayerCtrl::killenemy = 5;
  GiveUp();
  EXPECT_THAT(Spoils(), ElementsAre("x5"));
  EXPECT_EQ(Profile().PlayerWeapon.EquippedId(), 1);
  // The five kills were made with the trial weapon, so they are not credited to the player's own
  // weapon, which is back in hand.
  EXPECT_EQ(Profile().PlayerWeapon.Info(1).KillEnemyCount, 0);
}

}  // namespace
}  // namespace game

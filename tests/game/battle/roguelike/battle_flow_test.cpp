// The scene's flow, the pickups, the chests and the active skills.
#include <map>

#include "card_battle.h"
#include "game/battle/roguelike/chest_core.h"
#include "game/battle/roguelike/exp_box_manager.h"
#include "game/battle/roguelike/item_obj.h"
#include "game/battle/roguelike/level_scene.h"
#include "game/battle/roguelike/skill_core.h"
#include "game/data/profile/local_data.h"
#include "game/data/tables/enemy_tables.h"
#include "game/data/tables/loot_tables.h"
#include "game/data/tables/player_tables.h"
#include "game/framework/msger.h"
#include "game/framework/ui/hud_core.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

using SceneFlow = CardBattle;

// Listeners still read the old state while a change is announced, so the first call is heard as
// true although it stops play. The second call changes nothing and is announced all the same.
TEST_F(SceneFlow, APauseIsBroadcastEveryTimeAndBeforeItIsStored) {
  const Scope listening;
  std::vector<std::string> heard;
  for (const std::string_view key : {msg::kGamePaused, msg::kAniTweenPause}) {
    Msger::AddListener(key, listening,
                       [&, key] { heard.push_back(fmt::format("{} {}", key, LevelSmoething::IsGamePlay)); });
  }
  LevelSmoething::SetGamePlay(false);
  LevelSmoething::SetGamePlay(false);
  EXPECT_THAT(heard, ElementsAre("GamePaused true", "AniTweenPause true", "GamePaused false", "AniTweenPause false"));
}

// The marker is moved first, so a hero found at (3, 0, 4) must be a new one placed from PlayerPos.
// The open panel has to keep play off even though the scene was just built.
TEST_F(SceneFlow, ARestartReplacesTheHeroAndStaysPausedUnderTheMenu) {
  const Ref<Node> old_hero = LevelScene::playobj;
  LevelScene::sceneObj->Child("PlayerPos").SetLocalPosition({3, 0, 4});
  LevelSmoething::SetPanelShow = true;
  LevelScene::InitScene();
  EXPECT_FALSE(old_hero);
  EXPECT_EQ(PlayerCtrl::GetRealPos(), Vec3(3, 0, 4));
  EXPECT_FALSE(LevelSmoething::IsGamePlay);
}

// Level 3 is below the threshold of 5, so health keeps its factor of 1. At level 10 the speed
// growth of 3 is held at the maximum of 2.
TEST(Stages, EnemiesGrowPastTheModesThresholdUpToTheSpeedCap) {
  Something row;
  row.WhichLevel = 5;
  row.EHpIncre = 1.5;
  row.ESpeedIncre = 3;
  row.ESpeedMax = 2;
  row.RepeatLevel = 4;
  SomethingTable::Fill({row});

  LevelSmoething::SetLevel(3);
  EXPECT_EQ(LevelSmoething::EHpIncre(), 1);
  PlayerCtrl::m_PassLevel.resize(7);
  Config::levelIndex = 10;
  LevelSmoething::Init();
  EXPECT_EQ(LevelSmoething::GetLevel(), 10);
  EXPECT_EQ(LevelSmoething::GetBaseLevel(), 3);
  EXPECT_EQ(LevelSmoething::EHpIncre(), 2);
  EXPECT_EQ(LevelSmoething::ESpeedIncre(), 2);
}

using Pickups = CardBattle;

// The first Update takes the red box, spawned last, for 2, and the blue one beside it makes 3
// later. The box worth 4 stays, since it lies at 1.4 times the reach.
TEST_F(Pickups, TheNewestInReachIsCollectedFirstAndAFallingChestBlocksTheRest) {
  Config::isUnBlocked = false;
  const Vec3 here = PlayerCtrl::GetRealPos();
  const auto reach = static_cast<float>(SomethingTable::list.at(0).PickRange);
  ItemCore::SpwnItem(item_id::kBlueBox, here).value = 1;
  ItemCore::SpwnItem(item_id::kRedBox, here).value = 2;
  ItemCore::SpwnItem(item_id::kBlueBox, here + Vec3(reach * 1.4f, 0, 0)).value = 4;
  ItemCore::Update(here);
  EXPECT_EQ(PlayerData::PlayerExp, 2);
  Run(0.5f);
  EXPECT_EQ(PlayerData::PlayerExp, 3);

  ChestCore::Instance().DropChest({}, here);
  PickNamed("scrap_magnet");
  Run(0.5f);
  EXPECT_EQ(PlayerData::PlayerExp, 3);
  // This point is 1.4 reaches from the box, just as the hero is. Finding the box from here shows
  // that the card's wider reach covers it, so the falling chest is what kept it on the ground.
  EXPECT_EQ(ItemCore::GetItem(here + Vec3(reach * 2.8f, 0, 0))->value, 4);
}

TEST_F(Pickups, AMedkitHealsByTheCardsFactorAndLingersASecond) {
  Config::isGod = false;
  // SetCurrentHp takes a change, not a total, so the hero is now 50 below the maximum.
  PlayerData::SetCurrentHp(-50);
  Pick({{.code = 52, .value = 33}});
  ItemCore::SpwnItem(item_id::kMedkit, PlayerCtrl::GetRealPos());
  Run(0.5f);
  EXPECT_EQ(PlayerData::CurrentHp, static_cast<float>(PlayerData::MaxHp - 50 + 26));
  EXPECT_THAT(Live("itembox0"), SizeIs(1));
  Run(0.8f);
  EXPECT_THAT(Live("itembox0"), IsEmpty());
}

// Of 33 kills that each drop a box, 30 fill the field and three go to the pool, worth 3 x 20 = 60.
TEST_F(Pickups, BoxesBeyondThirtyComeLaterAsOneRedBox) {
  EnemyTable::list.at(0).ExpChance = {1};
  for (int i = 0; i < 33; ++i) Kill(Dummy(12, 0));
  ASSERT_EQ(ItemCore::itemcount(), 30);
  const int value = ItemCore::itemlist.front()->value;
  EXPECT_EQ(value, 20);

  // Eating one box makes room. The next enemy drops nothing itself, so the red box that appears
  // holds exactly the pooled 60.
  ItemCore::EatItem(*ItemCore::itemlist.front());
  EnemyTable::list.at(0).ExpChance = {0};
  Kill(Dummy(12, 0));
  EXPECT_EQ(ItemCore::itemlist.back()->itemid, item_id::kRedBox);
  EXPECT_EQ(ItemCore::itemlist.back()->value, 3 * value);
  EXPECT_EQ(ExpBoxManager::ExpPoolValue, 0);

  ItemCore::Clear();
  EXPECT_THAT(Live("itembox1"), IsEmpty());
  EXPECT_EQ(ExpBoxManager::ExpBoxNum, 0);
}

using Chests = CardBattle;

// The pause catches one chest half a second into its fall and one just dropped, and the third is
// dropped while play is already stopped.
TEST_F(Chests, EveryFallingChestWaitsOutAPauseAndThenLands) {
  ChestCore& chests = ChestCore::Instance();
  chests.DropChest({}, {10, 0, 0});
  Run(0.5f);
  chests.DropChest({}, {12, 0, 0});
  LevelSmoething::SetGamePlay(false);
  chests.DropChest({}, {14, 0, 0});
  Run(2);
  for (const Ref<ItemObj>& chest : chests.m_BossChest) EXPECT_GT(chest->node().Position().y, 5);

  LevelSmoething::SetGamePlay(true);
  Run(1.1f);
  // The size is checked first because a loop over an empty list would pass without testing
  // anything.
  ASSERT_THAT(chests.m_BossChest, SizeIs(3));
  for (const Ref<ItemObj>& chest : chests.m_BossChest) EXPECT_TRUE(chest->canEat && chest->node().Position().y == 0);
}

TEST_F(Chests, TheEndActionRunsOnceUnlessTheBattleEndsFirst) {
  ChestCore& chests = ChestCore::Instance();
  Config::isUnBlocked = false;
  int ended = 0;
  const Callback<> count(Owner::Forever(), [&] { ++ended; });
  // A chest leaves the list when it is collected, so waiting for an empty list also waits out its
  // fall.
  const auto collect = [&] {
    chests.DropChest(count, PlayerCtrl::GetRealPos());
    Await("the chest's collection", [&] { return chests.m_BossChest.empty(); });
  };
  collect();
  EXPECT_THAT(chests.m_ChestItemId, SizeIs(Award1Table::Get(chests.m_ChestId).ItemNum));
  chests.GetChestEnd();
  HudCore::CloseHud(HudTag::ChestPanel);
  chests.GetChestEnd();
  EXPECT_EQ(ended, 1);

  collect();
  // Stopping drops the pending action, so the later end finds nothing to run and the count stays
  // at 1.
  chests.StopRewardChest();
  chests.GetChestEnd();
  EXPECT_EQ(ended, 1);
}

TEST(ChestDraws, FollowTheWeightsAndAddUpByType) {
  Award1Table::Fill({{1, "", 0, 1}, {2, "", 0.25, 2}, {3, "", 0.75, 5}});
  Award2Table::Fill({{1, "", 1, 1, 100}, {2, "", 1, 4, 5}, {3, "", 0, 2, 7}});
  ChestCore& chests = ChestCore::Instance();
  std::map<int, int> kinds;
  int materials = 0;
  for (int draw = 0; draw < 2000; ++draw) {
    chests.SetChestData();
    ++kinds[chests.m_ChestId];
    ASSERT_THAT(chests.m_ChestItemId, SizeIs(chests.m_ChestItemNum));

    // Items of one type are merged into one reward: 100, 5, 5, 100 and 5 with types 1, 4, 4, 1 and
    // 4 become two rewards, 200 and 15.
    std::map<int, int> sums;
    for (int i = 0; i < chests.m_ChestItemNum; ++i)
      sums[At(chests.m_ChestItemType, i)] += At(chests.m_ChestItemValue, i);
    ASSERT_FALSE(sums.contains(chest_reward::kDiamonds));
    ASSERT_THAT(chests.m_RewardItemType, SizeIs(sums.size()));
    for (int i = 0; i < Count(sums); ++i)
      ASSERT_EQ(At(chests.m_RewardItemValue, i), sums.at(At(chests.m_RewardItemType, i)));
    // Reading sums[4] inserts a zero when no such item was drawn, so this has to come after the
    // size check.
    materials += sums[4];
  }
  EXPECT_EQ(kinds[1], 0);
  // Three quarters of 2000 draws is 1500. The standard deviation is about 19, so 80 allows a
  // little over four of them.
  EXPECT_NEAR(kinds[3], 1500, 80);
  EXPECT_THAT(chests.m_MaterialNums, ElementsAre(0, materials, 0));
}

using Skills = CardBattle;

TEST_F(Skills, KillsChargeThemAndAFreeFiringGoesIntoDebt) {
  const double charge = SkillTable::list.at(0).Pneed;
  // This kill adds the 1 point that the next line leaves out, so the power is exactly 2.5 charges:
  // two ready and half of one on the slider.
  Kill(Dummy(12, 0));
  SkillCore::AddPower(skill_id::kIce, 2.5 * charge - 1);
  EXPECT_EQ(SkillCore::GetSkillCount(skill_id::kIce), 2);
  EXPECT_EQ(SkillCore::GetSkillSlider(skill_id::kIce), 0.5f);
  // Three firings cost 3 charges out of 2.5. The power falls to half a charge below zero, while
  // the count stops at 0.
  for (int i = 0; i < 3; ++i) SkillCore::SkillFire(skill_id::kIce);
  EXPECT_EQ(SkillCore::GetSkillCount(skill_id::kIce), 0);
  EXPECT_EQ(SkillCore::GetSkillSlider(skill_id::kIce), -0.5f);

  LocalData::readinfo.emplace().skillPower = {7, 8};
  SkillCore::ReadLocalInfo();
  EXPECT_EQ(SkillCore::skillDatas.at(1).GetPower(), 8);
  EXPECT_EQ(SkillCore::skillDatas.at(2).GetPower(), 0);
}

TEST_F(Skills, EachHitsItsAreaAtItsIntervalByTheHerosLevel) {
  PlayerData::PlayerLevel = 2;
  for (const Skill& skill : SkillTable::list) {
    SCOPED_TRACE(skill.Name);
    const auto radius = static_cast<float>(skill.Limit.at(0));
    const EnemyObj& inside = Dummy(radius - 1, 0);
    // Its centre is 0.1 inside the radius but its body crosses the edge, and that must not count
    // as a hit.
    const EnemyObj& straddling = Dummy(radius - 0.1f, 0);
    SkillCore::SkillFire(skill.Id - 1);
    Run(0.1f);
    EXPECT_EQ(inside.isDiz, skill.status == EnemyObj::kStun);
    Run(5);
    // At level 2 a hit is worth three times Atk, cut to a whole number before it is multiplied. A
    // started interval counts in full: a loop of 2 s with a hit every 0.8 s gives 2.5, rounded up
    // to 3 hits.
    EXPECT_EQ(DamageTo(inside), Trunc(skill.Atk * 3) * CeilToInt(skill.LoopTime / skill.InterTime));
    EXPECT_EQ(DamageTo(straddling), 0);
    ClearField();
  }
}

}  // namespace
}  // namespace game

/*
 * Tests enemies in a running battle: damage and death, burns, stuns, slows, attacks, spatial
 * queries, walking and the waves that spawn them. A test starts a level through Horde, puts
 * enemies at offsets from the hero, sets the static card and player values that it needs, then
 * runs game time and reads the results. EnemyDamage, which the status, attack and space tests
 * share, keeps enemies where they are put. Enemies are pooled, so several tests check that an
 * object comes back with nothing of its last life, and timing checks look just before and just
 * after the moment in question.
 */
#include "engine/core/local_store.h"
#include "engine/scene/template.h"
#include "game/battle/enemies/enemy_death_data.h"
#include "game/battle/enemies/horde.h"
#include "game/battle/enemies/navigation/navigation.h"
#include "game/battle/enemies/navigation/space_manager.h"
#include "game/battle/enemies/wave_bosses.h"
#include "game/battle/enemies/wave_schedule.h"
#include "game/battle/roguelike/cards/rogue_manager.h"
#include "game/battle/roguelike/chest_core.h"
#include "game/data/profile/user_data.h"
#include "game/data/tables/card_table.h"
#include "game/framework/frame_base.h"
#include "game/framework/pool_manager.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

class EnemyDamage : public Horde {
 protected:
  void SetUp() override {
    Start();
    Config::canEnemyMove = false;
  }

  // Life and maximum are set together because some cards work from the maximum, and healing stops
  // at it.
  static EnemyObj& Dummy(float life, const Vec3& offset = {0, 0, 8}) {
    EnemyObj& enemy = Put(kShambler, offset);
    enemy.life = enemy.maxlife = life;
    return enemy;
  }

  RougueLike card_;
};

// The cards are in force from the start, yet the first hit takes a plain 10: they need a stunned
// or absorbed target.
TEST_F(EnemyDamage, BonusesAddUpAndTruncateButSpareInstantKills) {
  EnemyObj& enemy = Dummy(1000);
  RogueManager::m_EasyDie = RogueManager::m_AbsorbAddAtkRogue = &card_;
  RogueManager::m_EasyDieValue = 0.5f;
  RogueManager::m_AbsorbAddAtk = 0.125f;
  Hit(enemy, 10);
  EXPECT_EQ(enemy.life, 990);

  // The shares are summed before they are applied: 1 + 0.5 + 0.25 + 0.125 = 1.875, so 10 becomes
  // 18.75 and truncates to 18. Multiplied one after another they would give 21. The kDead hit
  // takes just its 10, from 972 to 962.
  enemy.Diz(1);
  enemy.fragileAddAtk = 0.25f;
  enemy.m_Absorb = true;
  Hit(enemy, 10);
  EXPECT_EQ(enemy.life, 990 - 18);
  Hit(enemy, 10, damage_tag::kDead);
  EXPECT_EQ(enemy.life, 962);

  LevelSmoething::SetGamePlay(false);
  EXPECT_FALSE(Hit(enemy, 5000));
  EXPECT_EQ(enemy.life, 962);
}

// The percentage works on the life left after the hit: 110 - 10 = 100, and 0.125 of that is 12.5,
// truncated to 12, which leaves 88. For the small enemy, 0.125 of 15 truncates to 1.
TEST_F(EnemyDamage, CardsActOnASurvivor) {
  PlayerData::EnemyPercentageAtk = 0.125f;
  EnemyObj& big = Dummy(110);
  Hit(big, 10);
  EXPECT_EQ(big.life, 88);
  EnemyObj& small = Dummy(25);
  Hit(small, 10);
  EXPECT_EQ(small.life, 15) << "an extra of 1 is dropped";
  PlayerData::EnemyPercentageAtk = 0;

  RogueManager::m_IsHaveCollector = true;
  RogueManager::m_CollectorHpValue = 0.25f;
  // The threshold is 0.25 of the maximum, 25. A hit of 74 leaves 26 and the enemy lives; one more
  // point leaves 25, which is enough to finish it.
  EnemyObj& collected = Dummy(100);
  EXPECT_FALSE(Hit(collected, 74));
  EXPECT_TRUE(Hit(collected, 1));

  // The big enemy has 88 of 110 left, well above the collector's threshold, so it is the spike
  // that kills it.
  PlayerData::AtkSpike = 100;
  const Vec3 stood = big.Position();
  EXPECT_TRUE(Hit(big, 1));
  EXPECT_EQ(big.Position(), stood);
  EXPECT_EQ(PlayerCtrl::killenemy, 2);
}

TEST_F(EnemyDamage, ADeathPaysOnceAndItsCountsAreStoredOnlyOnRequest) {
  Config::isUnBlocked = false;
  EnemyObj& enemy = Put(kBrute, {0, 0, 8});
  // Hurt() also returns true for an enemy that is already dead. The further hit, Die() and Exit()
  // must not pay again.
  EXPECT_TRUE(Hit(enemy, kInstantKillDamage));
  EXPECT_TRUE(Hit(enemy, 1));
  enemy.Die();
  enemy.Exit();
  EXPECT_EQ(PlayerData::PlayerExp, enemy.enemydata->AsNormal2);
  EXPECT_THAT(EnemyManager::enemieslist, IsEmpty());
  // Had the repeated exits returned the object to the pool twice, two spawns in a row would hand
  // out the same enemy.
  EXPECT_NE(&Put(kBrute, {0, 0, 8}), &Put(kBrute, {0, 0, 8}));

  // One death raises four counts, two under id 0 and two under the brute's own id, 6. Init() after
  // the death keeps them.
  EnemyDeathData::Init();
  for (const char* key : {"enemy_0_0", "enemy_0_1", "enemy_6_0", "enemy_6_1"}) {
    EXPECT_EQ(EnemyDeathData::GetEnemyDieTimes(key), 1) << key;
  }
  EXPECT_EQ(EnemyDeathData::GetEnemyDieTimes("enemy_6_2"), 0);
  EXPECT_EQ(EnemyDeathData::GetEnemyDieTimes("enemy_99_0"), 0);
  // The fallback is -1, so 0 means that the key is already stored, but without the new death.
  EXPECT_EQ(LocalStore::GetInt("enemy_6_1", -1), 0);
  EnemyDeathData::SaveData();
  EXPECT_EQ(LocalStore::GetInt("enemy_6_1"), 1);
}

// Neighbours stand 0.6 apart, within the blast range of 0.7, so each death can set off the next.
// Diagonal neighbours are about 0.85 apart.
TEST_F(EnemyDamage, ExplosionsChainThroughACrowdAndIgniteWhoeverSurvives) {
  card_.HurtRange = 0.7;
  card_.FireTime = 3;
  card_.HurtTimes = 1;
  RogueManager::m_HellGunRogue = RogueManager::m_PoisoningRogue = &card_;
  RogueManager::m_BoomAtk = 2;
  for (int x = 0; x < 15; ++x) {
    for (int z = 0; z < 20; ++z) Dummy(1, Vec3(x, 0, z + 6) * 0.6f);
  }
  // One grid step beside the corner of the crowd. Only the corner enemy is within 0.7, so exactly
  // one blast, worth twice the attack, reaches this one.
  EnemyObj& tough = Dummy(1000, {-0.6f, 0, 3.6f});
  Frame();

  // Index 150 is column 7, row 10, in the middle of the crowd. No frame runs after the hit, so the
  // whole chain has to finish inside this one call.
  Hit(*EnemyManager::enemieslist.at(150), 1);
  EXPECT_EQ(PlayerCtrl::killenemy, 300);
  EXPECT_THAT(EnemyManager::enemieslist, ElementsAre(&tough));
  EXPECT_EQ(tough.life, 1000 - 2 * PlayerData::CurrentAtk);
  EXPECT_TRUE(tough.m_PoisonT);
}

TEST_F(EnemyDamage, ABurnTicksWithTheStrongerOfTwoCardsAndThenGoesOut) {
  RogueManager::m_PoisoningAtk = 1;
  RogueManager::m_AbsorbAddFireAtk = 2;
  EnemyObj& enemy = Dummy(1000);
  const int objects = ObjPool::TakenCount();
  // Burns 1.35 seconds with a tick each 0.45. The first tick comes at once rather than after a
  // period, so there are three in all, each worth 2 attacks and not 1 + 2. The extra pooled object
  // is held just while the burn lasts.
  enemy.Ignite(1.35f, 0.45f);
  Run(0.15f);
  EXPECT_EQ(enemy.life, 1000 - 2 * PlayerData::CurrentAtk);
  EXPECT_EQ(ObjPool::TakenCount(), objects + 1);
  Run(2);
  EXPECT_EQ(enemy.life, 1000 - 6 * PlayerData::CurrentAtk);
  EXPECT_EQ(ObjPool::TakenCount(), objects);
}

// A battle whose burning enemies have nothing to show.
class UnseenBurn : public EnemyDamage {
 protected:
  void SetUp() override {
    Prepare();
    ExpectError("fx_RL_BeFire");
    // A lone brace is not valid JSON, so the effect cannot be built. It is provided before the
    // battle starts.
    Assets::Provide(Template::kKind, {"fx_RL_BeFire", "fx_RL_BeFire.json", "{"});
    EnemyDamage::SetUp();
  }
};

TEST_F(UnseenBurn, ABurningEnemyStillBurnsAndWalks) {
  Config::canEnemyMove = true;
  RogueManager::m_PoisoningAtk = 1;
  EnemyObj& enemy = Dummy(1000, {0, 0, 20});
  const float distance = enemy.GetLookLen();
  enemy.Ignite(1.35f, 0.45f);
  Run(2);
  // Three ticks as with a visible flame, here at strength 1.
  EXPECT_EQ(enemy.life, 1000 - 3 * PlayerData::CurrentAtk);
  EXPECT_LT(enemy.GetLookLen(), distance - 1);
}

// Loss through AddHp() stops at 1 life, so 50 - 80 gives 1, and a gain of 80 from there stops at
// 50.
TEST_F(EnemyDamage, HealingStopsAtTheMaximumAndNeitherKillsNorRevives) {
  EnemyObj& enemy = Dummy(50);
  enemy.AddHp(-80);
  EXPECT_EQ(enemy.life, 1);
  // At 0 no hit could reach it again: it would walk and strike until the battle ended, and outlast the level's sweep.
  EnemyObj& weak = Dummy(2, {0, 0, 10});
  weak.AddHp(-2);
  EXPECT_TRUE(Hit(weak, 1));
  EXPECT_TRUE(weak.die);
  enemy.AddHp(80);
  EXPECT_EQ(enemy.life, 50);
  Hit(enemy, 50);
  // Neither call may touch a dead enemy: the gain would revive it, and so would the floor of 1 on
  // the loss.
  enemy.AddHp(10);
  enemy.AddHp(-10);
  EXPECT_EQ(enemy.life, 0);
}

using EnemyStatus = EnemyDamage;

TEST_F(EnemyStatus, TheSlowLastsItsSecondsAndTakesBackWhatItTook) {
  EnemyObj& enemy = Dummy(50);
  const float speed = enemy.m_MoveSpeed;
  // The second slow arrives while the first is running and changes nothing. The speed stays at
  // half, and the original value comes back after 3 seconds.
  for (const float value : {0.5f, 0.75f}) {
    enemy.m_BReduceMoveTime = 3;
    enemy.m_BReduceMoveValue = value;
    enemy.BReduceMove();
  }
  Run(2.8f);
  EXPECT_EQ(enemy.vehicle.maxSpeed, speed / 2);
  Run(0.4f);
  EXPECT_EQ(enemy.vehicle.maxSpeed, speed);
}

TEST_F(EnemyStatus, NothingOfOneLifeReachesTheNext) {
  const int objects = ObjPool::TakenCount();
  EnemyObj& enemy = Put(kBrute, {0, 0, 1});
  const float period = enemy.atkspeed;
  EXPECT_FLOAT_EQ(period, static_cast<float>(0.73 + 1 / enemy.enemydata->AtkSpeed));
  // Long enough for a blow at the hero, one unit away, to be under way when this life ends.
  Run(0.2f);
  enemy.atkspeed *= 2;
  enemy.m_BReduceMoveTime = 3;
  enemy.Ignite(5, 1);
  enemy.Diz(5);
  Run(0.2f);
  enemy.Exit();
  const int taken = ObjPool::TakenCount();
  const int registered = FrameBase::RegisteredCount();
  enemy.Diz(5);
  // A stun that lands after the enemy has left stuns nothing and shows no stars.
  EXPECT_FALSE(enemy.isDiz);
  EXPECT_EQ(ObjPool::TakenCount(), taken);
  EXPECT_EQ(FrameBase::RegisteredCount(), registered);

  // The checks below mean something only if the pool hands back the same object.
  ASSERT_EQ(&Put(kBrute, {0, 0, 8}), &enemy);
  EXPECT_EQ(enemy.atkspeed, period);
  EXPECT_EQ(enemy.m_BReduceMoveTime, 0);
  EXPECT_FALSE(enemy.isDiz || enemy.m_PoisonT);
  // A blow follows the hero wherever he is, so one left over from the first life would land even
  // though the enemy now stands 8 away.
  Run(1);
  EXPECT_EQ(hits_on_hero_, 0);
  enemy.Exit();
  EXPECT_EQ(ObjPool::TakenCount(), objects);
}

TEST_F(EnemyStatus, ResistanceShortensAStunAndAPush) {
  EnemyObj& brute = Put(kBrute, {0, 0, 8});
  const Enemy& row = *brute.enemydata;
  brute.BeatBack(kAxisX, 2);
  Run(1);
  // Tenacity shortens the push, which is the distance covered in 0.1 seconds; TenacityTime then
  // prolongs the movement at that speed. With 0.5 and 0 the push of 2 would become 1.
  const double pushed = 2 * (1 - row.Tenacity) / 0.1 * (0.1 + row.TenacityTime);
  EXPECT_NEAR(brute.Position().x - Hero().x, pushed, pushed * 0.15);

  brute.Diz(2);
  // Reduce is the share taken off the stun's time. The checks fall 0.1 seconds either side of its
  // end.
  Run(static_cast<float>(2 * (1 - row.Reduce)) - 0.1f);
  EXPECT_TRUE(brute.isDiz);
  Run(0.2f);
  EXPECT_FALSE(brute.isDiz);
}

using EnemyAttack = EnemyDamage;

TEST_F(EnemyAttack, ABlowWaitsOutAPauseAndThenLandsWhereverTheHeroWent) {
  const float health = PlayerData::CurrentHp;
  EnemyObj& enemy = Put(kShambler, {0, 0, 1});
  Run(0.3f);
  MoveHero({0, 0, -4});
  // Neither this short stun nor the hero's retreat cancels a blow that has begun.
  enemy.Diz(0.1f);
  LevelSmoething::SetGamePlay(false);
  Run(2);
  LevelSmoething::SetGamePlay(true);
  // Time in the pause does not count: 0.3 + 0.3 seconds played is too early for the blow, and 0.15
  // more is enough.
  Run(0.3f);
  EXPECT_EQ(hits_on_hero_, 0);
  Run(0.15f);
  EXPECT_EQ(PlayerData::CurrentHp, health - enemy.enemydata->Atk);
}

TEST_F(EnemyAttack, AShotCanBeDodgedAndOnlyItsOwnThrowerCancelsIt) {
  const int idle = FrameBase::RegisteredCount();
  EnemyObj& first = Put(kSpitter, {0, 0, 4});
  // Each enemy registers one frame update and a shot in flight registers another, so idle + 2 is
  // the thrower and its shot.
  Await("the first shot", [&] { return FrameBase::RegisteredCount() == idle + 2; });
  MoveHero({1, 0, 0});
  // Keeps the first enemy from throwing again, so that the next shot can come only from the
  // second.
  first.inFreeze = true;
  Await("its end", [&] { return FrameBase::RegisteredCount() == idle + 1; });
  EXPECT_EQ(hits_on_hero_, 0);

  // The second shot is the same pooled object.
  Put(kSpitter, {0, 0, -4});
  Await("the second shot", [&] { return FrameBase::RegisteredCount() == idle + 3; });
  // The first enemy once threw this object. Pushing it back must not cancel a shot that now
  // belongs to the second.
  first.BeatBack(kAxisZ, 1);
  Run(1);
  EXPECT_EQ(hits_on_hero_, 1);
}

using Space = EnemyDamage;

// The two inner enemies are exactly 2 apart, and the radius is exclusive: 2 misses the neighbour
// and 2.01 finds it. The third, 17 from the hero, is not indexed at all.
TEST_F(Space, QueriesSeeOnlyTheSquareAroundTheHero) {
  EnemyObj& near = Dummy(1, {5, 0, 5});
  EnemyObj& next_leaf = Dummy(1, {3, 0, 5});
  EnemyObj& outside = Dummy(1, {17, 0, 0});
  Frame();
  EXPECT_THAT(SpaceManager::GetRectEnemies(near.Position(), 2), ElementsAre(&near));
  EXPECT_THAT(SpaceManager::GetRectEnemies(near.Position(), 2.01f), ElementsAre(&next_leaf, &near));
  EXPECT_THAT(SpaceManager::GetRectEnemies(outside.Position(), 3), IsEmpty());

  // A rectangle gives whole leaves.
  EXPECT_THAT(SpaceManager::GetRectEnemies(Hero() + Vec3(7, 0, 7), 4, 0.5f, FromYaw(0)), ElementsAre(&near));
  // Both enemies lie 2 beside this strip's axis, far more than its 0.5, and are found because the
  // strip touches their leaves.
  EXPECT_THAT(SpaceManager::GetRectEnemies(Hero() + Vec3(7, 0, 7), 4, 0.5f, FromYaw(90)),
              UnorderedElementsAre(&near, &next_leaf));

  // The square moves with the hero. The outside enemy is now 15 away and comes into it.
  MoveHero({2, 0, 0});
  Run(0.05f);
  EXPECT_THAT(SpaceManager::GetRectEnemies(outside.Position(), 3), ElementsAre(&outside));
}

using Walking = Horde;

TEST_F(Walking, AStepSeeksTheHeroAndGivesWayToANeighbour) {
  Start();
  EnemyObj& walker = Put(kShambler, {0, 0, -10});
  Put(kShambler, {0.5f, 0, -10}).inFreeze = true;
  Await("the first step", [&] { return walker.vehicle.velocity != Vec3(0); });
  // In one frame the walker gains five times its speed per second, forwards to the hero and
  // equally far left, away from the frozen neighbour on its right. Equal parts give a heading of
  // -45 degrees, or 315.
  const float gained = walker.m_MoveSpeed * 5 * kFrame;
  EXPECT_NEAR(walker.vehicle.velocity.z, gained, 1e-5);
  EXPECT_NEAR(walker.vehicle.velocity.x, -gained, 1e-5);
  EXPECT_NEAR(walker.node().Euler().y, 315, 0.01);
}

// The lured enemy starts within reach of the hero and has to pass him to get to the lure, yet
// never strikes.
TEST_F(Walking, ALureOutranksTheHeroAndAStragglerStartsOver) {
  Start();
  Node& lure = Node::Create("lure");
  lure.SetPosition(Hero() + Vec3(0, 0, 4));
  EnemyObj& lured = Put(kShambler, {0, 0, -1});
  lured.m_AttractObj = lure;
  EnemyObj& straggler = Put(kBrute, {60, 0, 0});
  // This burn cannot run out in 5 seconds. Its absence shows that the straggler was reset and did
  // not merely walk closer.
  straggler.Ignite(100, 100);
  Run(5);
  EXPECT_LT(Distance(lured.Position(), lure.Position()), 1);
  EXPECT_EQ(hits_on_hero_, 0);
  EXPECT_LT(straggler.GetLookLen(), 45);
  EXPECT_FALSE(straggler.m_PoisonT);
}

TEST_F(Walking, WithNoCellInReachAnEnemyHeadsStraightForTheHero) {
  Start(1);
  // The grid's one cell is an obstacle, so there is no flow to follow.
  Template(Json::Parse(R"({"name": "rock", "MNavigation": {"cells": ["#"]}})")).Spawn();
  Put(kShambler, {0, 0, 3});
  EXPECT_TRUE(RunUntil([&] { return hits_on_hero_ > 0; }));
}

class EveryMap : public Horde, public testing::WithParamInterface<int> {};

TEST_P(EveryMap, EnemiesFindTheHeroWithoutCrossingAnObstacle) {
  Start(GetParam());
  EnemyManager::CreateEnemyGuideMode();
  EnemyManager::CreateEnemyGuideMode();
  for (const EnemyObj* enemy : EnemyManager::enemieslist) EXPECT_GT(enemy->GetLookLen(), 15);
  const auto all_arrived = [] {
    // Loops over a copy, because Exit() takes the enemy out of the list. Those that arrive leave,
    // so an empty list means that all of them found the way.
    for (EnemyObj* enemy : std::vector(EnemyManager::enemieslist)) {
      if (MNavigation::Instance().IsInObstacle(enemy->Position(), 0.3f)) Fail("an enemy is inside an obstacle");
      if (enemy->GetLookLen() < enemy->AtkRange + 0.5) enemy->Exit();
    }
    return EnemyManager::enemieslist.empty();
  };
  EXPECT_TRUE(RunUntil(all_arrived, 45));
}

// The end of the range is excluded: levels 1 to 10.
INSTANTIATE_TEST_SUITE_P(Levels, EveryMap, testing::Range(1, 11));

using Waves = Horde;

// Spawning is off while the field is filled, so that the 301 are exactly the test's own.
TEST_F(Waves, ALevelHoldsItsBurstBackWhileMoreThan300AreAbout) {
  Start(1);
  Config::canEnemyMove = false;
  for (int i = 0; i < 301; ++i) Put(kShambler, {0, 0, 18});
  Config::canSpawnEnemy = true;
  Run(0.2f);
  ASSERT_EQ(Count(EnemyManager::enemieslist), 301);

  const Basic1& wave = SetEnemyData::CurrentWave();
  // With 300 left the limit is no longer exceeded, and the whole burst comes in the next frame,
  // though it goes past 300.
  EnemyManager::enemieslist.back()->Exit();
  Frame();
  EXPECT_EQ(Count(EnemyManager::enemieslist), 300 + wave.EnemyCount);
  // Clears the field and starts the wave's timer again, so the next burst is due EnemyTime later.
  FrameBase::ReSetUpdate();
  Run(static_cast<float>(wave.EnemyTime) - 0.1f);
  EXPECT_THAT(EnemyManager::enemieslist, IsEmpty());
  Run(0.2f);
  EXPECT_EQ(Count(EnemyManager::enemieslist), wave.EnemyCount);
}

TEST_F(Waves, OneWaveEndsAtEachCheckAndItsBossesTakeItsFactors) {
  Start(1);
  const auto& waves = SetEnemyData::m_BasiclList;
  // A wave still holds at the very second its period ends.
  UserData::instance().m_GameTime = Trunc(waves.at(0)->TimePeriod.at(1));
  SetEnemyData::RefreshEnemyIdList();
  EXPECT_EQ(&SetEnemyData::CurrentWave(), waves.at(0));

  // Far past every period, yet a check moves on by one wave only. After the last wave the index
  // stays there.
  UserData::instance().m_GameTime = 10000;
  for (size_t i = 1; i <= waves.size(); ++i) {
    SetEnemyData::RefreshEnemyIdList();
    EXPECT_EQ(&SetEnemyData::CurrentWave(), waves.at(std::min(i, waves.size() - 1)));
  }
  const Basic1& wave = **std::ranges::find_if(waves, &Basic1::HaveBoss);
  const EnemyObj& boss = *BossEnemyCore::bosslist.at(0);
  EXPECT_EQ(boss.m_id, wave.Boss);
  // The product with HpUp is truncated before Multi is applied: 15 * 1.5 * 2 would give 44, not
  // 45.
  EXPECT_FLOAT_EQ(boss.life, static_cast<float>(Trunc(boss.enemydata->Hp * wave.HpUp) * wave.Multi));
  EXPECT_FLOAT_EQ(boss.node().LocalScale().x, static_cast<float>(wave.Size));
}

// Two bosses share one announcement at their arrival and one when the last is gone. The first dies
// by a hit and the second by Die() directly; both must be counted and leave a chest.
TEST_F(Waves, BossesAreAnnouncedDropChestsAndLeaveTheListHoweverTheyDie) {
  Start(1);
  std::vector<bool> announcements;
  Messenger<bool>::AddListener(msg::kBossComing, {listening_, [&](bool coming) { announcements.push_back(coming); }});
  EnemyManager::CreateEnemyBoss(2, kBrute);
  EXPECT_THAT(announcements, ElementsAre(true));

  Hit(*BossEnemyCore::bosslist.at(0), kInstantKillDamage);
  EXPECT_EQ(BossEnemyCore::bcount, 1);
  BossEnemyCore::bosslist.at(0)->Die();
  EXPECT_EQ(BossEnemyCore::bcount, 0);
  EXPECT_THAT(announcements, ElementsAre(true, false));
  EXPECT_EQ(EnemyDeathData::GetEnemyDieTimes("enemy_6_2"), 2);
  EXPECT_EQ(Count(ChestCore::Instance().m_BossChest), 2);
}

}  // namespace
}  // namespace game

/*
 * Picks cards that bring summons into a battle and checks when they appear, whom they hit, for how
 * much and when they go. A pick puts a summon's nodes into the scene, the frames that follow let
 * it strike, and the tests read the result from the damage on dummies and from the nodes live
 * under a name. Damage adds up per enemy, so Hits splits it into blows while DamageTo gives the
 * sum. Card and player state is static and carries over from one pick to the next, which makes the
 * order of picks within a test part of what it checks.
 */
#include "game/battle/roguelike/summons/summons.h"

#include "card_battle.h"
#include "game/battle/roguelike/level_scene.h"
#include "game/battle/roguelike/summons/aurora_hulk.h"
#include "game/battle/roguelike/summons/hammer_storm.h"
#include "game/battle/roguelike/summons/hell_mine.h"
#include "game/framework/frame_base.h"

namespace game {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class Summon : public CardBattle {
 protected:
  // The damage that the enemy takes in each frame in which it takes any.
  std::vector<int> Hits(const EnemyObj& enemy, float seconds) {
    std::vector<int> hits;
    for (int frames = RoundToInt(seconds / kFrame); frames > 0; --frames) {
      const int before = DamageTo(enemy);
      Frame();
      // Blows that land in the same frame come out as one entry holding their sum, so a list of
      // two equal numbers also proves that they fell in different frames.
      if (DamageTo(enemy) > before) hits.push_back(DamageTo(enemy) - before);
    }
    return hits;
  }

  // Gives up after 20 if nothing appears. The result refers to the node itself, which may move or
  // be put away later, so callers that need the spot copy its position at once.
  Node& AwaitLive(std::string_view name) {
    Await(
        name, [&] { return !Live(name).empty(); }, 20);
    return *Live(name).front();
  }

  // Dummy takes offsets from the hero, so a point in the world is converted first. The height is
  // dropped.
  static EnemyObj& DummyAt(const Vec3& position) {
    const Vec3 offset = position - PlayerCtrl::GetRealPos();
    return Dummy(offset.x, offset.z);
  }

  // One fireball a pick, on the hero's own spot.
  const RougueLike& FireballCard() {
    RougueLike& card = NewCard({{.code = 31, .value = 250}});
    card.FireFlySpeed = 40;
    card.FireTime = 1.2;
    card.HurtTimes = 2;
    // This radius sets the distances in the tests: a dummy at 2.5 is caught, one at 3.5 is spared.
    card.HurtRange = 3;
    return card;
  }

  static BaseAuroraHulk& AddHulk(int slot) {
    // The cards for the slots lie in sequence from id 39, so slot 2 takes row 41. The slot is also
    // the index under which the hulk is read back.
    AuroraHulkManager::Instance().AddAuroraHulk(RougueLikeTable::Get(39 + slot));
    BaseAuroraHulk& hulk = *At(AuroraHulkManager::Instance().auroraHulks, slot);
    hulk.SetRogueCfg();
    return hulk;
  }
};

TEST_F(Summon, AFireballExplodesOnceAndBurnsOnOnlyWithItsUpgrade) {
  const EnemyObj& inside = Dummy(2.5f, 0);
  const EnemyObj& outside = Dummy(3.5f, 0);
  const RougueLike& card = FireballCard();
  Cards::Pick(card);
  EXPECT_THAT(Hits(inside, 3), ElementsAre(250));
  EXPECT_THAT(Live("HellFire"), IsEmpty());

  PickNamed("scorched_earth");
  Cards::Pick(card);
  EXPECT_THAT(Hits(inside, 5), ElementsAre(250, 20, 20, 20, 20, 20, 20));
  EXPECT_EQ(DamageTo(outside), 0);
  // The card is credited with both fireballs and the burning: 250 + 250 + 6 × 20 = 620. The dummy
  // outside the radius adds nothing.
  EXPECT_EQ(Cards::m_AtkDic[card.Id], 620U);
}

TEST_F(Summon, AFireballOnBurningEnemiesCallsDownClonesThatCallNone) {
  for (int i = 0; i < 5; ++i) Dummy(2, static_cast<float>(i) * 0.2f);
  PickNamed("wildfire");
  Pick({{.code = 76, .value = 100}});
  Cards::Pick(FireballCard());
  // The peak has to be taken frame by frame, since the fireballs are gone by the end. Clones that
  // called further clones would push it past two or leave some live after the last frame.
  int most = 0;
  for (int i = 0; i < 240; ++i) {
    Frame();
    most = std::max(most, Count(Live("HellFire")));
  }
  EXPECT_EQ(most, 2);
  EXPECT_THAT(Live("HellFire"), IsEmpty());
  EXPECT_TRUE(EnemyManager::enemieslist.front()->m_PoisonT);
}

TEST_F(Summon, FireballsAndBallsEndedEarlyLeaveTheFrameListAndStartAfresh) {
  const EnemyObj& enemy = Dummy(2, 0);
  // Taken with the dummy already in place, so that a difference later can come just from the
  // fireballs and the ball.
  const int idle = FrameBase::RegisteredCount();
  const RougueLike& card = FireballCard();
  // More than the pool holds, so that the next one has been used.
  for (int i = 0; i < 8; ++i) Cards::Pick(card);
  // Stops short of the explosion, which comes between 0.95 and 1.15 s after a pick, so the
  // fireballs are cleared halfway through.
  Run(0.9f);
  PickNamed("ball_lightning");
  Cards::ClearRogue();
  EXPECT_EQ(FrameBase::RegisteredCount(), idle);

  Cards::Pick(card);
  // A reused fireball has to wait its whole time again. If it kept the 0.9 s from before, it would
  // go off almost at once.
  EXPECT_THAT(Hits(enemy, 0.95f), IsEmpty());
  EXPECT_THAT(Hits(enemy, 0.2f), ElementsAre(250));
}

TEST_F(Summon, OrbsSpreadRoundTheHeroHitWhatTheyPassAndRest) {
  const RougueLike& card = PickNamed("ember_pack");
  PickNamed("more_embers");
  PickNamed("more_embers");
  PickNamed("white_heat");
  Run(0.1f);
  const std::vector<Node*> orbs = Live("orb");
  ASSERT_THAT(orbs, SizeIs(3));
  const auto spoke = [&](int i) { return Flat(At(orbs, i)->Position() - Hero().m_Pos->Position()); };
  EXPECT_NEAR(Length(spoke(0)), card.SkillRange, 0.01);
  // Three orbs share the full circle: 360 / 3 = 120 degrees apart.
  EXPECT_NEAR(AngleBetween(spoke(0), spoke(1)), 120, 0.1);
  EXPECT_FALSE(Hero().m_Pos->Child(0).Active());

  // The dummy stands right on the circle that the orbs run along.
  const EnemyObj& enemy = Dummy(static_cast<float>(card.SkillRange), 0);
  // The orbs stay out for 2 / BackpackSpeed seconds, so at a speed of 0.5 that would be 4 s. After
  // that they are put away until CardCool has passed, and the child object that they replaced
  // shows again.
  const std::vector<int> hits = Hits(enemy, 2 / static_cast<float>(card.BackpackSpeed));
  ASSERT_FALSE(hits.empty());
  EXPECT_THAT(hits, Each(121));
  EXPECT_THAT(Live("orb"), IsEmpty());
  EXPECT_TRUE(Hero().m_Pos->Child(0).Active());
  Run(static_cast<float>(card.CardCool));
  EXPECT_THAT(Live("orb"), SizeIs(3));
}

TEST_F(Summon, ABackpackLeavesAloneTheOrbsThatAnotherHasTakenSince) {
  const RougueLike& card = PickNamed("ember_pack");
  Run(2 / static_cast<float>(card.BackpackSpeed) + 1);
  ASSERT_THAT(Live("orb"), IsEmpty());
  Cards::Pick(card);
  // CardCool + 0.5 s have now passed since the first pack's orbs were due in: 1 s before the
  // second pick and the rest after it. The first pack is therefore out again, and two orbs means
  // one for each pick.
  Run(static_cast<float>(card.CardCool) - 0.5f);
  EXPECT_THAT(Live("orb"), SizeIs(2));
}

TEST_F(Summon, AMineWaitsForAnEnemyThenStunsAndHitsWithTheAttackOfItsPick) {
  PickNamed("stun_mines");
  // Doubles the attack after the mine card was picked. The blow further down must still be 300,
  // because the mine keeps the attack that held at its pick.
  Pick({{.code = 1, .value = 100}});
  const Vec3 spot = AwaitLive("hellmine").Position();
  // Stops further mines from being laid, which would blur both the damage and the count.
  Cards::m_HellMineController->SetEnabled(false);
  const EnemyObj& near = DummyAt(spot + Vec3(2.5f, 0, 0));
  const EnemyObj& far = DummyAt(spot + Vec3(3.5f, 0, 0));
  // At 2.5 the dummy is within the blast but does not set the mine off; that takes an enemy closer
  // to it, such as the one put on the spot next.
  EXPECT_THAT(Hits(near, 2), IsEmpty());

  DummyAt(spot);
  EXPECT_THAT(Hits(near, 0.5f), ElementsAre(300));
  EXPECT_TRUE(near.isDiz);
  EXPECT_EQ(DamageTo(far), 0);
  EXPECT_THAT(Live("hellmine"), IsEmpty());
}

TEST_F(Summon, KillsHurryAMineAndAnUntouchedOneGoesOffByItself) {
  PickNamed("stun_mines");
  PickNamed("booby_trap");
  Frame();
  for (int kill = 0; kill < 6; ++kill) {
    // Checked before each kill, so it holds after five of them: the sixth is the one that brings
    // the mine.
    EXPECT_THAT(Live("hellmine"), IsEmpty());
    Kill(Dummy(12, 0));
    Frame();
  }
  Cards::m_HellMineController->SetEnabled(false);
  // With no enemy near, the mine is still there after 10.2 s and has gone off by 10.4 s.
  Run(10.2f);
  EXPECT_THAT(Live("hellmine"), SizeIs(1));
  Run(0.2f);
  EXPECT_THAT(Live("hellmine"), IsEmpty());
}

TEST_F(Summon, TheDroneShootsWithinItsReachAtItsRate) {
  PickNamed("guard_drone");
  const EnemyObj& far = Dummy(7, 0);
  EXPECT_THAT(Hits(far, 2), IsEmpty());

  const EnemyObj& near = Dummy(3, 2);
  // Gives the drone time to turn to its new target, so that the 4 s counted next hold steady fire.
  Run(0.5f);
  std::vector<int> hits = Hits(near, 4);
  EXPECT_NEAR(Count(hits), 15, 1);
  EXPECT_THAT(hits, Each(45));

  PickNamed("heavy_rounds");
  Pick({{.code = 47, .value = 100}});
  Run(0.5f);
  hits = Hits(near, 4);
  // The card just picked doubles the rate, from about 15 shots in 4 s to about 30, and the
  // tolerance doubles with it.
  EXPECT_NEAR(Count(hits), 30, 2);
  EXPECT_THAT(hits, Each(67));
}

TEST_F(Summon, AStrafeHitsAndSlowsWithinItsRadiusAndFollowsTheAttack) {
  const RougueLike& card = PickNamed("air_support");
  PickNamed("wide_sweep");
  PickNamed("pinned_down");
  Pick({{.code = 1, .value = 100}, {.code = 50, .value = 50}});
  const Vec3 centre = AwaitLive("fx_RL_bulletrain").Position();
  // The wider sweep adds a fifth: a range of 5 would become 6. The dummies stand 0.1 to either
  // side of that edge.
  const float radius = static_cast<float>(card.SkillRange) * 1.2f;
  const EnemyObj& inside = DummyAt(centre + Vec3(radius - 0.1f, 0, 0));
  const EnemyObj& outside = DummyAt(centre + Vec3(radius + 0.1f, 0, 0));
  const float speed = inside.m_MoveSpeed;

  const std::vector<int> hits = Hits(inside, 2.6f);
  EXPECT_NEAR(Count(hits), 9, 1);
  EXPECT_THAT(hits, Each(150));
  // The strafe is over by now, but its slowing still holds.
  EXPECT_FLOAT_EQ(inside.m_MoveSpeed, speed * 0.6f);
  EXPECT_EQ(DamageTo(outside), 0);
  EXPECT_THAT(Live("fx_RL_bulletrain"), IsEmpty());
}

TEST_F(Summon, StrikesFallOnTheNearestTwentyAndRefillTheMagazine) {
  const RougueLike& card = Pick({{.code = 37, .value = 150.7, .on = On::Medkit}, {.code = 73, .value = 10}});
  // A trigger with nobody to strike must not use up the card, since the next trigger is expected
  // to strike straight away.
  Cards::ColliderMedkit();
  EXPECT_EQ(Cards::m_CreateAuroraHulkCount, 0) << "there was nobody to strike";

  std::vector<EnemyObj*> enemies;
  // Distances run from 2 to 14 in steps of a half, so the twentieth enemy stands at 11.5 and the
  // last five from 12 on.
  for (int i = 0; i < 25; ++i) enemies.push_back(&Dummy(2 + static_cast<float>(i) / 2, 0));
  Frame();
  const auto damage = [&](int from, int to) {
    int sum = 0;
    for (int i = from; i < to; ++i) sum += DamageTo(*At(enemies, i));
    return sum;
  };
  Cards::ColliderMedkit();
  // Each strike deals 150, the fraction of 150.7 being cut off.
  EXPECT_EQ(damage(0, 25), 4 * 150);
  EXPECT_EQ(PlayerData::CurrentAmmoCount, 0);

  Pick({{.code = 54, .value = 2}, {.code = 53, .value = 25}});
  Cards::ColliderMedkit();
  // The two added strikes make it six a trigger: 4 + 6 = 10. The tenth strike is also the one that
  // fills the magazine, which was still empty after four.
  EXPECT_EQ(damage(0, 25), 10 * 150);
  EXPECT_EQ(PlayerData::CurrentAmmoCount, PlayerData::AllAmmoCount);
  EXPECT_EQ(Cards::m_RogueLikeCdTimeDic[&card], 0.25f);
  // Twenty more triggers give a strike that strays past the twentieth enemy plenty of chances to
  // show.
  for (int i = 0; i < 20; ++i) Cards::ColliderMedkit();
  EXPECT_EQ(damage(20, 25), 0);
}

TEST_F(Summon, TheHammersBoltHitsAllRoundItsTargetWithTheRadiusOfItsFirstRoll) {
  const EnemyObj& target = Dummy(3, 0);
  const EnemyObj& beside = Dummy(5.9f, 0);
  // Widens the bolt by half. Its radius of 2 becomes 3, just enough for the 2.9 between the two
  // dummies.
  Pick({{.code = 115, .value = 50}});
  Pick({{.code = 113, .value = 100, .on = On::Medkit}, {113, 250.9, On::None}, {113, 2, On::None}});
  Frame();
  Cards::ColliderMedkit();
  // Picked between the triggers to show that the radius is not worked out again: at a plain 2 the
  // second bolt would miss the dummy beside the target. Both end at 2 × 250, with 250.9 cut to
  // 250.
  Pick({{.code = 115, .value = 0}});
  Cards::ColliderMedkit();
  EXPECT_EQ(DamageTo(target), 500);
  EXPECT_EQ(DamageTo(beside), 500);
}

TEST_F(Summon, TheBallHitsOnceALegRoundsToEvenAndWaitsOutAPause) {
  const EnemyObj& enemy = Dummy(0, 3);
  Frame();
  LevelSmoething::SetGamePlay(false);
  Pick({{.code = 39, .value = 45.5}, {.code = 58, .value = 50}});
  Cards::m_BallTimeCd = 100;
  const Node& ball = *Live("ball").at(0);
  const Vec3 start = ball.Position();
  Run(1);
  EXPECT_EQ(ball.Position(), start);

  LevelSmoething::SetGamePlay(true);
  // The base is cut to a whole number before the bonus and the result is rounded to even: 45.5
  // gives 45, and 67.5 gives 68. After the 5 % card 47.775 gives 47, and 70.5 gives 70.
  EXPECT_THAT(Hits(enemy, 1.35f), ElementsAre(68, 68)) << "45 and half as much again";
  Pick({{.code = 1, .value = 5}});
  EXPECT_THAT(Hits(enemy, 5), Each(70)) << "47 and half as much again";
}

TEST_F(Summon, TheBeaconLuresThenBlastsAndLetsEveryoneGo) {
  PickNamed("lure_beacon");
  PickNamed("sitting_ducks");
  PickNamed("incendiary_core");
  PickNamed("strong_signal");
  const EnemyObj& blasted = Dummy(3, 0);
  const EnemyObj& lured = Dummy(8, 0);
  const EnemyObj& beyond = Dummy(9, 0);

  const Node& marker = AwaitLive("roguebeacon");
  Run(0.2f);
  // Pauses while the marker is in motion, so a height that stays exactly the same proves that it
  // stood still.
  LevelSmoething::SetGamePlay(false);
  const float height = marker.Position().y;
  Run(1);
  EXPECT_EQ(marker.Position().y, height);
  LevelSmoething::SetGamePlay(true);

  Run(1);
  // The flag and the pointer go together: the enemy is pulled, and towards this very marker.
  EXPECT_TRUE(lured.m_Absorb && lured.m_AttractObj == &marker);
  EXPECT_FALSE(beyond.m_Absorb);
  Await("the blast", [&] { return DamageTo(blasted) > 0; });
  EXPECT_EQ(DamageTo(blasted), 39);
  EXPECT_TRUE(blasted.isDiz && blasted.m_PoisonT);
  EXPECT_EQ(DamageTo(lured), 0);
  // Both have to be cleared for those the blast missed too, because the marker they point at is
  // being put away.
  for (const EnemyObj* enemy : {&blasted, &lured}) EXPECT_FALSE(enemy->m_Absorb || enemy->m_AttractObj);
  EXPECT_THAT(Live("roguebeacon"), IsEmpty());
}

TEST_F(Summon, ANewCycleOrARepeatedCardEndsTheBeaconsPull) {
  const EnemyObj& enemy = Dummy(3, 0);
  PickNamed("lure_beacon");
  Await("the pull", [&] { return enemy.m_Absorb; });
  PickNamed("lure_beacon");
  // No frame runs between the pick and this check, so the pick itself has to let the enemy go.
  EXPECT_FALSE(enemy.m_Absorb || enemy.m_AttractObj);
  EXPECT_THAT(Live("roguebeacon"), IsEmpty());

  // A pull that outlasts the cool-down.
  Pick({{.code = 88, .value = 2000}});
  Await("the pull", [&] { return enemy.m_Absorb; });
  EXPECT_TRUE(RunUntil([&] { return !enemy.m_Absorb && !enemy.m_AttractObj; }, 15));
  // The old beacon is ended by the new cycle without a blast, and the one live marker is its
  // successor.
  EXPECT_EQ(DamageTo(enemy), 0);
  EXPECT_THAT(Live("roguebeacon"), SizeIs(1));
}

TEST_F(Summon, TheOtherSlotsStrikeTheNearestALineOfFireAndWithABall) {
  const EnemyObj& ahead = DummyAt(Hero().m_MuzzlePos->Position() + Flat(Hero().m_MuzzlePos->Forward()) * 3.0f - kAxisY);
  // With the dummy 3 ahead, these are the second to fourth nearest. The arc reaches the one at 5
  // and spares the one at 6.
  const std::array<const EnemyObj*, 3> behind = {&Dummy(0, -4), &Dummy(0, -5), &Dummy(0, -6)};
  PlayerData::PlayerLevel = 3;
  AddHulk(hulk_slot::kArc);
  EXPECT_THAT(Hits(*behind[1], 5), ElementsAre(32));
  EXPECT_EQ(DamageTo(*behind[2]), 0);
  // Clears the arc away so that its strikes do not get into the counts that follow.
  AuroraHulkManager::Instance().ClearAuroraHulk();

  // Certain to fire, so the result does not hang on chance.
  dynamic_cast<ProbabilityAuroraHulk&>(AddHulk(hulk_slot::kLaser)).probability = 100;
  // An attack during the cool-down is dropped, not kept for later: nothing happens in the next 4
  // s, and it takes a new attack to fire the laser.
  AuroraHulkManager::Instance().PlayerAtk();
  EXPECT_THAT(Hits(ahead, 4), IsEmpty()) << "it was cooling down";
  AuroraHulkManager::Instance().PlayerAtk();
  EXPECT_THAT(Hits(ahead, 1), ElementsAre(45));
  EXPECT_EQ(DamageTo(*behind[2]), 0);

  AddHulk(hulk_slot::kBall);
  EXPECT_THAT(Hits(ahead, 3.7f), ElementsAre(32));
  Run(1);
  EXPECT_THAT(Live("rogueball"), IsEmpty());
}

TEST_F(Summon, TheHammerStormFollowsForASecondThenStays) {
  const EnemyObj& left_behind = Dummy(12, 0);
  TakeSummon<HammerStorm>(summon_id::kHammerStorm);
  // Moved within the first second, while the storm still follows, so it is carried over to the far
  // dummy. The next move comes after that second and leaves it there.
  Hero().node().SetPosition(left_behind.Position() - Vec3(3, 0, 0));
  EXPECT_THAT(Hits(left_behind, 1.2f), ElementsAre(60, 60));

  Hero().node().SetPosition(left_behind.Position() - Vec3(12, 0, 0));
  const EnemyObj& beside_hero = Dummy(2, 0);
  Pick({{.code = 1, .value = 100}});
  // The blows rise from 60 to 120 because the storm reads the attack as it strikes, not as it was
  // when summoned.
  EXPECT_THAT(Hits(left_behind, 3), ElementsAre(120, 120, 120));
  EXPECT_EQ(DamageTo(beside_hero), 0);
}

TEST_F(Summon, LeavingTheBattleTakesEverySummonAway) {
  Dummy(3, 0);
  // Counted before any pick, to find anything that stays hanging on the camera afterwards.
  const int on_camera = Get("PlayerCamera").ChildCount();
  for (const char* name : {"ember_pack", "stun_mines", "guard_drone", "air_support", "lure_beacon", "ball_lightning"}) {
    PickNamed(name);
  }
  Run(3.3f);
  // Proves that a summon is out before leaving; without it the checks for emptiness could pass for
  // no reason.
  ASSERT_THAT(Live("orb"), SizeIs(1));
  LevelScene::QuitGame();
  EXPECT_EQ(Get("PlayerCamera").ChildCount(), on_camera);
  for (const char* name : {"orb", "hellmine", "roguebeacon", "rogueball"}) EXPECT_THAT(Live(name), IsEmpty()) << name;
}

}  // namespace
}  // namespace game

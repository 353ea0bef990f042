/*
 * Checks the hero in a running level: his stats, movement, aiming, damage, death, rage and camera,
 * with a few helpers beside him. Apart from the plain arithmetic test, a case begins with Start,
 * StartMortal or EnterLobby, writes the static player data it depends on, and lets time pass
 * through Run, Frame or HoldStick. It then reads the outcome from the same static data, from his
 * node or from the camera. Because that data is shared, the order inside a case matters: a later
 * step builds on what earlier ones left.
 */
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/animator.h"
#include "firing_range.h"
#include "game/battle/player/auto_aim.h"
#include "game/battle/player/camera_effects.h"
#include "game/battle/player/collide_core.h"
#include "game/battle/player/decimal.h"
#include "game/battle/player/drone_ai.h"
#include "game/battle/screens/touch_panel.h"
#include "game/data/tables/player_tables.h"
#include "game/data/tables/talent_tables.h"
#include "game/framework/msger.h"

namespace game {
namespace {

class HeroTest : public FiringRange {
 protected:
  // Turns god mode off once the level is up, for the cases in which he has to lose health or die.
  void StartMortal() {
    Start();
    Config::isGod = false;
  }

  // The position is the middle of the box and the size its full extent, so a wall 1 deep placed at
  // z 1.5 has its near face at z 1.
  static Node& Wall(const Vec3& at, const Vec3& size) {
    Node& wall = Node::Create("wall", LevelScene::sceneObj.Get());
    wall.SetTag(std::string(ObjTag::Collide));
    wall.SetPosition(at);
    wall.Add<SolidBox>().SetShape(Vec3(0), size);
    return wall;
  }

  // Holds the axes exactly so, whatever the touch layer makes of the lack of a finger.
  void HoldStick(const Vec2& axes, float seconds) {
    // Rounded, because the quotient may land just under a whole number, and truncating it would
    // lose a frame.
    for (int i = 0; i < RoundToInt(seconds / kFrame); ++i) {
      TouchPanel::hdir = axes.x;
      TouchPanel::vdir = axes.y;
      Frame();
    }
    // Lets go of the stick, so that a later Run does not carry him on.
    TouchPanel::hdir = TouchPanel::vdir = 0;
  }

  static float Yaw() { return Hero().node().Euler().y; }
  static float Parameter(std::string_view name) { return Hero().node().Child("anim").Get<Animator>().Parameter(name); }
};

TEST(Decimal, SumsComeOutAsTheyDoOnPaper) {
  // As a float, 1.15 is stored slightly low: in doubles the product is about 114.999998, which
  // plain truncation would turn into 114.
  EXPECT_EQ(TimesInDecimal(100, 1.15f), 115);
  EXPECT_EQ(TimesInDecimal(10, 1 + 0.1f + 0.1f + 0.1f + 0.4f), 17);
  EXPECT_EQ(TimesInDecimal(7, 1.5f), 10);
  EXPECT_EQ(TimesInDecimal(7, 0), 0);
  EXPECT_EQ(TimesInDecimal(2, 2e7f), 40'000'000);
  // Compared exactly on purpose. In float arithmetic 1.1 less 1 comes to about 0.10000002, which
  // is not 0.1f.
  EXPECT_EQ(MinusOneInDecimal(1.1), 0.1f);
  EXPECT_EQ(MinusOneInDecimal(0.95), -0.05f);
}

TEST_F(HeroTest, AResetBuildsTheStatsFromTheTalentsOwnedNowAndTheVideosWatched) {
  EnterLobby();
  TalentData& owned = UserData::instance().PlayerProperty;
  owned.TalentIdList.clear();
  for (const int type : {1, 2, 3, 5, 9}) {
    Talent& row = *std::ranges::find(TalentTable::list, type, &Talent::Type);
    // The owned talents are set to index 1 below, so the increase that counts is 1.25; the 1 at
    // index 0 would change nothing.
    row.GIncrease = {1, 1.25};
    owned.TalentIdList.push_back(row.Id);
  }
  owned.TalentIndexList.assign(5, 1);
  for (const int kind : {ad_kind::kAttack, ad_kind::kCrit, ad_kind::kHealth}) {
    // A quantity of 50 stands for half as much again, as the expected health shows: 126 * 1.5 =
    // 189.
    std::ranges::find(AdsTable::list, kind, &Ads::Taype)->Quantity = 50;
    UserData::SetData(UserData::GetAds(kind)->Name, "1");
  }
  Weapon& rifle = WeaponTable::list.front();
  rifle.Atk = 13;
  PlayerTable::list.front().BaseHp = 101;
  // Leaves behind a rage, a held trigger and negative health, which the reset has to clear away.
  PlayerCtrl::inAngry = PlayerCtrl::OnFire = true;
  PlayerData::CurrentHp = -40;

  PlayerCtrl::ReSetPlayer();

  // The two shares add up here: 13 * (1 + 0.25 + 0.5) = 22.75, cut to 22. Compounding them, as
  // health does, would give 24.
  EXPECT_EQ(PlayerData::CurrentAtk, 22);
  EXPECT_EQ(PlayerData::MaxHp, 189);  // 101 to 126, and then to 189.
  EXPECT_EQ(PlayerData::CurrentHp, 189);
  // The 0.75 is 0.25 from the talent, its 1.25 less one, and 0.5 from the video.
  EXPECT_FLOAT_EQ(PlayerData::CurrentCrit, 0.75 + rifle.PCritical);
  EXPECT_FLOAT_EQ(PlayerData::CurrentAtkRange, 1.25 * rifle.Range);
  EXPECT_FLOAT_EQ(PlayerData::CurrentMoveSpeed, 1.25 * PlayerTable::list.front().MoveSpeed);
  EXPECT_FALSE(PlayerCtrl::inAngry || PlayerCtrl::OnFire);
}

TEST_F(HeroTest, StatsRoundAsTheyShouldAndStopAtTheirFloors) {
  Start();
  PlayerData::SetAddAtkValue(0.15f);
  EXPECT_EQ(PlayerData::CurrentAtk, 115);
  PlayerData::BaseAmmoCount = 10;
  PlayerData::SetAddAmmo(0.25f);
  // The shares accumulate and halves go to the even number: 10 * 1.25 = 12.5 gives 12, and with
  // 0.1 more 10 * 1.35 = 13.5 gives 14.
  EXPECT_EQ(PlayerData::AllAmmoCount, 12);
  PlayerData::SetAddAmmo(0.1f);
  EXPECT_EQ(PlayerData::AllAmmoCount, 14);

  PlayerData::SetHpAddCritAtk(1);
  const float healthy_crit = PlayerData::CurrentCritAtk;
  // The argument is a change, not a new value: taking three quarters away leaves a quarter, at
  // which the bonus of 1 counts in full.
  PlayerData::SetCurrentHp(-PlayerData::MaxHp * 3 / 4);
  EXPECT_EQ(PlayerData::CurrentCritAtk, healthy_crit + 1);
  PlayerData::SetHpAdd(1);
  // Raising the maximum takes the current health along in proportion, so a quarter stays a
  // quarter.
  EXPECT_EQ(PlayerData::CurrentHp, PlayerData::MaxHp / 4);

  // Changes far beyond what the stats can bear, to drive them down to their lowest values.
  PlayerData::SetAddAtkValue(-3);
  PlayerData::SetAddMoveSpeed(-3);
  PlayerData::SetAddReload(30);
  PlayerData::SetAddSpeedAtk(-1);
  EXPECT_EQ(PlayerData::CurrentAtk, 1);
  EXPECT_EQ(PlayerData::CurrentMoveSpeed, 0.1f);
  EXPECT_EQ(PlayerData::CurrentReload, 0.1f);
  EXPECT_EQ(PlayerData::CurrentSpeedAtk, 0);
  // With a rate of 0, an interval or animation speed found by division could become infinite, and
  // the animator must not be handed that.
  PlayerCtrl::StartFire();
  Run(0.1f);
  EXPECT_TRUE(std::isfinite(Parameter("AtkSpeMul")));
}

TEST_F(HeroTest, AWeaponGrantsOneAbilityALevelAndAnUnownedOneAllSix) {
  Start();
  Equip(kRifle, 3);
  // At level 3 the first three entries of the row's ability list are granted, in the order of the
  // table.
  EXPECT_THAT(Cards::m_WeaponRogueIdList, testing::ElementsAreArray(Row().Ability.data(), 3));
  for (const int id : {weapon_id::kSword, weapon_id::kEvolutionGun}) {
    ChangeTo(id);
    EXPECT_EQ(Cards::m_WeaponRogueIdList, Row().Ability);
  }
  Restart();
  Frame();
  // The restart keeps the weapon last changed to, so Row still means the evolution gun.
  EXPECT_EQ(Cards::m_WeaponRogueIdList, Row().Ability);
}

TEST_F(HeroTest, HeAndHisWeaponShowThroughWhatHidesThemInPaleBlueOverAChangeOfWeaponAndARestart) {
  const Color pale_blue = Color::FromBytes(120, 225, 255, 170);
  // What the battle camera would draw of each of his meshes, one at a time.
  const auto expect_shown_through = [&](std::string_view after) {
    // Collected anew at each call, since a change of weapon replaces meshes.
    const auto parts = Hero().node().FindAllBelow<MeshRenderer>();
    // Without this check the loop below would pass even if he held no weapon at all.
    EXPECT_FALSE(Require(Hero().node().FindInTree("weapon"), "the hand").FindAllBelow<MeshRenderer>().empty()) << after;
    for (MeshRenderer* part : parts) {
      DrawList list;
      list.Reset(Hero().camera());
      part->Draw(list);
      // A failed ASSERT leaves only the lambda, so the later stages are still tried.
      ASSERT_EQ(list.meshes.size(), 1) << after << ": " << part->node().Name();
      EXPECT_EQ(list.meshes[0].through, pale_blue) << after << ": " << part->node().Name();
    }
  };
  Start();
  expect_shown_through("at the start");
  ChangeTo(weapon_id::kSword);
  expect_shown_through("with the sword");
  Restart();
  Frame();
  expect_shown_through("after a restart");
}

TEST_F(HeroTest, HeStartsAtTheLevelsMarkWalksWithTheStickAndSlidesAlongWalls) {
  Start(kRifle, 1);
  const Vec3 start = PlayerCtrl::GetRealPos();
  EXPECT_EQ(start, LevelScene::sceneObj->Child("PlayerPos").Position());
  const float speed = PlayerData::CurrentMoveSpeed;

  HoldStick({1, 1}, 0.2f);
  // Full deflection on both axes has length 1.41, yet he covers only speed * 0.2: the diagonal is
  // no faster than straight ahead.
  EXPECT_NEAR(Distance(start, PlayerCtrl::GetRealPos()), speed * 0.2f, 0.01f);
  // The stick points to 45 degrees; his body stands 30 further round while he walks.
  EXPECT_NEAR(Yaw(), 45 + 30, 0.01f);
  Hero().node().SetPosition(start);
  HoldStick({-0.9f, -0.9f}, 0.2f);
  // At -0.9 on both axes, length 1.27, each axis counts as it is. Shortened to length 1, x would
  // move by only 0.71 of the speed.
  EXPECT_NEAR(PlayerCtrl::GetRealPos().x - start.x, -0.9f * speed * 0.2f, 0.01f);

  Hero().node().SetPosition(start);
  // Wide enough that he does not get round its end within the second. The motion into it is lost,
  // the motion along it stays.
  Wall(start + Vec3(0, 1, 1.5f), {20, 2, 1});
  HoldStick({0.5f, 0.8f}, 1);
  EXPECT_LT(PlayerCtrl::GetRealPos().z - start.z, 1);
  EXPECT_NEAR(PlayerCtrl::GetRealPos().x - start.x, 0.5f * speed, 0.1f);
}

TEST_F(HeroTest, AutoAimTakesTheNearestEnemyInTheClearAndManualFireForgetsIt) {
  Start();
  FireCore::FireMode = FireMode::AutoAim;
  // An empty magazine keeps him from shooting the dummies whose order is being tested.
  PlayerData::CurrentAmmoCount = 0;
  EnemyObj& beyond = Dummy(PlayerData::CurrentAtkRange + 0.1f);
  EXPECT_FALSE(AutoAim::Instance().m_CurTarget);
  EnemyObj& clear = Dummy(5);
  // Stands between him and the dummy 4 to the side, which is nearer than the clear one at 5 and
  // would otherwise be the target.
  Wall(Ahead(0, 2), {1, 4, 1});
  EnemyObj& hidden = Dummy(0, 4);
  Dummy(PlayerData::PlayerLookRange + 0.1f);
  // Turned well away from the target, so that the yaw below can only come from aiming.
  Hero().node().SetRotation(FromYaw(200));
  Run(1);

  // Sorted by distance and limited by the look range alone: the hidden one and the one out of
  // weapon range are listed, the one past the look range is not.
  EXPECT_THAT(PlayerData::EnemyTagetList, testing::ElementsAre(&hidden, &clear, &beyond));
  EXPECT_TRUE(AutoAim::Instance().m_CurTarget == &clear);
  // While aiming his body stands 28 degrees off the aim, not the 30 of walking.
  EXPECT_NEAR(Yaw(), kAim + 28, 0.1f);

  FireCore::FireMode = FireMode::ManualAim;
  HoldStick({0, -1}, 0.4f);
  // The target is still there, but he now faces where the stick points, straight back.
  EXPECT_NEAR(Yaw(), 180 + 30, 0.01f);
}

TEST_F(HeroTest, DamageCanBeDodgedIsCutAtLowHealthAndIsDroppedInAPause) {
  StartMortal();
  const float full = PlayerData::CurrentHp;
  PlayerData::Dodge = 100;
  PlayerCtrl::HurtPlayer(10);
  PlayerData::Dodge = 0;
  LevelSmoething::SetGamePlay(false);
  PlayerCtrl::HurtPlayer(10);
  LevelSmoething::SetGamePlay(true);
  EXPECT_EQ(PlayerData::CurrentHp, full);

  PlayerData::ReduceHurtValue = 0.25f;
  // The cut does not apply to this hit, since he is at full health when it lands.
  PlayerCtrl::HurtPlayer(Trunc(full) - 20);
  EXPECT_EQ(PlayerData::CurrentHp, 20);
  PlayerCtrl::HurtPlayer(10);
  // At 20 health the cut of a quarter applies: 10 becomes 7.5, and 7 are taken.
  EXPECT_EQ(PlayerData::CurrentHp, 13);

  Cards::invincible = true;
  // Invincibility turns healing away as well as harm.
  Hero().AddHP(5);
  EXPECT_EQ(PlayerData::CurrentHp, 13);
  Cards::invincible = false;
  Hero().AddHP(100000);
  EXPECT_EQ(PlayerData::CurrentHp, full);
}

TEST_F(HeroTest, DeathPausesForTheRevivalAfterTwoSecondsAndRevivingStartsARage) {
  StartMortal();
  PlayerCtrl::HurtPlayer(PlayerData::MaxHp);
  ASSERT_TRUE(PlayerCtrl::m_PlayerDie);
  EXPECT_EQ(Parameter("Die"), 1);
  // The two runs stop on either side of the two seconds, at 1.9 and 2.1.
  Run(1.9f);
  EXPECT_TRUE(LevelSmoething::IsGamePlay);
  Run(0.2f);
  EXPECT_FALSE(LevelSmoething::IsGamePlay);

  Hero().Revival();
  LevelSmoething::SetGamePlay(true);
  EXPECT_TRUE(PlayerCtrl::inAngry);
  // Reviving shields him for three seconds: a hit at 2.9 does nothing, one at 3.1 takes its point.
  Run(2.9f);
  PlayerCtrl::HurtPlayer(1);
  EXPECT_EQ(PlayerData::CurrentHp, PlayerData::MaxHp);
  Run(0.2f);
  PlayerCtrl::HurtPlayer(1);
  EXPECT_EQ(PlayerData::CurrentHp, PlayerData::MaxHp - 1);
}

TEST_F(HeroTest, AFullGaugeStartsARageThatRootsHimThenFiresForFreeAndDrains) {
  Start();
  PlayerData::AngryMax = 20;
  PlayerData::CurrentAngry = 19.5f;
  // Takes ten off the gauge at a step, so a gauge of 20 lasts for two steps.
  Cards::m_AngryReduceValue = -10;
  Kill(Dummy(3));
  ASSERT_TRUE(PlayerCtrl::inAngry);
  // The kill would carry the gauge past 20; it stops at the maximum.
  EXPECT_EQ(PlayerData::CurrentAngry, 20);

  const Vec3 start = PlayerCtrl::GetRealPos();
  HoldStick({1, 0}, 1);
  EXPECT_EQ(PlayerCtrl::GetRealPos(), start);
  EXPECT_NEAR(Hero().camera().lens_distortion, 1, 0.01f);
  PlayerCtrl::StartFire();
  // About 2.2 seconds into the rage: he shoots again without using rounds, and the drain has yet
  // to begin. The first ten go within the next tenth, the other ten a second later.
  Run(1.2f);
  EXPECT_FALSE(Out("bullet0_0").empty());
  EXPECT_EQ(PlayerData::CurrentAmmoCount, PlayerData::AllAmmoCount);
  EXPECT_EQ(PlayerData::CurrentAngry, 20);
  EXPECT_EQ(Hero().camera().lens_distortion, 0);
  Run(0.1f);
  EXPECT_EQ(PlayerData::CurrentAngry, 10);
  Run(1.05f);
  EXPECT_FALSE(PlayerCtrl::inAngry);
  Run(0.5f);
  // With the rage over, the trigger still held spends rounds again.
  EXPECT_LT(PlayerData::CurrentAmmoCount, PlayerData::AllAmmoCount);
}

TEST_F(HeroTest, OneGainGivesOneLevelAndKeepsTheRest) {
  Start();
  Config::isUnBlocked = false;
  PlayerData::PlayerExpMax = 25;
  PlayerData::SetAddExp(0.5f);
  PlayerCtrl::AddExp(101);
  EXPECT_EQ(PlayerData::PlayerLevel, 1);
  // The bonus makes 101 * 1.5 = 151.5, cut to 151. One level costs 25 and the other 126 stay on
  // the gauge.
  EXPECT_EQ(PlayerData::PlayerExp, 151 - 25);
  EXPECT_EQ(PlayerData::PlayerExpMax, Trunc(25 * PlayerData::PlayerSet->UpAddExpValue));
}

TEST_F(HeroTest, TheFinalOfferComesWithSixtySecondsLeft) {
  Start(kRifle, 1);
  Config::canShowFinalBattleEffectPanel = true;
  UserData& user = UserData::instance();
  const int length = Trunc(user.m_CurrentLevelData->IniData);
  // Starts two seconds early, so that the clock has to run up to the moment instead of finding it
  // already there.
  user.m_GameTime = length - 62;
  Await("the offer", [] { return !Config::canShowFinalBattleEffectPanel; });
  EXPECT_EQ(user.m_GameTime, length - 60);
}

TEST_F(HeroTest, InTheEndlessModeTheFloorFollowsAndWhatHidesHimTurnsTranslucent) {
  Start();
  Hero().node().SetPosition({-30, 0, 120});
  Run(2);
  // The floor moves in coarse steps, not with him: x -30 goes to 0 and z 120 to 100.
  EXPECT_EQ(Flat(PlayerCtrl::m_NewMap->Position()), Vec3(0, 0, 100));

  // Reaches from the ground to 6 high, 3 behind him, which is on the camera's side.
  Node& tower = Wall(PlayerCtrl::GetRealPos() + Vec3(0, 3, -3), {2, 6, 2});
  const auto& renderer = tower.Add<MeshRenderer>();
  Frame();
  EXPECT_EQ(renderer.SharedMaterial(), Assets::Require<Material>("toumingm"));
  tower.SetPosition(Vec3(0));
  Frame();
  // The renderer had no material of its own, so null is what must come back when the tower no
  // longer hides him.
  EXPECT_EQ(renderer.SharedMaterial(), nullptr);
}

TEST_F(HeroTest, TheCameraShakesOncePerCoolDownAndKnowsWhatItSees) {
  Start();
  const Camera& camera = Hero().camera();
  SomethingTable::list.front().ShakeCold = 1;
  // A call lasts a little over 0.6 seconds. With a cool-down of 1, the second call falls within it
  // and the third, at about 1.2, comes after it.
  const auto shakes = [&] {
    Msger::Broadcast(msg::kSlightExplosion);
    Frame();
    const float edge = camera.viewport.left;
    EXPECT_LE(std::abs(edge), 0.01f);
    Run(0.6f);
    EXPECT_EQ(camera.viewport.left, 0);
    return edge != 0;
  };
  EXPECT_TRUE(shakes());
  EXPECT_FALSE(shakes());
  EXPECT_TRUE(shakes());

  EXPECT_TRUE(CameraTaget::CheckInView(PlayerCtrl::GetRealPos()));
  EXPECT_FALSE(CameraTaget::CheckInView(Ahead(0, 40)));
  // A point behind the camera on its axis still projects to the middle of the picture, so its
  // depth has to be checked too.
  EXPECT_FALSE(CameraTaget::CheckInView(camera.node().Position() - camera.node().Forward()));
}

TEST_F(HeroTest, ASceneCanPlaceACompanionAndMarkOutRectangles) {
  Start();
  Node& drone = Node::Create("drone", LevelScene::sceneObj.Get());
  drone.Add<DroneAI>();
  Run(3.2f);
  // The companion settles 3 above him.
  EXPECT_NEAR(Distance(drone.Position(), PlayerCtrl::GetRealPos() + Vec3(0, 3, 0)), 0, 0.05f);
  EXPECT_EQ(Out("bullet0_0").size(), 1);

  CollideCore::AddCollide(Wall({10, 0, 10}, {2, 4, 100}).Add<CollideObj>());
  // The box is 2 by 4 by 100, but the 4 serves as the depth: 1.9 along z is inside, and 2, the
  // edge itself, is outside. The height of the point does not count.
  EXPECT_TRUE(CollideCore::ColliderCheck({10.9f, 5, 11.9f}));
  EXPECT_FALSE(CollideCore::ColliderCheck({10, 0, 12}));
}

}  // namespace
}  // namespace game

/*
 * Fires the weapons as a player would, by holding and releasing the trigger, and checks volleys,
 * magazines, combos, streams, hammers and lightning. The Weapons fixture turns what is in the air
 * or what an enemy loses into plain lists of numbers, which the cases compare with hand-worked
 * damage on an attack of 100. Where crit and drone bonus are switched on, the crit doubles and the
 * drone adds 10, before or after the doubling depending on the weapon. EveryWeapon runs the whole
 * arsenal through rage, change, restart and quitting, to see that nothing stays behind.
 */
#include "engine/scene/animator.h"
#include "engine/scene/scenes.h"
#include "firing_range.h"
#include "game/framework/pool_manager.h"

namespace game {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

class Weapons : public FiringRange {
 protected:
  // Of the rifle's shots in the air, in whole degrees from the aim.
  static std::vector<int> Headings() {
    std::vector<int> headings;
    for (const Node* shot : Out("bullet0_0")) {
      // The remainder lies between -180 and 180, so a shot 5 degrees to the left reads -5 and not
      // 355.
      headings.push_back(RoundToInt(std::remainder(shot->Euler().y - kAim, 360)));
    }
    return headings;
  }

  // What each of the next hits takes from the enemy.
  std::vector<int> NextHits(const EnemyObj& enemy, int count) {
    std::vector<int> hits;
    while (Count(hits) < count) {
      const int before = DamageTo(enemy);
      Await("a hit", [&] { return DamageTo(enemy) != before; });
      hits.push_back(DamageTo(enemy) - before);
    }
    return hits;
  }

  // Starts a rage without a kill: the gauge is filled first so that there is something to drain,
  // and RefreshAngry makes the hero act on the flag set by hand.
  static void StartRage() {
    PlayerData::SetCurrentAngry(static_cast<float>(PlayerData::AngryMax));
    PlayerCtrl::inAngry = true;
    Hero().RefreshAngry();
  }

  // One hit a swing, each told apart by its damage.
  static Weapon& SimpleCombo() {
    // Rows sit at id - 1. The reference leads into the shared table, so a caller can go on editing
    // the row.
    Weapon& sword = At(WeaponTable::list, weapon_id::kSword - 1);
    sword.AtkSeg = {1, 1, 1, 1};
    // 1.259 gives 125.9, a value that shows whether the fraction is cut or rounded.
    sword.AtkMut = {1, 1.259, 1.5, 2};
    return sword;
  }

  static bool Shows(std::string_view part) { return Gun().gameObject->Child(part).Active(); }
};

TEST_F(Weapons, FansLeanToOneSideWhenEvenAndABurstCostsOneRound) {
  Start();
  WeaponTable::list.front().SplitAngle = 5;
  PlayerData::AtkSplitCount = 1;
  Shoot();
  // One extra shot makes a pair, which cannot be centred: one flies along the aim and the other
  // goes to the positive side.
  EXPECT_THAT(Headings(), UnorderedElementsAre(0, 5));
  // Clears the air, so that the next headings belong to the new volley alone.
  Run(1);

  PlayerData::AtkSplitCount = 2;
  PlayerData::BurstAtkCount = 3;
  Shoot(0.05f);
  EXPECT_THAT(Headings(), UnorderedElementsAre(-5, 0, 5));
  Run(0.1f);
  // The burst's three volleys of three leave a tenth of a second apart: 3, then 6, then 9 shots.
  EXPECT_EQ(Headings().size(), 6);
  Run(0.1f);
  EXPECT_EQ(Headings().size(), 9);
  // One round for the shot before and one for the whole burst.
  EXPECT_EQ(PlayerData::CurrentAmmoCount, PlayerData::AllAmmoCount - 2);
}

TEST_F(Weapons, TheLastBulletsRingLeavesTheVolleysOwnAngleAlone) {
  Start();
  Cards::Pick(*std::ranges::find(RougueLikeTable::list, std::vector{71}, &RougueLike::Taype));
  // Makes the next round the last one, at which the card adds its ring.
  PlayerData::CurrentAmmoCount = 1;
  Shoot();
  // The 0 is the shot itself; the ring's six are 60 degrees apart, starting at 30.
  EXPECT_THAT(Headings(), UnorderedElementsAre(0, 30, 90, 150, -150, -90, -30));
}

TEST_F(Weapons, AHeldTriggerEmptiesTheMagazineAtTheRateAndWaitsOutTheReload) {
  Start();
  PlayerData::SetAddSpeedAtk(1);
  PlayerData::CurrentAmmoCount = 5;
  PlayerCtrl::StartFire();
  const float start = Clock::Now();
  Await("the last round", [] { return PlayerData::CurrentAmmoCount == 0; });
  const float emptied = Clock::Now();
  // A bonus of 1 doubles the rate and so halves the interval. Averaging over five rounds allows a
  // frame of slack for each.
  EXPECT_NEAR((emptied - start) / 5, Row().FSpeed / 2, kFrame);
  Await("the reload", [] { return PlayerData::CurrentAmmoCount == PlayerData::AllAmmoCount; });
  EXPECT_NEAR(Clock::Now() - emptied, Row().Change, 1.5f * kFrame);
}

TEST_F(Weapons, ARestartNeitherLosesAReloadNorAddsTheCurseTwice) {
  Start(weapon_id::kCurseLaser);
  PlayerData::CurrentAmmoCount = 1;
  Shoot();
  // Falls into the reload that the last round has just begun.
  Restart();
  Frame();
  EXPECT_TRUE(Gun().CanFire());
  // Granted again on the restart, it would stand at 60.
  EXPECT_EQ(Cards::weaponCursePr, 30);
}

TEST_F(Weapons, SomeGunsChooseTheirShotByTheMagazine) {
  Start();
  const auto kinds = [&](int id) {
    Equip(id);
    // A magazine of six makes the choice easy to follow: the flow gun changes on the last round,
    // the star shotgun after half of them and once more on the last.
    PlayerData::AllAmmoCount = PlayerData::CurrentAmmoCount = 6;
    std::vector<int> fired;
    for (int i = 0; i < 6; ++i) {
      Shoot();
      fired.push_back(Gun().bulletIndex);
    }
    return fired;
  };
  EXPECT_THAT(kinds(weapon_id::kFlowGun), ElementsAre(0, 0, 0, 0, 0, 1));
  EXPECT_THAT(kinds(weapon_id::kStarShotgun), ElementsAre(0, 0, 0, 1, 1, 2));

  const std::vector<int> odd = kinds(weapon_id::kOddGun);
  // This gun keeps to one choice for the whole magazine.
  EXPECT_THAT(odd, Each(odd.front()));
  for (const bool weak : {true, false, true}) {
    Cards::weakBulletAddPr = weak ? -2 : 1;
    // One round empties the magazine, and the wait covers the reload after which the next choice
    // is made. At -2 that has to be a row of strength below 5, at 1 one of 5 or more.
    PlayerData::CurrentAmmoCount = 1;
    Shoot(PlayerData::CurrentReload + 0.1f);
    EXPECT_EQ(BulletConfigTable::Get(At(Row().BulletType, Gun().bulletIndex)).StrengthLevel < 5, weak);
  }
}

TEST_F(Weapons, AStreamReachesItsRangeAfterSoManyFramesAndHurtsItsWholeCone) {
  Start();
  for (const auto& [id, steps] : {std::pair{weapon_id::kFlamethrower, 60}, {weapon_id::kMusicGun, 12}}) {
    SCOPED_TRACE(id);
    Equip(id);
    AddCritAndDroneBonus();
    PlayerData::CurrentAtkRange = 6;
    EnemyObj& far = Dummy(5.99f);
    // About 51 degrees off the aim, outside the cone though well within range.
    EnemyObj& aside = Dummy(2, 2.5f);
    // The test fires the volleys itself.
    Gun().freeWait = 100;
    PlayerCtrl::StartFire();
    // For 60 steps this runs 58 frames; the first Shoot then makes the 59th, at which the stream
    // still falls short, and the second the 60th, at which it arrives.
    for (int step = 1; step < steps - 1; ++step) Frame();
    Shoot();
    EXPECT_EQ(DamageTo(far), 0);
    Shoot();
    // (100 + 10) * 2: the drone's share is doubled along with the attack.
    EXPECT_EQ(DamageTo(far), 220);
    EXPECT_EQ(DamageTo(aside), 0);
  }
}

TEST_F(Weapons, AStreamsVolleyAfterTheReleaseHitsButStartsNothing) {
  Start();
  struct Case {
    int id;
    const char* effect;
    int loop;
  };
  for (const Case& stream : {Case{weapon_id::kFlamethrower, "bullet3", SoundEnum::voice_firegun_2},
                             Case{weapon_id::kMusicGun, "bfx", SoundEnum::voice_soundgun_loop}}) {
    SCOPED_TRACE(stream.id);
    Equip(stream.id);
    EnemyObj& enemy = Dummy(2);
    PlayerCtrl::StartFire();
    Await("the looping sound", [&] { return SoundCore::IsPlaying(stream.loop); });
    NextHits(enemy, 1);
    // One frame more after the hit, for the effect to show.
    Frame();
    EXPECT_TRUE(Shows(stream.effect));

    PlayerCtrl::EndFire();
    // The volley under way at the release still does its damage. It must not switch the effect or
    // the sound on again, since no release would follow to end them.
    EXPECT_THAT(NextHits(enemy, 1), ElementsAre(kAttack));
    EXPECT_FALSE(Shows(stream.effect));
    EXPECT_FALSE(SoundCore::IsPlaying(stream.loop) || SoundCore::IsPlaying(SoundEnum::voice_firegun_1));
  }
}

TEST_F(Weapons, TheSwordsComboHasThreeSwingsAndStartsOverAfterItsWindow) {
  Start(weapon_id::kSword);
  const Weapon& sword = SimpleCombo();
  AddCritAndDroneBonus();
  EnemyObj& enemy = Dummy(2);
  EnemyObj& behind = Dummy(-2);
  PlayerCtrl::StartFire();
  // Here the drone's 10 comes after the doubling: 2 * 125.9 + 10 = 261.8, cut to 261. The fourth
  // hit is the first swing again, not the fourth factor of 2.
  EXPECT_THAT(NextHits(enemy, 4), ElementsAre(210, 261, 310, 210));
  PlayerCtrl::EndFire();
  // Longer than the time in which the next swing would still continue the combo; continued, it
  // would do 261.
  Run(static_cast<float>(sword.AtkMaxTimde.at(1)) + 0.1f);
  PlayerCtrl::StartFire();
  EXPECT_THAT(NextHits(enemy, 1), ElementsAre(210));
  EXPECT_EQ(DamageTo(behind), 0);
}

TEST_F(Weapons, ASwingSpreadsItsHitsOverASecondAndAHalf) {
  Start(weapon_id::kSword);
  SimpleCombo().AtkSeg = {3, 3, 3, 6};
  EnemyObj& enemy = Dummy(2);
  Shoot(0.45f);
  // Hits of the one swing come about half a second apart, so the stops at 0.45, 0.95 and 2.95
  // seconds see one, two and three. Each does the full 100.
  EXPECT_EQ(DamageTo(enemy), 100);
  Run(0.5f);
  EXPECT_EQ(DamageTo(enemy), 200);
  Run(2);
  EXPECT_EQ(DamageTo(enemy), 300);
}

TEST_F(Weapons, TheSwordsDashEndsWithItsTimeOrWithTheWeapon) {
  Start(weapon_id::kSword);
  SimpleCombo();
  Cards::canSwordAtk4 = true;
  StartRage();
  // Waits out the opening of the rage, in which he stands rooted and cannot strike.
  Run(1.5f);
  EnemyObj& enemy = Dummy(2);
  PlayerCtrl::StartFire();
  // No crit and no drone here, so the factors show directly, with 125.9 cut to 125.
  EXPECT_THAT(NextHits(enemy, 3), ElementsAre(100, 125, 150));
  // The fourth swing is due, and outlasts the rage.
  PlayerCtrl::inAngry = false;
  EXPECT_THAT(NextHits(enemy, 1), ElementsAre(200));
  // During the dash he cannot be hurt and does not obey the stick.
  EXPECT_TRUE(Hero().m_SwordInvincible && !Hero().m_IsMove);
  EXPECT_THAT(NextHits(enemy, 1), ElementsAre(100));

  PlayerCtrl::inAngry = true;
  Await("the next dash", [] { return Hero().m_SwordInvincible; });
  // Takes the sword away in mid-dash. Both flags must be undone, or he would stay invincible and
  // rooted with the rifle.
  ChangeTo(kRifle);
  EXPECT_TRUE(!Hero().m_SwordInvincible && Hero().m_IsMove && Hero().node().Child("anim/Object12").Active());

  ChangeTo(weapon_id::kSword);
  Cards::canSwordAtk4 = true;
  // Enough for the rage to last until the dash comes round again.
  PlayerData::CurrentAngry = 1000;
  Await("a third dash", [] { return Hero().m_SwordInvincible; });
  // Also in mid-dash: the new round must not begin with him unable to move.
  Restart();
  EXPECT_TRUE(Hero().m_IsMove);
}

TEST_F(Weapons, TheBatUsesTheSwordsComboWithoutTheDroneAndSpinsInRage) {
  Start(weapon_id::kBaseballBat);
  EXPECT_TRUE(PlayerData::IsInfiniteAmmo);
  const Animator& body = Hero().node().Child("anim").Get<Animator>();
  EXPECT_EQ(body.LayerWeight("Melee"), 1);
  EXPECT_EQ(body.LayerWeight("Gun"), 0);
  SimpleCombo();
  AddCritAndDroneBonus();
  Cards::repelAddPer = 0;
  EnemyObj& enemy = Dummy(2);
  PlayerCtrl::StartFire();
  // The sword's numbers less the drone's 10: 200, 251 from 251.8, and 300.
  EXPECT_THAT(NextHits(enemy, 3), ElementsAre(200, 251, 300));
  PlayerCtrl::EndFire();
  // The push is a motion over time: right after the hit the enemy has hardly moved, and 0.3
  // seconds later it is past what 200 damage times Repel gives.
  EXPECT_LT(enemy.GetLookLen(), 2.2f);
  Run(0.3f);
  EXPECT_GT(enemy.GetLookLen(), 2 + 200 * Row().Repel);

  Cards::canEnterRotateMode = true;
  StartRage();
  Run(1.5f);
  const Vec3 facing = Hero().node().Forward();
  Frame();
  // One frame turns him by 24 degrees, and while he spins the bat cannot be swung in the ordinary
  // way.
  EXPECT_NEAR(AngleBetween(facing, Hero().node().Forward()), 24, 0.1f);
  EXPECT_FALSE(Gun().CanFire());
}

TEST_F(Weapons, TheHammerIsThrownInThreeFramesPaysByTheStrikeAndComesBackWithAStorm) {
  Start(weapon_id::kChainHammer);
  AddCritAndDroneBonus();
  PlayerData::CurrentAmmoCount = 3;
  EnemyObj& enemy = Dummy(4);
  PlayerCtrl::StartFire();
  // The hammer leaves the hand on the third frame: two frames show nothing yet, the next one shows
  // it.
  Run(2 * kFrame);
  EXPECT_THAT(Out("shot_hammer"), IsEmpty());
  Frame();
  EXPECT_EQ(Out("shot_hammer").size(), 1);

  EXPECT_THAT(NextHits(enemy, 3), Each(220));
  // Three strikes of a single throw have used three rounds, so the strike costs a round and not
  // the throw.
  EXPECT_EQ(PlayerData::CurrentAmmoCount, 0);
  Run(0.3f);
  EXPECT_THAT(Out("shot_hammer"), IsEmpty());
  EXPECT_EQ(Out("fx_hammer_storm").size(), 1);
  // The trigger is still held, so he throws again by himself once the magazine is full.
  Await("the next throw", [] { return !Out("shot_hammer").empty(); });
}

TEST_F(Weapons, IdleHammersShareTheCircleEvenlyAsCardsChangeTheirNumber) {
  Start(weapon_id::kChainHammer);
  Shoot();
  PlayerData::AtkSplitCount = 1;
  PlayerData::BurstAtkCount = 2;
  Run(3);
  // One extra shot makes two, and two bursts of them make four; with a burst of 1, below, two
  // remain.
  ASSERT_EQ(Out("shot_hammer").size(), 4);
  Vec3 sum{0};
  for (const Node* hammer : Out("shot_hammer")) {
    const Vec3 offset = Flat(hammer->Position() - PlayerCtrl::GetRealPos());
    EXPECT_NEAR(Length(offset), 3, 0.01f);
    sum += offset;
  }
  // Offsets spread evenly round the circle cancel out, while hammers bunched on one side would
  // leave a remainder.
  EXPECT_LT(Length(sum), 0.01f);
  PlayerData::BurstAtkCount = 1;
  Frame();
  EXPECT_EQ(Out("shot_hammer").size(), 2);
}

// The lobby waits longer before the battle in one than in the other, so that the level loads half a second apart on
// the program's clock: a hammer that turned on that clock would be a quarter turn out at least once.
class IdleHammer : public Weapons, public testing::WithParamInterface<float> {};

TEST_P(IdleHammer, TurnsOnceASecondFromTheMomentTheLevelWasLoaded) {
  EnterLobby();
  Run(GetParam());
  Start(weapon_id::kChainHammer);
  Shoot();
  Run(1);
  ASSERT_EQ(Out("shot_hammer").size(), 1);
  // Two samples about a quarter turn apart: a hammer turning the wrong way could match one of them
  // by chance, but not both.
  for (int quarter = 0; quarter < 2; ++quarter) {
    Run(0.25f);
    // A frame that holds one fixed step, in which the hammer moves.
    Frame(Clock::kFixedStep);
    const auto turned = static_cast<float>(std::fmod(Scenes::SinceLoaded(), 1) * 360);
    // At angle 0 the hammer is 3 from him towards negative z.
    const Vec3 place = Flat(Hero().m_Pos->Position()) + FromYaw(turned) * Vec3(0, 0, -3);
    EXPECT_LT(Distance(Flat(Out("shot_hammer").front()->Position()), place), 0.01f) << turned;
  }
}

INSTANTIATE_TEST_SUITE_P(Weapons, IdleHammer, testing::Values(0.0f, 0.5f));

TEST_F(Weapons, LightningHoldsTheThreeNearestInItsConeAndRampsUp) {
  Start(weapon_id::kLightningGun);
  AddCritAndDroneBonus();
  Cards::weaponAddLightningChainAtk = 1;
  // Nearer than the others but behind him, so it must not take up one of the three beams.
  EnemyObj& behind = Dummy(-1.5f);
  EnemyObj& first = Dummy(2);
  Dummy(3);
  Dummy(4);
  EnemyObj& fourth = Dummy(5);
  PlayerCtrl::StartFire();
  // Each hit on the same enemy adds a tenth of the attack up to the card's full 1: 2 * 100 + 10 =
  // 210, then 20 more each time, until 2 * 200 + 10 = 410 stays.
  EXPECT_THAT(NextHits(first, 12), ElementsAre(210, 230, 250, 270, 290, 310, 330, 350, 370, 390, 410, 410));
  EXPECT_EQ(DamageTo(behind) + DamageTo(fourth), 0);

  Kill(first);
  Run(2 * kFrame);
  // The beam of the dead enemy is gone at once; the other two hold on.
  EXPECT_EQ(Out("shot_lightning").size(), 2);
  // The freed beam takes the fourth enemy and ramps up from the beginning.
  EXPECT_THAT(NextHits(fourth, 1), ElementsAre(210));
  PlayerCtrl::EndFire();
  EXPECT_THAT(Out("shot_lightning"), IsEmpty());
}

TEST_F(Weapons, LightningChainsAndARageInMidVolleyLeavesNoBeam) {
  Start(weapon_id::kLightningGun);
  Cards::weaponRangeLightningChainPr = 100;
  Cards::weaponRangeLightningChainAtk = 0.25f;
  EnemyObj& first = Dummy(2);
  // Some 76 degrees off the aim, so only a chain from a struck enemy can reach it, for a quarter
  // of 100.
  EnemyObj& bystander = Dummy(0.5f, 2);
  Dummy(6);
  PlayerCtrl::StartFire();
  EXPECT_THAT(NextHits(bystander, 1), ElementsAre(25));
  EXPECT_EQ(Out("fx_lightningchain").size(), 1);

  // The next hit on the first enemy kills it, and that kill fills the gauge. The rage thus starts
  // while the volley is still being dealt out, and no beam may be left or added after that.
  first.life = 1;
  PlayerData::CurrentAngry = static_cast<float>(PlayerData::AngryMax) - 0.5f;
  Await("the rage", [] { return PlayerCtrl::inAngry; });
  EXPECT_THAT(Out("shot_lightning"), IsEmpty());
}

TEST_F(Weapons, TheEvolutionGunPassesItsThresholdsAsFarAsItsLevelAllows) {
  Start();
  for (const int id : WeaponTable::Get(weapon_id::kEvolutionGun).Ability) {
    // Fixes the numbers of the gun's six cards, so that the kill counts below do not depend on the
    // table's own.
    RougueLike& card = At(RougueLikeTable::list, id - 1);
    card.RogueStack = 3;
    card.RogueStackTime = 5;
    card.Quantity = {20};
  }
  // The kills at which it changes its shot.
  const auto stages = [&](int level) {
    Equip(weapon_id::kEvolutionGun, level);
    std::vector<int> reached;
    // No step in the loop head: Kill itself moves the count on.
    for (PlayerCtrl::killenemy = 0; PlayerCtrl::killenemy < 65;) {
      Kill(Dummy(3));
      // The list's length is the stage already noted, so a stage is recorded once, at the kill
      // that brought it.
      if (Gun().bulletIndex > Count(reached)) reached.push_back(PlayerCtrl::killenemy);
    }
    return reached;
  };
  EXPECT_THAT(stages(2), IsEmpty());
  EXPECT_THAT(stages(4), ElementsAre(31));
  EXPECT_THAT(stages(6), ElementsAre(25, 49));
}

// Each weapon with all of its abilities, in a real level.
class EveryWeapon : public Weapons, public testing::WithParamInterface<int> {
 protected:
  void Fight(int kills) {
    FireCore::FireMode = FireMode::AutoAim;
    // Enemies walk here, unlike a row of still targets, so aiming and hits have to cope with
    // movement.
    Config::canEnemyMove = true;
    const int goal = PlayerCtrl::killenemy + kills;
    // Also does the refilling: whenever Await asks, the field is brought back to four enemies, so
    // there is something to shoot at.
    const auto done = [&] {
      while (EnemyManager::enemieslist.size() < 4) Dummy(Random::Float(3, 6), Random::Float(-3, 3), 500);
      // Insists on the trigger being held at the end, so that the change or restart that follows
      // interrupts a weapon in use.
      return PlayerCtrl::killenemy >= goal && PlayerCtrl::OnFire;
    };
    Await("the kills", done, 40);
  }

  void ExpectNothingLeft() {
    ClearField();
    for (const int loop : {SoundEnum::voice_firegun_2, SoundEnum::voice_soundgun_loop}) {
      EXPECT_FALSE(SoundCore::IsPlaying(loop));
    }
    // Goes by the tested weapon and not by the one in hand, which may have been changed by now.
    for (const int id : WeaponTable::Get(GetParam()).BulletType) {
      EXPECT_THAT(Out(BulletConfigTable::Get(id).BulletName), IsEmpty());
    }
  }
};

TEST_P(EveryWeapon, KillsInAndOutOfRageAndLeavesNothingBehind) {
  Start(kRifle, 1);
  Equip(GetParam(), 6);
  Fight(4);
  StartRage();
  // Past the rooted opening of the rage, so that the next kills are made with the rage's own
  // attacks.
  Run(1.3f);
  Fight(6);

  // Weapon 2 changes to the rifle, as a change to itself would not put anything away.
  ChangeTo(GetParam() == 2 ? kRifle : 2);
  ExpectNothingLeft();
  Run(4);

  Equip(GetParam(), 6);
  Fight(2);
  Restart();
  ExpectNothingLeft();
  // After a restart there must be no update still registered and no pooled object still taken.
  EXPECT_EQ(FrameBase::RegisteredCount(), 0);
  EXPECT_EQ(ObjPool::TakenCount(), 0);

  DeclineOpeningOffers();
  // The restart has built the stats anew, so the test's attack is put back and the current value
  // worked out from it.
  PlayerData::BaseAtk = kAttack;
  PlayerData::SetCurrentAtk();
  Fight(1);
  // Leaves the battle in mid-fight: play stops and the updates end before the level and its pool
  // are taken down, and two further seconds give late timers a chance to show themselves.
  LevelSmoething::SetGamePlay(false);
  FrameBase::ReSetUpdate();
  LevelScene::QuitGame();
  PoolManager::BattleSceneDestroy();
  Run(2);
  ExpectNothingLeft();
  EXPECT_EQ(ObjPool::TakenCount(), 0);
}

// The end of the range is exclusive, so ids 1 to 23 run, with the id as the name of the case.
INSTANTIATE_TEST_SUITE_P(Id, EveryWeapon, testing::Range(1, 24), testing::PrintToStringParamName());

}  // namespace
}  // namespace game

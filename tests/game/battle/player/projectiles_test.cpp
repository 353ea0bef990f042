/*
 * Fires each kind of shot from one rifle whose table row is rewritten, and checks whom it hurts,
 * how much and when. Load puts a kind into the row and equips the rifle again, Shoot fires, and
 * the waiting helpers run the game until a hit lands or no node with the shot's name is left.
 * Damage builds on an attack of 100 and a factor of 1.5, so 150 means that the factor applied and
 * 100 that it did not. Shots come from a pool, so several cases also check that a reset or a pause
 * leaves nothing wrong for the next flight.
 */
#include "engine/physics/physics.h"
#include "firing_range.h"
#include "game/battle/player/hit_procs.h"
#include "game/battle/player/projectiles/common_bullet.h"
#include "game/battle/roguelike/effects/effect_buff.h"
#include "game/framework/pool_manager.h"

namespace game {
namespace {

using testing::IsEmpty;

// BulletConfig rows.
enum Kind {
  // The values are the ids in the table: Load hands them to BulletConfigTable::Get, and the acid
  // test takes id - 1 as the position in the list.
  kPlain = 1,
  kEdgeLaser = 3,
  kGrenade = 5,
  kBall = 7,
  kFirePellet = 9,
  kWave = 14,
  kSunPellet = 15,
  kMoonBeam = 16,
  kBlackHole = 17,
  kRiftBeam = 19,
  kCurseBeam = 20,
  kRailShell = 22,
  kAcidShell = 23,
  kStar = 24,
  kMiniStar = 25,
  kIceShard = 26,
};

class Projectiles : public FiringRange {
 protected:
  // Level 1 and not the endless mode, in which obstacles do not stop shots.
  void SetUp() override { Start(kRifle, 1); }

  // Makes the rifle fire that kind, for one and a half times the attack, as far as 8.
  void Load(Kind kind) {
    Weapon& rifle = WeaponTable::list.front();
    // The second entry and its factor of 0.5 are for the small stars into which a star splits.
    rifle.BulletType = {kind, kMiniStar};
    rifle.AtkMut = {1.5, 0.5};
    rifle.Range = 8;
    // Comes after the edits, so that the stats it takes from the row are the new ones.
    Equip(kRifle);
    shot_ = BulletConfigTable::Get(kind).BulletName;
  }

  void ShootAndWait() {
    Shoot();
    Await("the shot's end", [this] { return Out(shot_).empty(); });
  }

  // Until the enemy's first wound, and how deep it is.
  int FirstHit(const EnemyObj& enemy) {
    // Returns the total at that moment: if two hits land before the check, they count as one.
    Await("a hit", [&] { return DamageTo(enemy) > 0; });
    return DamageTo(enemy);
  }

  // Across the line of fire, with the stick last held toward it.
  static void Wall(float distance) {
    Node& wall = Node::Create("wall", LevelScene::sceneObj.Get());
    wall.SetTag(std::string(ObjTag::Collide));
    wall.SetPosition(Ahead(distance));
    wall.Add<SolidBox>().SetShape(Vec3(0), {6, 4, 0.5f});
    PlayerCtrl::playdir = kAxisZ;
  }

  // Time runs on while play stands still, so a fuse or timer that ignores the pause shows up as
  // too early.
  void PauseFor(float seconds) {
    LevelSmoething::SetGamePlay(false);
    Run(seconds);
    LevelSmoething::SetGamePlay(true);
  }

  std::string shot_;
};

TEST_F(Projectiles, EachKindTakesItsOwnShareOfTheFactorAndTheDronesBonus) {
  // The crit doubles and the drone adds a tenth of the attack. (150 + 10) * 2 = 320 takes both
  // factor and bonus, (100 + 10) * 2 = 220 only the bonus, and 100 * 2 = 200 neither.
  const std::pair<Kind, int> first_hits[] = {
      {kPlain, 320},     {kFirePellet, 320}, {kSunPellet, 320}, {kMoonBeam, 320},  {kRiftBeam, 320},
      {kCurseBeam, 320}, {kWave, 320},       {kBlackHole, 320}, {kEdgeLaser, 220}, {kGrenade, 220},
      {kIceShard, 220},  {kBall, 200},       {kRailShell, 200}, {kAcidShell, 200}, {kStar, 200}};
  for (const auto& [kind, damage] : first_hits) {
    Load(kind);
    AddCritAndDroneBonus();
    // Slightly to the side, because the edge laser can miss an enemy that stands right on its
    // middle line.
    EnemyObj& enemy = Dummy(3, 0.2f);
    Shoot();
    EXPECT_EQ(FirstHit(enemy), damage) << kind;
  }
}

TEST_F(Projectiles, HalvesRoundToEvenAndAShotPiercesEachEnemyOnce) {
  Load(kPlain);
  PlayerData::AtkPenetrateCount = 2;
  EnemyObj& point_blank = Dummy(1);
  EnemyObj& second = Dummy(3);
  EnemyObj& third = Dummy(6);
  PlayerData::CurrentAtk = 7;
  Shoot();
  // 7 * 1.5 = 10.5 goes down to 10, and 9 * 1.5 = 13.5 below goes up to 14.
  EXPECT_EQ(DamageTo(point_blank), 10);
  // Changed while the shot is in the air: damage is worked out at the hit, so only the second
  // enemy feels it.
  PlayerData::CurrentAtk = 9;
  Run(1);
  EXPECT_EQ(DamageTo(point_blank), 10);
  EXPECT_EQ(DamageTo(second), 14);
  // The count of 2 is used up by the first two enemies.
  EXPECT_EQ(DamageTo(third), 0);
}

TEST_F(Projectiles, AnObstacleStopsAShotExceptInTheEndlessMode) {
  Load(kPlain);
  Wall(3);
  EnemyObj& enemy = Dummy(6);
  ShootAndWait();
  EXPECT_EQ(DamageTo(enemy), 0);
  EXPECT_EQ(Out("wallfx0").size(), 1);

  // The endless mode has a floor that follows him, so a node for it is in place before the mode is
  // switched by hand.
  PlayerCtrl::m_NewMap = Node::Create("map");
  Config::curGameDiffiLevel = mode::kEndless;
  ShootAndWait();
  EXPECT_EQ(DamageTo(enemy), 150);
}

TEST_F(Projectiles, BeamsReachTheirOwnLengthsAndTheEdgeLaserMissesAThinEnemyOnItsMiddle) {
  for (const auto& [kind, damage] : {std::pair{kRiftBeam, 0}, {kCurseBeam, 150}}) {
    Load(kind);
    EnemyObj& near = Dummy(3, 0.7f);
    EnemyObj& beside = Dummy(3, 0.8f);
    // Far beyond the rifle's range of 8: the beams go by their own lengths, and only the curse
    // beam reaches this far.
    EnemyObj& far = Dummy(14.3f);
    ShootAndWait();
    EXPECT_EQ(DamageTo(near), 150);
    EXPECT_EQ(DamageTo(beside), 0);
    EXPECT_EQ(DamageTo(far), damage);
  }

  Load(kEdgeLaser);
  EnemyObj& thin = Dummy(3);
  EnemyObj& stout = Dummy(5);
  EnemyObj& behind = Dummy(-3, 0.5f);
  // The laser hurts along two lines beside its middle: at dead centre a radius of 0.4 falls short
  // of them and 0.6 reaches them. The dummy behind stands 0.5 to the side, to show that the lines
  // do not run backwards.
  thin.radius = 0.4f;
  stout.radius = 0.6f;
  ShootAndWait();
  EXPECT_EQ(DamageTo(thin) + DamageTo(behind), 0);
  EXPECT_EQ(DamageTo(stout), 100);
}

TEST_F(Projectiles, FirePelletsIgniteThenWeakenThenShatter) {
  Load(kFirePellet);
  // With certain chances, each shot moves the enemy on by exactly one stage.
  Cards::shotgunIgnitePr = Cards::shotgunFragilePr = Cards::shotgunInstantKillPrForFragile = 100;
  Cards::poisoningMul = 1;
  EnemyObj& enemy = Dummy(3);
  ShootAndWait();
  EXPECT_TRUE(enemy.m_PoisonT && !enemy.CheckEffectBuffExist(buff_id::kFragile));
  // The 2 is one plus the poisoningMul of 1 set above.
  EXPECT_FLOAT_EQ(Cards::m_PoisoningAtk, 2 * RougueLikeTable::Get(card_id::kIgnite).Quantity.at(0) / 100);
  ShootAndWait();
  EXPECT_TRUE(enemy.CheckEffectBuffExist(buff_id::kFragile));
  ShootAndWait();
  EXPECT_TRUE(enemy.die);
}

TEST_F(Projectiles, AnIgniteChanceOf99NeverFailsWhereTiesSucceed) {
  EnemyObj& enemy = Dummy(3);
  Cards::shotgunIgnitePr = 99;
  const auto misses = [&](OnTie tie) {
    int count = 0;
    for (int i = 0; i < 2000; ++i) {
      AddIgniteBuff(enemy, tie);
      // Puts the fire out again after each try, so that the next one starts from an enemy that
      // does not burn.
      if (!std::exchange(enemy.m_PoisonT, false)) ++count;
    }
    return count;
  };
  EXPECT_EQ(misses(OnTie::kSucceed), 0);
  // With one miss in a hundred, the odds that 2000 tries show none are about two in a billion.
  EXPECT_GT(misses(OnTie::kFail), 0);
}

TEST_F(Projectiles, IceShardsFrostThenFreezeThenShatter) {
  Load(kIceShard);
  Cards::weaponFrostPr = Cards::weaponFrostFreezePr = Cards::weaponFreezeInstantDiePr = 100;
  Cards::weaponFrostAddAtk = 0.5f;
  EnemyObj& enemy = Dummy(3);
  ShootAndWait();
  EXPECT_FALSE(enemy.CheckEffectBuffExist(buff_id::kFreeze));
  ShootAndWait();
  // The first shot does a plain 100 and leaves frost; the second finds it and gains the added
  // half, 150.
  EXPECT_EQ(DamageTo(enemy), 100 + 150);
  ShootAndWait();
  EXPECT_TRUE(enemy.die);
}

TEST_F(Projectiles, APortalWaitsOutAPauseAndKillsOnlyTheLifeThatItOpenedFor) {
  Load(kRiftBeam);
  Cards::weaponNegBuffInstantDiePr = 100;
  EnemyObj& doomed = Dummy(3);
  EnemyObj& reborn = Dummy(5);
  // The portal opens only for an enemy under an ill effect, and ten seconds outlast the test.
  doomed.Diz(10);
  reborn.Diz(10);
  Shoot(0.1f);
  ASSERT_TRUE(doomed.isInPortal && reborn.isInPortal);
  EXPECT_EQ(DamageTo(doomed), 0);
  // The same object begins a new life while its portal is still open. The portal must not take
  // this one.
  Reborn(reborn, 5);
  // The portal has to finish its work even when the weapon that opened it is gone.
  ChangeTo(2);

  Run(0.9f);
  PauseFor(2);
  // Some 1.3 seconds of play have passed, but 3.3 on the clock. The kill is due before 1.6 of
  // play.
  Run(0.3f);
  EXPECT_FALSE(doomed.die);
  Run(0.3f);
  EXPECT_TRUE(doomed.die);
  EXPECT_EQ(DamageTo(reborn), 0);
}

TEST_F(Projectiles, TheBallHurtsAgainAndAgainThenFadesUnlessAResetEndsIt) {
  Load(kBall);
  // Gives the ball 0.31 seconds of flight, after which it shrinks away.
  PlayerData::CurrentAtkRange = static_cast<float>(BulletConfigTable::Get(kBall).Speed) * 0.31f;
  EnemyObj& enemy = Dummy(2);
  Shoot(0.9f);
  EXPECT_EQ(DamageTo(enemy), 500);  // At launch, and at 0.02, 0.08, 0.16 and 0.24 s.
  ASSERT_EQ(Out(shot_).size(), 1);
  EXPECT_LT(Out(shot_).front()->LocalScale().x, 0.5f);

  FrameBase::ReSetUpdate();
  EXPECT_THAT(Out(shot_), IsEmpty());
  PlayerData::CurrentAtkRange = 15;
  Shoot(0.8f);
  ASSERT_EQ(Out(shot_).size(), 1);
  // The ball that the reset cut short was half faded. The next one must be full size again.
  EXPECT_EQ(Out(shot_).front()->LocalScale().x, 1);
}

TEST_F(Projectiles, AGrenadeBurstsAtAWallAndHurtsWithinItsRadius) {
  Load(kGrenade);
  Wall(4);
  const auto radius = static_cast<float>(WeaponTable::Get(weapon_id::kGrenade).Angel);
  EnemyObj& caught = Dummy(3.5f, radius - 0.5f);
  // The wall's near face is at 3.75, so the burst happens about level with the two dummies, and
  // the radius decides between them.
  EnemyObj& spared = Dummy(3.5f, radius + 0.1f);
  ShootAndWait();
  EXPECT_EQ(DamageTo(caught), 100);
  EXPECT_EQ(DamageTo(spared), 0);
}

TEST_F(Projectiles, ARailShellsFuseWaitsOutAPause) {
  Load(kRailShell);
  Cards::reduceRailGunShellWaitTime = 0.4f;
  Cards::addRailGunShellAtkRange = 0.2f;
  Dummy(1);
  EnemyObj& caught = Dummy(6.7f);
  EnemyObj& spared = Dummy(6.9f);
  Shoot(0.3f);
  PauseFor(1);
  // Only 0.55 seconds of play, though 1.55 on the clock: a fuse that burned through the pause
  // would have gone off by now.
  Run(0.25f);
  EXPECT_EQ(DamageTo(caught), 0);
  Run(0.1f);
  EXPECT_EQ(DamageTo(caught), 100);
  EXPECT_EQ(DamageTo(spared), 0);
}

TEST_F(Projectiles, AFuseDoesNotSurviveIntoTheShotsNextFlight) {
  for (const Kind kind : {kRailShell, kBlackHole}) {
    Load(kind);
    Cards::canBlackHoleExplode = true;
    // The flight ends almost at once and lights the fuse, which the reset then interrupts.
    PlayerData::CurrentAtkRange = 0.1f;
    Shoot(0.1f);
    FrameBase::ReSetUpdate();

    EnemyObj& bystander = Dummy(1, 3);
    // Now the shot cannot reach its end in the time given, so a burst could only come from the
    // earlier fuse.
    PlayerData::CurrentAtkRange = 1000;
    Shoot(1.5f);
    EXPECT_EQ(Out(shot_).size(), 1) << kind;
    EXPECT_EQ(DamageTo(bystander), 0) << kind;
  }
}

TEST_F(Projectiles, AnAcidPoolTicksUntilItDriesAndMaySlow) {
  // Before Load, so that the shell is fired with the shorter interval.
  At(BulletConfigTable::list, kAcidShell - 1).AtkSpan = 0.2;
  Load(kAcidShell);
  Cards::acidAddRange = Cards::acidAddAtk = 0.5f;
  Cards::canAcidSlowDown = true;
  Dummy(1);
  EnemyObj& caught = Dummy(5.2f);
  EnemyObj& spared = Dummy(5.4f);
  Shoot(2.5f);
  // Ten ticks of 100 * 1.5 at intervals of 0.2 take about two seconds; a pool that did not dry up
  // would have ticked more often by 2.5.
  EXPECT_EQ(DamageTo(caught), 10 * 150);
  EXPECT_TRUE(caught.CheckEffectBuffExist(buff_id::kSlow));
  EXPECT_EQ(DamageTo(spared), 0);
}

TEST_F(Projectiles, ABlackHoleDragsItsCatchAndBurstsOnceWithItsCard) {
  Load(kBlackHole);
  Cards::canBlackHoleExplode = true;
  Cards::weaponBlackHoleAddAtkPer = 0.5f;
  EnemyObj& dragged = Dummy(2);
  EnemyObj& at_the_end = Dummy(8.8f, 3.5f);
  Shoot(0.5f);
  EXPECT_TRUE(dragged.isInBlackHole);
  Await("the burst", [this] { return Out(shot_).empty(); });
  // Pulled from 2 to near the end of the range of 8.
  EXPECT_GT(dragged.GetLookLen(), 7.5f);
  EXPECT_FALSE(dragged.isInBlackHole);
  // One burst at 100 * (1.5 + 0.5). Standing 3.5 to the side, this enemy is out of the hole's own
  // way.
  EXPECT_EQ(DamageTo(at_the_end), 200);
}

TEST_F(Projectiles, AWaveStunsEachEnemyOnceAndHealsForWholeGroupsOfKills) {
  Load(kWave);
  Config::isGod = false;
  Cards::flowKillNum = 3;
  Cards::flowRecoverHpPercent = 0.125f;
  // Leaves him exactly 1 health, so that the healing can be read off.
  PlayerData::SetCurrentHp(1 - PlayerData::MaxHp);
  for (int i = 0; i < 7; ++i) Dummy(2 + static_cast<float>(i) / 2, 1, 1);
  EnemyObj& survivor = Dummy(6, -1);
  ShootAndWait();
  EXPECT_EQ(DamageTo(survivor), 150);
  EXPECT_TRUE(survivor.isDiz);
  // Seven kills make two whole groups of three and the seventh counts for nothing: 2 * 0.125 is a
  // quarter of the maximum.
  EXPECT_EQ(PlayerData::CurrentHp, 1 + PlayerData::MaxHp / 4);
}

TEST_F(Projectiles, AStarSplitsInTenThatSpareItsVictimAndExplodeInRage) {
  Load(kStar);
  Cards::miniStarExplodeAtkMul = 1;
  EnemyObj& struck = Dummy(2);
  EnemyObj& neighbour = Dummy(3.9f);
  ShootAndWait();
  EXPECT_EQ(Out("shot_mini_star").size(), 10);
  Run(0.5f);
  // Only the star's own hit: the small ones that start at its victim pass it by.
  EXPECT_EQ(DamageTo(struck), 100);
  // A small star does 50, and one or two of the ten may come this way.
  EXPECT_THAT(DamageTo(neighbour), testing::AnyOf(50, 100));
  EXPECT_THAT(Out("fx_star_burst"), IsEmpty());

  // More than the rage can drain during the test.
  PlayerData::CurrentAngry = 1000;
  PlayerCtrl::inAngry = true;
  Shoot(0.6f);
  EXPECT_EQ(Out("fx_star_burst").size(), 10);

  // Those that a reset ends do not explode.
  Run(1.2f);
  ShootAndWait();
  // Without small stars in the air, the check after the reset would prove nothing.
  ASSERT_TRUE(PlayerCtrl::inAngry && !Out("shot_mini_star").empty());
  FrameBase::ReSetUpdate();
  EXPECT_THAT(Out("fx_star_burst"), IsEmpty());
}

TEST_F(Projectiles, TheDronesShotHurtsOneEnemyAndPassesOverHeads) {
  EnemyObj& first = Dummy(2);
  EnemyObj& second = Dummy(3);
  // At height 1 the shot passes over, at 0.9 it hits. The total of 7 shows that just one of the
  // two did.
  for (const float height : {1.0f, 0.9f}) {
    auto& shot = *PoolManager::GetObj<CommonBullet>(BaseObjType::roguePrefab, 4);
    shot.node().SetPosition(Ahead(1) + kAxisY * height);
    shot.node().SetRotation(FromYaw(kAim));
    shot.SetRange(40, 30);
    shot.SetAtk(7);
    Run(1.4f);
    EXPECT_TRUE(shot.exit);
  }
  EXPECT_EQ(DamageTo(first), 7);
  EXPECT_EQ(DamageTo(second), 0);
}

}  // namespace
}  // namespace game

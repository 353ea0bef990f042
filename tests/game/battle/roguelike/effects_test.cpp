/*
 * Plays enemy skills and buffs out in a running battle and checks what they do to the hero, to the
 * enemies nearby and to the enemy that carries them. The first two tests need no battle: they
 * parse configuration cells and probe the range shapes directly. The others put enemies at chosen
 * offsets, let time pass with Frame or Run, then read life, speed or the buff list. Enemy movement
 * is turned off for them once the battle has started, so the distances that decide who is hit
 * still hold when a skill fires.
 */
#include "engine/scene/particle_system.h"
#include "engine/scene/template.h"
#include "game/battle/enemies/horde.h"
#include "game/battle/roguelike/effects/effect_buff.h"
#include "game/battle/roguelike/effects/effect_cfg_util.h"
#include "game/battle/roguelike/effects/effect_fx.h"
#include "game/battle/roguelike/effects/shape_checker.h"
#include "game/battle/roguelike/effects/world_rule.h"
#include "game/data/tables/effect_tables.h"
#include "game/framework/game_enter.h"
#include "game/framework/pool_manager.h"

namespace game {
namespace {

using testing::ElementsAre;

constexpr int kBloater = 11;
constexpr int kBomber = 18;
constexpr int kMender = 19;
constexpr int kHerald = 20;
constexpr int kTyrant = 21;
constexpr int kEnraged = 1;
constexpr int kFrenzied = 3;
constexpr int kSpent = 6;

class EnemySkills : public Horde {
 protected:
  void SetUp() override {
    Start();
    Config::canEnemyMove = false;
  }

  static void Give(EnemyObj& enemy, int buff) { enemy.AddEffectBuff(EffectBuffCfgTable::Get(buff)); }
  // Life is written straight into the fields, so the wound itself deals no hit. A maximum well
  // above the life leaves room for heals to show in full.
  static EnemyObj& Wounded(int id, const Vec3& offset, float life, float most) {
    EnemyObj& enemy = Put(id, offset);
    enemy.life = life;
    enemy.maxlife = most;
    return enemy;
  }
  // Counts from full HP and is not reset between the passes of a loop, so losses add up over a
  // test.
  static float LifeLost() { return static_cast<float>(PlayerData::MaxHp) - PlayerData::CurrentHp; }
};

TEST(SkillCells, EndAtNone) {
  // None ends the list instead of being skipped, so the 7 behind it is dropped.
  EXPECT_THAT(EffectCfgUtil::ConvertStrArrayToInt("3;None;7"), ElementsAre(3));
  // The first two numbers become x and z, y stays 0 and a third number is ignored. With a single
  // number the result is the zero vector, not an x of 1.5.
  EXPECT_EQ(EffectCfgUtil::GetSelectorOffset("1.5;-2;9"), Vec3(1.5f, 0, -2));
  EXPECT_EQ(EffectCfgUtil::GetSelectorOffset("1.5"), Vec3(0));
  EXPECT_THAT(EffectCfgUtil::GetParticleOffsets("0|1.5|0;0|0|2"), ElementsAre(Vec3(0, 1.5f, 0), Vec3(0, 0, 2)));
  // Three coordinates are required here; a short cell throws rather than being filled up with
  // zeros.
  EXPECT_THROW(EffectCfgUtil::GetParticleOffset("1|2"), Fault);
}

TEST(SkillShapes, HoldTheirEdgesAndIgnoreHeight) {
  CircleChecker circle;
  RectangleChecker rectangle;
  TriangleChecker triangle;
  FanshapedChecker fan;
  circle.SetSelectorData({3});
  rectangle.SetSelectorData({4, 2});
  triangle.SetSelectorData({4, 2});
  fan.SetSelectorData({5, 90});
  // The rectangle {4, 2} reaches 4 ahead and 1 to each side, edges included, but leaves out its
  // own origin. The triangle is widest at the origin and narrows to a point 4 ahead: at z = 2 its
  // half-width is 0.5, so x = 1 is out. The 90 degree fan allows 45 to each side: (2, 3) lies
  // about 34 degrees off the axis, (3, 2) about 56.
  const std::vector<std::tuple<BaseShapeChecker*, Vec3, bool>> cases = {
      {&circle, {3, 5, 0}, true},     {&circle, {3.01f, 0, 0}, false},
      {&rectangle, {1, 0, 4}, true},  {&rectangle, {1.01f, 0, 2}, false},
      {&rectangle, {0, 0, 0}, false}, {&triangle, {0.9f, 0, 0.1f}, true},
      {&triangle, {1, 0, 2}, false},  {&fan, {2, 0, 3}, true},
      {&fan, {3, 0, 2}, false},       {&fan, {0, 0, 0}, false}};
  const Engine engine;
  Node& target = Node::Create("target");
  for (const auto& [shape, point, inside] : cases) {
    target.SetPosition(point);
    shape->SetTarget(&target);
    EXPECT_EQ(shape->ShapeRangeCheck(), inside) << point.x << ", " << point.z;
  }
}

TEST_F(EnemySkills, ABombersWarningCanBeDodgedAndItDiesEitherWay) {
  // The dodging pass has to come first: the 16 HP lost in the other pass stay lost and would break
  // its checks for zero.
  for (const bool dodge : {true, false}) {
    // Take can be tested after the enemy is gone, which a plain reference does not allow.
    const Take<EnemyObj> bomber = Put(kBomber, {0, 0, 1.8f});
    Run(0.8f);
    if (dodge) MoveHero({0, 0, -1});
    EXPECT_EQ(LifeLost(), 0);
    Run(0.4f);
    EXPECT_FALSE(bomber);
    EXPECT_EQ(LifeLost(), dodge ? 0 : 16);
  }
}

TEST_F(EnemySkills, TheTyrantSplitsTheGroundAheadOnceACoolDownAndWaitsOutAPause) {
  Put(kTyrant, {0, 0, -5});
  Put(kTyrant, {0, 0, 5});  // Facing away.
  // Before the first check 0.5 + 0.4 = 0.9 s of play have passed. If the 5 s of pause counted too,
  // the blow would already have landed.
  Run(0.5f);
  LevelSmoething::SetGamePlay(false);
  Run(5);
  LevelSmoething::SetGamePlay(true);
  Run(0.4f);
  EXPECT_EQ(LifeLost(), 0);
  Run(7);
  // A single blow of 22, so the tyrant facing away adds nothing. The second blow falls between 7.9
  // and 8.3 s of play.
  EXPECT_EQ(LifeLost(), 22);
  Run(0.4f);
  EXPECT_EQ(LifeLost(), 44);
}

TEST_F(EnemySkills, AHeraldOutlastsItsLifeToEnrageThoseAroundIt) {
  const Take<EnemyObj> herald = Put(kHerald, {0, 0, 8});
  EnemyObj& near = Put(kShambler, {3, 0, 8});
  EnemyObj& far = Put(kShambler, {7, 0, 8});
  const float speed = near.m_MoveSpeed;
  Frame();
  // The hit is far beyond its life, yet the herald has to be there still right afterwards: its
  // removal waits until the skill has gone off, within the next 0.3 s.
  Hit(*herald, 9999);
  EXPECT_TRUE(herald);
  Run(0.3f);
  EXPECT_FALSE(herald);
  EXPECT_FLOAT_EQ(near.m_MoveSpeed, speed * 1.35f);
  EXPECT_FALSE(far.CheckEffectBuffExist(kEnraged));
}

TEST_F(EnemySkills, AChannelledSkillHealsAtEveryInterval) {
  const EnemyObj& bloater = Wounded(kBloater, {0, 0, 8}, 10, 100);
  Run(2.2f);
  // Four heals of 5 fit into 2.2 s, which makes 30, far enough below the maximum of 100 that no
  // heal is cut short.
  EXPECT_EQ(bloater.life, 10 + 4 * 5);
}

TEST_F(EnemySkills, HealingGroundStaysWithTheMostWoundedAndOutlivesItsCaster) {
  const EnemyObj& patient = Wounded(kShambler, {-8, 0, 0}, 1, 500);
  EnemyObj& mender = Put(kMender, {0, 0, 8});
  Run(0.7f);
  // The mender dies once the ground has been laid. The patient still gets four heals of 8, from 1
  // to 33, and the ground then takes itself off the shared list.
  Hit(mender, 9999);
  Run(4.2f);
  EXPECT_EQ(patient.life, 1 + 4 * 8);
  EXPECT_TRUE(WorldRule::ruleDeployers.empty());
}

TEST_F(EnemySkills, HealingGroundFallsBackToTheCasterWhenItsPatientHasDied) {
  EnemyObj& patient = Wounded(kShambler, {-8, 0, 0}, 1, 500);
  const EnemyObj& mender = Wounded(kMender, {0, 0, 8}, 100, 500);
  Run(0.3f);
  // The patient dies after the mender has begun but before the ground appears. The mender is
  // wounded as well, so the first heal of 8 shows on it: 100 becomes 108.
  Hit(patient, 9999);
  Run(0.5f);
  EXPECT_EQ(mender.life, 108);
}

TEST_F(EnemySkills, EachWeaponBuffAppliesEndsAndReverts) {
  EnemyObj& enemy = Wounded(kShambler, {0, 0, 8}, 5000, 5000);
  const auto state = [&] {
    // Rotation speeds of zero or below count as the same reading, so that just a positive one
    // shows as a change.
    return std::vector<float>{enemy.m_MoveSpeed, enemy.atkspeed, enemy.fragileAddAtk,
                              std::max(enemy.beDevilRotateSpe, 0.0f), enemy.inFreeze ? 1.0f : 0.0f};
  };
  const std::vector<float> plain = state();
  for (const int buff : {buff_id::kFrost, buff_id::kFragile, buff_id::kSlow, buff_id::kBedevil, buff_id::kFreeze}) {
    Give(enemy, buff);
    const std::vector<float> buffed = state();
    // A second copy while the first is running must not add its effect again, or the state would
    // drift from the buffed reading.
    Give(enemy, buff);
    EXPECT_NE(buffed, plain) << buff;
    EXPECT_EQ(state(), buffed) << buff;
    Run(static_cast<float>(EffectBuffCfgTable::Get(buff).ModifierDur) + 0.1f);
    EXPECT_FALSE(enemy.CheckEffectBuffExist(buff));
    EXPECT_THAT(state(), testing::Pointwise(testing::FloatEq(), plain)) << buff;
  }
  Give(enemy, buff_id::kCurse);
  Run(0.9f);
  EXPECT_EQ(enemy.life, 5000);
  Run(4);
  // Each tick is rounded by itself before the four are added up. With an attack of 101, say, 40.4
  // becomes 40 and the loss is 160, not 162.
  EXPECT_EQ(enemy.life, 5000 - 4 * RoundToInt(0.4f * static_cast<float>(PlayerData::CurrentAtk)));
}

TEST_F(EnemySkills, ASecondCopyRestartsOnlyBuffsThatSaySoAndExpiryChains) {
  EnemyObj& enemy = Put(kShambler, {0, 0, 8});
  for (int time = 0; time < 2; ++time) {
    Give(enemy, kEnraged);
    Give(enemy, kFrenzied);
    Run(3);
  }
  // By now 6 s have passed since the first copies and 3 s since the second ones. kEnraged is still
  // running on its restarted time, while kFrenzied has ended and put kSpent in its place.
  EXPECT_TRUE(enemy.CheckEffectBuffExist(kEnraged));
  EXPECT_FALSE(enemy.CheckEffectBuffExist(kFrenzied));
  EXPECT_TRUE(enemy.CheckEffectBuffExist(kSpent));
}

TEST_F(EnemySkills, ABuffThatKillsItsOwnerEndsOnceAndStaysOutOfTheNextLife) {
  // A negative span and one as long as the buff itself are tried; with the latter, tick and expiry
  // fall due together.
  for (const double span : {-1.0, 0.1}) {
    const EffectBuffCfg deadly{.Id = 99,
                               .buffType = 1,
                               .PropertyModifier = "4;8",
                               .ModifierValue = "3;0",
                               .ModifierSpan = span,
                               .ModifierDur = 0.1,
                               .EffectBuffFx = -1,
                               .chainBuff = -1};
    EnemyObj& enemy = Put(kShambler, {0, 0, 8});
    // AtkRange has to come back to this value exactly. A change undone twice, or left in place at
    // death, would show here.
    const double range = enemy.AtkRange;
    enemy.AddEffectBuff(deadly);
    Run(0.2f);
    EXPECT_TRUE(enemy.die);
    EXPECT_FALSE(enemy.CheckEffectBuffExist(deadly.Id));
    EXPECT_DOUBLE_EQ(enemy.AtkRange, range);
  }
}

using EffectVisuals = EnemySkills;

TEST_F(EffectVisuals, AGroundSplitStopsItsParticlesWhenItEndsAndStartsThemAfreshAtAPlaceEveryTime) {
  constexpr int kGroundSplit = 7;
  const auto plays = [](const BaseEffectFx& fx) {
    return std::ranges::any_of(fx.node().FindAllBelow<ParticleSystem>(), &ParticleSystem::Playing);
  };
  // One outside any pool, where no parking stops its particles, and the one in its pool, which comes back each time.
  AniEffectFx loose;
  loose.Init(BaseObjType::enemyEffectFx, kGroundSplit,
             Assets::Require<Template>(BaseObjType::enemyEffectFxs[kGroundSplit])->Spawn(GameEnter::gamebase.Get()));
  const BaseEffectFx* first = nullptr;
  for (int play = 1; play <= 2; ++play) {
    loose.Idle();
    auto* pooled = PoolManager::GetObj<BaseEffectFx>(BaseObjType::enemyEffectFx, kGroundSplit);
    // Insisting on the same object both times makes sure that the second round tests reuse, not a
    // fresh copy.
    if (!first) first = pooled;
    ASSERT_EQ(pooled, first);
    for (BaseEffectFx* fx : {static_cast<BaseEffectFx*>(&loose), pooled}) fx->Play(0.2f, Hero() + Vec3(0, 0, 5));
    Frame();
    EXPECT_TRUE(plays(loose)) << "play " << play;
    EXPECT_TRUE(plays(*pooled)) << "play " << play;
    Run(0.15f);
    EXPECT_TRUE(loose.exit && pooled->exit) << "play " << play;
    EXPECT_FALSE(plays(loose)) << "play " << play;
  }
}

}  // namespace
}  // namespace game

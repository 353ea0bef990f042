/*
 * Plays the renegade boss through his six phases in level 10: shields, life, attacks, pauses and
 * resets. Summon() places him in reach of the hero, BeatInto() wears him down to a phase, and
 * AwaitOpening() waits until his shield is off. Attacks are recognised by the template names of
 * the nodes they put in play. Since boss_ points to a pooled enemy, it is set again for each
 * fight.
 */
#include "game/battle/enemies/player_boss.h"

#include "game/battle/enemies/enemy_death_data.h"
#include "game/battle/enemies/horde.h"
#include "game/battle/enemies/wave_bosses.h"
#include "game/battle/roguelike/chest_core.h"
#include "game/data/profile/user_data.h"
#include "game/data/tables/boss_table.h"
#include "game/data/tables/weapon_tables.h"
#include "game/framework/frame_base.h"
#include "game/framework/game_enter.h"
#include "game/framework/pool_manager.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::IsEmpty;

class Renegade : public Horde {
 protected:
  static const BOSSAI& Table() { return BOSSAITable::Get(1); }

  void Summon() {
    EnemyManager::CreateEnemyBoss(1, kRenegade);
    boss_ = dynamic_cast<PlayerBossControl*>(EnemyManager::enemieslist.back());
    boss_->MoveTo(Hero() + Vec3(0, 0, Table().range1 * 0.45));
  }

  void AwaitOpening() {
    Await(
        "an opening", [this] { return !boss_->m_Invincible && boss_->life > 0; }, 20);
  }

  // Ends as the transformation into that phase begins.
  void BeatInto(int phase) {
    // Hits on a shielded boss do nothing, so this keeps striking with a fortieth of his maximum
    // life until the phase changes.
    const auto beaten = [&] {
      Hit(*boss_, Trunc(boss_->maxlife / 40));
      return boss_->Phase() == phase;
    };
    Await("the phase", beaten, 60);
  }

  // What is in play under the battle root and the boss, by the name of its template.
  static std::vector<Node*> InPlay(std::string_view name_start) {
    std::vector<Node*> nodes = GameEnter::gamebase->Tree();
    // Matching by the start of the name lets a short one gather a whole family of effects.
    std::erase_if(nodes, [&](Node* node) { return !node->ActiveInScene() || !node->Name().starts_with(name_start); });
    return nodes;
  }

  void AwaitShown(std::string_view name) {
    Await(name, [&] { return !InPlay(name).empty(); });
  }

  // From the boss's own facing, left to right.
  std::vector<float> Yaws(std::string_view name) const {
    std::vector<float> yaws;
    for (const Node* node : InPlay(name))
      yaws.push_back(std::remainder(node->Euler().y - boss_->node().Euler().y, 360));
    std::ranges::sort(yaws);
    return yaws;
  }

  // Gives the whole drop seen at one check, so hits that land together are added up.
  float NextDamage() {
    const float before = PlayerData::CurrentHp;
    Await(
        "a hit", [&] { return PlayerData::CurrentHp < before; }, 20);
    return before - PlayerData::CurrentHp;
  }

  PlayerBossControl* boss_ = nullptr;
};

TEST_F(Renegade, ItsBarFillsAndItsPhasesEndJustPastTheirShareOfIt) {
  Start(10);
  Summon();
  // He is in the enemy list but not among the bosses of the waves.
  EXPECT_THAT(BossEnemyCore::bosslist, IsEmpty());
  Run(1);
  // While the bar fills, the shield stops even an instant kill.
  EXPECT_FALSE(Hit(*boss_, kInstantKillDamage));
  AwaitOpening();
  EXPECT_EQ(boss_->life, Table().Hp1 + Table().Hp2 + Table().Hp3 + Table().Hp4);
  EXPECT_EQ(UserData::instance().PlayerBossHpValue, 1);

  boss_->Diz(5);
  EXPECT_FALSE(boss_->isDiz);
  // Taking exactly the first share leaves him in phase 1; the next point of damage starts phase 2.
  Hit(*boss_, Table().Hp1);
  Frame();
  EXPECT_EQ(boss_->Phase(), 1);
  Hit(*boss_, 1);
  Frame();
  EXPECT_EQ(boss_->Phase(), 2);

  // The refill ends before the transformation at 60 frames a second; neither lifts the other's shield.
  BeatInto(5);
  Run(1.9f);
  EXPECT_EQ(boss_->life, 2 * Table().hp5);
  EXPECT_TRUE(boss_->m_Invincible);
  AwaitOpening();
  // Half of the refilled bar is gone, which again is the exact border and not yet past it.
  Hit(*boss_, Table().hp5);
  Frame();
  EXPECT_EQ(boss_->Phase(), 5);

  BeatInto(6);
  AwaitOpening();
  EXPECT_TRUE(Hit(*boss_, kInstantKillDamage));
  Frame();
  EXPECT_THAT(EnemyManager::enemieslist, IsEmpty());
  EXPECT_EQ(UserData::instance().PlayerBossHpValue, 0);
  EXPECT_EQ(EnemyDeathData::GetEnemyDieTimes("enemy_22_1"), 1);
  EXPECT_EQ(Count(ChestCore::Instance().m_BossChest), 1);
}

TEST_F(Renegade, EachPhaseBringsItsOwnAttack) {
  Start(10);
  Summon();
  AwaitShown("PlayerBossAtk1");
  EXPECT_EQ(NextDamage(), Table().Atk1);

  BeatInto(2);
  AwaitShown("PlayerBossAtk2");
  AwaitShown("enemyBossBullets1");
  const auto about = [](double yaw) { return FloatNear(static_cast<float>(yaw), 0.1f); };
  // Seven shots lie evenly about -2.5 degrees, at offsets of 0, 3, 9 and 15 to either side.
  EXPECT_THAT(Yaws("enemyBossBullets1"),
              ElementsAre(about(-17.5), about(-11.5), about(-5.5), about(-2.5), about(0.5), about(6.5), about(12.5)));

  BeatInto(3);
  AwaitShown("enemyBossBullets2");
  const double spacing = Table().laserangel;
  EXPECT_EQ(NextDamage(), Table().Atk3);
  Run(1);
  // The beams stand at offsets of -2, 0 and 1 spacings from the same -2.5 degrees.
  EXPECT_THAT(Yaws("enemyBossBullets2"), ElementsAre(about(-2 * spacing - 2.5), about(-2.5), about(spacing - 2.5)));
  EXPECT_TRUE(boss_->m_Invincible);
  AwaitOpening();
  EXPECT_THAT(InPlay("enemyBossBullets2"), IsEmpty());

  BeatInto(4);
  AwaitShown("enemyBossBullets_skill4_1");
  EXPECT_EQ(NextDamage(), Table().Atk4);
  AwaitShown("enemyBossBullets_skill4_2");

  BeatInto(6);
  Run(1.9f);
  AwaitShown("PlayerBossAtk6");
  const int before = hits_on_hero_;
  // The shield is up for as long as the strike lasts, so the hits between its rise and its fall
  // are the strike's.
  Await("the strike", [this] { return boss_->m_Invincible; });
  AwaitOpening();
  EXPECT_GE(hits_on_hero_ - before, WeaponTable::Get(6).AtkSeg.at(3));
}

TEST_F(Renegade, TheBarrageWaitsOutAPauseAndFiresEveryShot) {
  Start(10);
  Summon();
  boss_->MoveTo(Hero() + Vec3(0, 0, 40));
  AwaitShown("PlayerBossAtk1");
  MoveHero({0, 0, 3});
  // Stops in the middle of the attack, before the first shot. The 12 seconds of pause must not
  // bring any out.
  Run(1.05f);
  LevelSmoething::SetGamePlay(false);
  Run(12);
  EXPECT_THAT(InPlay("enemyBossBullets0"), IsEmpty());
  // So far away that the shots are still in flight when they are counted.
  MoveHero({0, 0, -60});
  LevelSmoething::SetGamePlay(true);
  Run(static_cast<float>(Table().firetime1) + 0.1f);
  EXPECT_EQ(Count(InPlay("enemyBossBullets0")), Table().firequantity);
}

TEST_F(Renegade, AResetInAnyAttackLeavesNothingAndTheNextFightStartsAfresh) {
  Start(10);
  const std::vector<std::pair<int, std::string_view>> moments = {
      {1, "PlayerBossAtk1"},    {2, "skill3"}, {2, "PlayerBossAtk2"}, {3, "enemyBossBullets2"},
      {4, "enemyBossBullets6"}, {5, "skill3"}, {6, "blades"}};
  // Some nodes with this name are in play before any fight, so the resets are measured against
  // their number.
  const size_t skill_effects = InPlay("skill3").size();
  for (const auto& [phase, sight] : moments) {
    SCOPED_TRACE(sight);
    Summon();
    EXPECT_EQ(boss_->Phase(), 1);
    EXPECT_FALSE(boss_->hasBulletFx || boss_->isInPortal);
    BeatInto(phase);
    AwaitShown(sight);
    Run(0.2f);
    // Set by hand to show that the next summoning clears them, whatever the attack had left.
    boss_->hasBulletFx = boss_->isInPortal = true;

    FrameBase::ReSetUpdate();
    // Counted after the reset: nothing begun before it may hit the hero in the next 3 seconds.
    const int hits = hits_on_hero_;
    Frame();
    EXPECT_THAT(InPlay("PlayerBoss"), IsEmpty());
    EXPECT_THAT(InPlay("enemyBossBullets"), IsEmpty());
    EXPECT_EQ(InPlay("skill3").size(), skill_effects);
    EXPECT_EQ(UserData::instance().PlayerBossHpValue, 0);
    Run(3);
    EXPECT_EQ(hits_on_hero_, hits);
    EXPECT_EQ(ObjPool::TakenCount(), 0);
    // Keeps the level's clock from adding up over the fights.
    UserData::instance().m_GameTime = 0;
  }
}

}  // namespace
}  // namespace game

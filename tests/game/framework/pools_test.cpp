/*
 * Drives one object pool, the update lists and whole battles a frame at a time, and checks what is
 * parked, taken or run after each step. The pool tests share a fixture whose engine lives as long
 * as its pool. The battle tests start a level first, since the pools and registrations they look
 * at come with the battle.
 */
#include "engine/core/json.h"
#include "engine/platform/engine.h"
#include "engine/scene/template.h"
#include "game/battle/player/projectiles/bullet.h"
#include "game/battle/roguelike/level_state.h"
#include "game/framework/frame_base.h"
#include "game/framework/pool_manager.h"
#include "game/online/my_server_data.h"
#include "support/game_test.h"

namespace game {
namespace {

class Pools : public testing::Test {
 protected:
  // The beacons' pool makes plain objects.
  void MakePool(int ahead) {
    pool_.Init(BaseObjType::roguePrefab, 1, 0, std::make_shared<Template>(Json::Object({{"name", "thing"}})), ahead);
  }
  static void Frame() { Engine::Step(0.1f); }

  Engine engine_;
  ObjPool pool_;
};

TEST_F(Pools, ManyObjectsAreMadeFiveAFrameUntilThePoolIsDestroyed) {
  // Five objects exist at once and each frame adds five: 5, 10, 15. The pool is destroyed with two
  // of the 17 still to make, and the frame after that must not bring them.
  MakePool(17);
  EXPECT_EQ(pool_.ParkedCount(), 5);
  Frame();
  EXPECT_EQ(pool_.ParkedCount(), 10);
  Frame();
  pool_.Destroy();
  Frame();
  EXPECT_EQ(pool_.ParkedCount(), 0);
  EXPECT_EQ(pool_.GetObj(), nullptr);
  // A destroyed pool can be set up again, and ten objects are all there before a frame passes,
  // unlike the 17 above.
  MakePool(10);
  EXPECT_EQ(pool_.ParkedCount(), 10);
}

TEST_F(Pools, AnObjectReturnsOnceAndTheOldestIsTakenFirst) {
  MakePool(1);
  BaseObj* first = pool_.GetObj();
  BaseObj* second = pool_.GetObj();
  EXPECT_TRUE(first->node().Active());
  second->Exit();
  // The repeated exit must change nothing: if it parked the object twice, the count below would be
  // 3. Since second went back before first, it is also the one handed out next.
  second->Exit();
  first->Exit();
  EXPECT_EQ(pool_.ParkedCount(), 2);
  EXPECT_FALSE(first->node().Active());
  EXPECT_EQ(first->node().Position(), ObjPool::posout);
  EXPECT_EQ(pool_.GetObj(), second);

  first->node().DestroyNow();
  EXPECT_TRUE(pool_.GetObj()->gameObject) << "one whose node has gone is replaced";
}

TEST_F(Pools, WhatBelongsToATakeDoesNotReachTheNext) {
  MakePool(1);
  BaseObj* obj = pool_.GetObj();
  const Take<BaseObj> first_life = obj;
  // Bound to the first take, which ends at the exit below. Two frames of 0.1 s pass the 0.15 s
  // delay, so this would fire if it outlived its take.
  Tweens::After(obj->take(), 0.15f, [] { ADD_FAILURE(); });
  obj->Exit();
  ASSERT_EQ(pool_.GetObj(), obj);
  bool ran = false;
  Tweens::After(obj->take(), 0.15f, [&] { ran = true; });
  Frame();
  Frame();
  EXPECT_TRUE(ran);
  EXPECT_FALSE(first_life);
  EXPECT_TRUE(Take<BaseObj>(obj));
}

TEST_F(Pools, AnObjectThatOutlivesItsPoolGoesAtItsExit) {
  MakePool(1);
  const Ref<BaseObj> obj = pool_.GetObj();
  const Ref<Node> node = obj->gameObject;
  pool_.Destroy();
  // The same pool is in use again when the object comes back, yet it must not be parked there,
  // because it was taken before the destruction.
  MakePool(0);
  Frame();
  ASSERT_TRUE(node);
  obj->Exit();
  Frame();
  EXPECT_EQ(pool_.ParkedCount(), 0);
  EXPECT_EQ(ObjPool::TakenCount(), 0);
  EXPECT_FALSE(obj);
  EXPECT_FALSE(node);
}

struct Actor : BaseObj {
  void Update() override { act(); }
  Action act;
};

TEST(UpdateLists, ObjectsMayComeGoAndFailDuringAWalk) {
  ExpectError("b broke");
  UpdateList list;
  std::string order;
  std::array<Actor, 5> actors;
  for (int i = 0; i < 5; ++i) actors.at(i).act = [&order, i] { order += static_cast<char>('a' + i); };
  // The walk runs from the last entry to the first. Actor 3 writes d and removes itself and 2,
  // actor 1 adds 4 and fails, and actor 0 still writes a. Actor 4 waits for the next walk, which
  // gives "ea".
  actors[1].act = [&] {
    list.Add(actors[4]);
    Fail("b broke");
  };
  actors[3].act = [&] {
    order += 'd';
    list.Remove(&actors[3]);
    list.Remove(&actors[2]);
  };
  for (int i = 0; i < 4; ++i) list.Add(actors.at(i));
  list.Update();
  EXPECT_EQ(order, "da");
  list.Remove(&actors[1]);
  list.Update();
  EXPECT_EQ(order, "daea");
}

using BattleFrame = GameTest;

TEST_F(BattleFrame, ObjectsRunOnlyWhileTheBattlePlaysAndTheHubIsLinked) {
  StartLevel(1);
  int frames = 0;
  int steps = 0;
  Actor by_frame;
  Actor by_step;
  by_frame.act = [&] { ++frames; };
  by_step.act = [&] { ++steps; };
  FrameBase::AddUpdate(by_frame);
  FrameBase::AddfixeUpdate(by_step);
  // Of the three seconds only this one counts, since the link is down in the second and play is
  // stopped in the third.
  Run(1);
  MyServerData::IsWebSocketLink = false;
  Run(1);
  MyServerData::IsWebSocketLink = true;
  LevelSmoething::SetGamePlay(false);
  Run(1);
  EXPECT_EQ(frames, 60);
  EXPECT_NEAR(steps, 50, 1);
}

TEST_F(BattleFrame, TheEndOfABattleLeavesNoPoolAndTheNextHasThemAgain) {
  StartLevel(1);
  Run(5);
  EXPECT_NE(PoolManager::GetObj<Bullet>(BaseObjType::bullet, 0), nullptr);
  EXPECT_EQ(PoolManager::GetObj(BaseObjType::enemyBossBullet, 5), nullptr);
  EXPECT_EQ(PoolManager::GetObj(BaseObjType::kCount), nullptr);

  LevelSmoething::SetGamePlay(false);
  FrameBase::ReSetUpdate();
  PoolManager::BattleSceneDestroy();
  EXPECT_EQ(FrameBase::RegisteredCount(), 0);
  for (int kind = 0; kind < BaseObjType::kCount; ++kind) EXPECT_EQ(PoolManager::GetObj(kind), nullptr) << kind;
  PoolManager::BattleSceneInit();
  EXPECT_NE(PoolManager::GetObj(BaseObjType::bullet, 0), nullptr);
}

}  // namespace
}  // namespace game

/*
 * Checks rays, lines, a sliding mover and flat zones against small scenes whose answers can be
 * worked out by hand. The fixture keeps an engine alive for the length of a test, and its helper
 * plants boxes that the static queries then find without being handed a scene. Moves, switches and
 * destruction must count at once, since no test steps a frame before it asks.
 */
#include "engine/physics/physics.h"

#include <gmock/gmock.h>

#include <chrono>

#include "engine/physics/flat_zone.h"
#include "engine/physics/mover.h"
#include "engine/platform/engine.h"
#include "engine/scene/node.h"
#include "engine/scene/template.h"

namespace engine {
namespace {

// Far longer than spawning a scene of many boxes takes, and far shorter than a search of all of them for each.
constexpr auto kMoment = std::chrono::seconds(4);
constexpr int kBoxes = 100'000;

class PhysicsTest : public testing::Test {
 protected:
  static Node& Box(const Vec3& position, const Vec3& size) {
    Node& node = Node::Create("box");
    node.SetPosition(position);
    // The shape is lifted by half its height so that the box stands on its node: one 2 high at y =
    // 0 fills y from 0 to 2.
    node.Add<SolidBox>().SetShape({0, size.y / 2, 0}, size);
    return node;
  }

  Engine engine_;
};

TEST_F(PhysicsTest, RaysMeetBoxesNearestFirstAndIgnoreTheOneTheyStartIn) {
  Node& far = Box({0, 0, 10}, {2, 2, 2});
  Node& near = Box({0, 0, 5}, {2, 2, 2});
  // The direction is 3 long, yet the hit must lie on the near face at z = 5 - 1 = 4.
  const auto hit = Physics::Ray(kAxisY, {0, 0, 3}, 20);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->node, &near);
  EXPECT_EQ(hit->point, Vec3(0, 1, 4));
  EXPECT_EQ(hit->normal, -kAxisZ);
  EXPECT_EQ(Physics::RayAll(kAxisY, kAxisZ, 20).at(1).node, &far);
  EXPECT_EQ(Physics::Ray({0, 1, 5}, kAxisZ, 20)->node, &far);
  EXPECT_FALSE(Physics::Ray(kAxisY, Vec3(0), 20));
  EXPECT_FALSE(Physics::Line(kAxisY, {0, 1, 3.9f}));
}

TEST_F(PhysicsTest, BoxesFollowTheirNodes) {
  Node& carrier = Node::Create("carrier");
  Box({0, 0, 5}, {2, 2, 2}).SetParent(&carrier);
  const auto reach = [] { return Physics::Ray(kAxisY, kAxisZ, 20).value_or(RayHit{}).distance; };
  EXPECT_EQ(reach(), 4);
  carrier.SetPosition({0, 0, 1});
  carrier.Child(0).SetEuler({0, 45, 0});
  // The box stands at z = 1 + 5 = 6 and turns a corner to the ray, half a diagonal nearer: about
  // 4.586.
  EXPECT_NEAR(reach(), 6 - std::sqrt(2), 1e-5);
  carrier.SetActive(false);
  EXPECT_EQ(reach(), 0);
  carrier.SetActive(true);
  carrier.DestroyNow();
  EXPECT_EQ(reach(), 0);
}

// Boxes that share a place are met in the order in which each was first enabled, once each, however often that was.
TEST_F(PhysicsTest, ManyBoxesComeAtOnceAndEachIsMetOnceInTheOrderOfItsFirstEnabling) {
  const Template tree(Json::Parse(
      fmt::format(R"({{"children": [{}]}})",
                  fmt::join(std::vector<std::string>(kBoxes, R"({"position": [0, 0, 5], "SolidBox": {}})"), ", "))));
  const auto start = std::chrono::steady_clock::now();
  Node& boxes = tree.Spawn();
  EXPECT_LT(std::chrono::steady_clock::now() - start, kMoment);
  boxes.Child(0).SetActive(false);
  boxes.Child(0).SetActive(true);
  boxes.SetActive(false);
  boxes.SetActive(true);
  const std::vector<RayHit> hits = Physics::RayAll(Vec3(0), kAxisZ, 10);
  ASSERT_EQ(hits.size(), kBoxes);
  for (int i = 0; i < kBoxes; i += kBoxes / 8) EXPECT_EQ(hits[i].node, &boxes.Child(i)) << i;
  EXPECT_EQ(Physics::Ray(Vec3(0), kAxisZ, 10)->node, &boxes.Child(0));
}

TEST_F(PhysicsTest, TheMoverSlidesAlongAWallAndNeverThroughIt) {
  Box({0, 0, 2}, {40, 2, 0.1f});
  Box({10, 0, 0}, {0.1f, 2, 40});
  Node& walker = Node::Create("walker");
  Mover& mover = walker.Add<Mover>();
  mover.Move({6, 0, 6});
  EXPECT_LT(Distance(walker.Position(), {6, 0, 1.45f}), 1e-4);
  mover.Move({30, 0, 30});
  // The near faces lie at 1.95 and 9.95, and the mover stops 0.5 short of each. A step of 30 ends
  // far beyond both thin walls, so a test of its end point alone would miss them.
  EXPECT_LT(Distance(walker.Position(), {9.45f, 0, 1.45f}), 1e-4);
}

TEST_F(PhysicsTest, AZoneHoldsThePointsOfItsScaledRectangle) {
  Node& node = Node::Create("zone");
  node.SetPosition({1, 1, 30});
  node.SetLocalScale(0.01f);
  node.Add<FlatZone>().size = {400, 200};
  // At scale 0.01 the size is 4 x 2 about (1, 1): x from -1 to 3, y from 0 to 2.
  EXPECT_EQ(FlatZone::At({2.9f, 0.1f}), &node);
  EXPECT_FALSE(FlatZone::At({2.9f, -0.1f}));
}

}  // namespace
}  // namespace engine

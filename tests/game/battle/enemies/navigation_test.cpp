/*
 * Tests the grid that leads enemies to the hero: finding the cell of a point, spreading distances
 * from a target cell and turning them into directions. A grid is spawned from rows of text, where
 * '#' is an obstacle, and is then reached through MNavigation::Instance(). The search is spread
 * over frames, so tests call it once for each frame they want to pass.
 */
#include "game/battle/enemies/navigation/navigation.h"

#include <gtest/gtest.h>

#include "engine/core/json.h"
#include "engine/platform/engine.h"
#include "engine/scene/template.h"

namespace game {
namespace {

class Navigation : public testing::Test {
 protected:
  // The cell in the bottom left corner is at `corner`.
  static MNavigation& Grid(const std::vector<std::string>& cells, BlockIndex corner = {}) {
    // The type must be registered before a template can spawn it by name.
    ComponentTypes::Register<MNavigation>("MNavigation");
    const Json grid = Json::Object({{"cells", cells}, {"halfRow", -corner.i}, {"halfColumn", -corner.j}});
    return Template(Json::Object({{"name", "grid"}, {"MNavigation", grid}})).Spawn().Get<MNavigation>();
  }

  static MNavigationBlock& Cell(int x, int z) { return *MNavigation::Instance().LocateBlock(Vec3(x, 0, z)); }

  static void Search(int x, int z, int frames) {
    for (int i = 0; i < frames; ++i) MNavigation::Instance().StartSetFlowFieldHeatMap(&Cell(x, z));
  }

  Engine engine_;
};

TEST_F(Navigation, PointsRoundToTheEvenCellAndAreClampedToTheGrid) {
  const MNavigation& grid = Grid(std::vector<std::string>(9, "........."), {-4, -4});
  // Halves go to the even number: 2.5 becomes 2, and with the corner at -4 that is index 6, while
  // 3.5 becomes 4 and index 8.
  EXPECT_EQ(grid.GetBlockIndex({2.5f, 0, -2.5f}), (BlockIndex{6, 2}));
  EXPECT_EQ(grid.GetBlockIndex({3.5f, 0, 0.5f}), (BlockIndex{8, 4}));
  EXPECT_EQ(grid.GetBlockIndex({1e12f, 0, -1e12f}), (BlockIndex{8, 0}));
}

// The last string is the row z = 0. From (3, 3) the free cell (4, 5) is nearer, but only (6, 3)
// lies on a straight or diagonal line. From (0, 0) neither does, and the null result may be passed
// on to a search.
TEST_F(Navigation, APointInAnObstacleFindsACellOnlyAlongTheEightDirections) {
  MNavigation& grid = Grid({"#######",  //
                            "####.##",  //
                            "#######",  //
                            "######.",  //
                            "#######",  //
                            "#######",  //
                            "#######"});
  EXPECT_EQ(grid.LocateBlock({3, 0, 3})->Position, Vec2(6, 3));
  EXPECT_EQ(grid.LocateBlock({4.4f, 0, 4.4f})->Position, Vec2(4, 5));
  EXPECT_EQ(grid.LocateBlock({0, 0, 0}), nullptr);
  grid.StartSetFlowFieldHeatMap(nullptr);

  // The second argument scales the obstacle: a point 0.4 from its centre is inside at 1 and
  // outside at 0.3.
  EXPECT_TRUE(grid.IsInObstacle({3.4f, 0, 3}, 1));
  EXPECT_FALSE(grid.IsInObstacle({3.4f, 0, 3}, 0.3f));
  EXPECT_FALSE(grid.IsInObstacle({4, 0, 5}, 1));
}

TEST_F(Navigation, TheSearchSpreadsNineRingsAFrameAndDirectionsFollowEveryFourth) {
  Grid({std::string(30, '.')});
  Search(0, 0, 1);
  EXPECT_EQ(Cell(9, 0).HeatMapValue, 9);
  EXPECT_EQ(Cell(10, 0).HeatMapValue, 0);

  // A search under way goes on from where it began, though the player has moved.
  Search(5, 0, 2);
  EXPECT_EQ(Cell(27, 0).HeatMapValue, 27);
  // Directions are still unset after three calls. The fourth completes the row and sets them, and
  // the fifth starts afresh from cell 5.
  EXPECT_EQ(Cell(20, 0).FlowDirType, DirType::Top);
  Search(5, 0, 1);
  EXPECT_EQ(Cell(20, 0).FlowDirType, DirType::Left);
  Search(5, 0, 1);
  EXPECT_EQ(Cell(0, 0).HeatMapValue, 5);
}

TEST_F(Navigation, TheFlowLeadsRoundAWallWithoutCuttingItsCorners) {
  Grid({".......",  //
        ".......",  //
        "..#....",  //
        "..#....",  //
        "..#...."});
  Search(0, 0, 8);
  const MNavigationBlock* cell = &Cell(4, 0);
  for (int steps = 0; cell != &Cell(0, 0); ++steps) {
    // Ends the walk if the directions run in a circle.
    ASSERT_LT(steps, 12);
    const MNavigationBlock& next = cell->GetFlowDirBlock();
    // On a diagonal step these are the two cells beside it, and both must be free.
    EXPECT_FALSE(MNavigation::Instance().IsInObstacle({cell->Position.x, 0, next.Position.y}, 1));
    EXPECT_FALSE(MNavigation::Instance().IsInObstacle({next.Position.x, 0, cell->Position.y}, 1));
    cell = &next;
  }
  EXPECT_TRUE(Cell(1, 0).IsNarrowRoad());
  EXPECT_FALSE(Cell(1, 1).IsNarrowRoad());
}

}  // namespace
}  // namespace game

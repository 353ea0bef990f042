// A level's walkable grid, with the flow field that leads enemies round the obstacles to the player.
#pragma once

#include "game/battle/enemies/navigation/navigation_block.h"
#include "game/common.h"

namespace game {

struct BlockIndex {
  int i = 0;  // Along x.
  int j = 0;  // Along z.
  bool operator==(const BlockIndex&) const = default;
};

// Its node is neither turned nor scaled, and never moves.
class MNavigation : public Component {
 public:
  static MNavigation& Instance() { return *instance_; }

  void Describe(Fields& fields) override;

  // The cell of a world point, or else a near one; null when the search finds none.
  MNavigationBlock* LocateBlock(const Vec3& pos);
  // Clamped to the grid.
  BlockIndex GetBlockIndex(const Vec3& pos) const;
  // Fractional indices give the corners of cells.
  Vec3 GetBlockWorldPos(float indexI, float indexJ) const;
  Vec3 GetNavLocalPos(const Vec3& pos) const { return pos - origin_; }
  bool IsInObstacle(const Vec3& pos, float defaultDis) const;

  // An obstacle cell that turns enemies away. Those of the first row and column do not.
  bool IsWall(int i, int j) const { return i >= 1 && j >= 1 && i < row && j < column && !At(i, j).block; }
  // Whether this cell or one of the eight around it is a wall.
  bool IsNearWall(BlockIndex index) const { return At(index.i, index.j).near_wall; }

  // Carries the search for the player on by one frame. With no cell for the player, the field stays as it is.
  void StartSetFlowFieldHeatMap(MNavigationBlock* target);

 private:
  struct Cell {
    std::optional<MNavigationBlock> block;  // None for an obstacle.
    bool near_wall = false;
  };

  void OnCreate() override;
  void CreateBlocks();
  void LinkNeighbours(int i, int j);

  const Cell& At(int i, int j) const { return blocks[i * column + j]; }
  Cell& At(int i, int j) { return blocks[i * column + j]; }
  // Null for an obstacle, and outside the grid.
  MNavigationBlock* FindBlock(int i, int j);
  MNavigationBlock* TryLocateBlock(const Vec3& local, BlockIndex index, int offset);
  void SetFlowFiledHeatMap();
  void SetFlowFieldDir();

  static inline Ref<MNavigation> instance_;

  // Authored: the map as it is drawn, highest z first, with "." for a walkable cell.
  std::vector<std::string> cells;
  int halfRow = 0;
  int halfColumn = 0;

  int row = 0;
  int column = 0;
  Vec3 origin_{0};
  std::vector<Cell> blocks;

  // Searches alternate their tag, so none has to clear the marks of the last.
  bool flowFieldTag = false;
  std::vector<MNavigationBlock*> openList;
  std::vector<MNavigationBlock*> closedList;
  int curSetFlowDirFrame = 0;
};

}  // namespace game

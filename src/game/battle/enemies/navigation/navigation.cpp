/*
 * Turns a drawn map into linked cells and keeps a distance field to a target up to date on them.
 * Creation builds the cells first and links them second; after that the cell array must not be
 * resized, because neighbour links and search lists point into it. Each call with a target carries
 * a breadth-first search on by a few rings, and every fourth such call turns the resulting step
 * counts into directions. Lookups convert world points to indices relative to the node's position
 * at creation.
 */
#include "game/battle/enemies/navigation/navigation.h"

#include "engine/scene/fields.h"

namespace game {
namespace {

constexpr char kWalkable = '.';
constexpr int kRingsPerFrame = 9;
constexpr int kFramesPerDirectionPass = 4;
constexpr int kFarthestOffset = 50;
constexpr float kFarthestBlock = 100;

// By DirType.
constexpr std::array<BlockIndex, 8> kNeighbourOffsets = {
    {{0, 1}, {0, -1}, {-1, 0}, {1, 0}, {-1, 1}, {-1, -1}, {1, 1}, {1, -1}}};

}  // namespace

void MNavigation::Describe(Fields& fields) {
  fields("cells", cells);
  fields("halfRow", halfRow);
  fields("halfColumn", halfColumn);
}

void MNavigation::OnCreate() {
  if (cells.empty() || cells.front().empty()) Fail("the navigation grid has no cells");
  row = Count(cells.front());
  column = Count(cells);
  origin_ = node().Position();
  // Linking looks at neighbours on both sides of a cell, so the whole grid must be filled before
  // the loop below starts.
  CreateBlocks();
  for (int i = 0; i < row; ++i) {
    for (int j = 0; j < column; ++j) LinkNeighbours(i, j);
  }
  instance_ = this;
}

void MNavigation::CreateBlocks() {
  blocks.resize(cells.size() * cells.front().size());
  for (int i = 0; i < row; ++i) {
    for (int j = 0; j < column; ++j) {
      if (cells.at(column - 1 - j).at(i) != kWalkable) continue;
      MNavigationBlock& block = At(i, j).block.emplace();
      block.Position = Vec2(i - halfRow, j - halfColumn);
      block.world_position = GetBlockWorldPos(static_cast<float>(i), static_cast<float>(j));
    }
  }
}

void MNavigation::LinkNeighbours(int i, int j) {
  Cell& cell = At(i, j);
  cell.near_wall = IsWall(i, j);
  for (size_t direction = 0; direction < kNeighbourOffsets.size(); ++direction) {
    const BlockIndex step = kNeighbourOffsets[direction];
    cell.near_wall = cell.near_wall || IsWall(i + step.i, j + step.j);
    // No diagonal leads across the corner of an obstacle.
    if (cell.block && FindBlock(i + step.i, j) && FindBlock(i, j + step.j)) {
      cell.block->NearbyBlocks[direction] = FindBlock(i + step.i, j + step.j);
    }
  }
}

MNavigationBlock* MNavigation::FindBlock(int i, int j) {
  if (i < 0 || j < 0 || i >= row || j >= column) return nullptr;
  auto& block = At(i, j).block;
  return block ? &*block : nullptr;
}

BlockIndex MNavigation::GetBlockIndex(const Vec3& pos) const {
  const Vec3 local = GetNavLocalPos(pos);
  // The offset is clamped before the half size is added, which keeps the index within 0 to row -
  // 1. With row 20 and halfRow 10, a local x of 14.2 rounds to 14, is clamped to 9 and gives index
  // 19.
  return {halfRow + std::clamp(RoundToInt(local.x), -halfRow, row - 1 - halfRow),
          halfColumn + std::clamp(RoundToInt(local.z), -halfColumn, column - 1 - halfColumn)};
}

Vec3 MNavigation::GetBlockWorldPos(float indexI, float indexJ) const {
  return origin_ + Vec3(indexI - static_cast<float>(halfRow), 0, indexJ - static_cast<float>(halfColumn));
}

bool MNavigation::IsInObstacle(const Vec3& pos, float defaultDis) const {
  const BlockIndex index = GetBlockIndex(pos);
  const Vec3 local = GetNavLocalPos(pos);
  const Vec2 unrounded = Vec2(local.x, local.z) + Vec2(halfRow, halfColumn);
  // The index is clamped but the point is not, so a point well outside the grid is far from its
  // border cell and does not count as inside it.
  return !At(index.i, index.j).block && Distance(unrounded, Vec2(index.i, index.j)) < defaultDis;
}

MNavigationBlock* MNavigation::LocateBlock(const Vec3& pos) {
  const BlockIndex index = GetBlockIndex(pos);
  MNavigationBlock* block = FindBlock(index.i, index.j);
  // Widens the ring until one holds a walkable cell. The first ring with a hit wins, even if a
  // cell that was not sampled lies nearer.
  for (int offset = 1; !block && offset <= kFarthestOffset; ++offset) {
    block = TryLocateBlock(GetNavLocalPos(pos), index, offset);
  }
  return block;
}

// Looks only at the corners and edge midpoints of the ring.
MNavigationBlock* MNavigation::TryLocateBlock(const Vec3& local, BlockIndex index, int offset) {
  MNavigationBlock* nearest = nullptr;
  float nearest_distance = kFarthestBlock;
  for (const int i : {index.i, index.i - offset, index.i + offset}) {
    for (const int j : {index.j, index.j - offset, index.j + offset}) {
      // Clamping folds candidates beyond the edge back onto border cells, so near an edge the same
      // cell may be tried more than once.
      MNavigationBlock* block = FindBlock(std::clamp(i, 0, row - 1), std::clamp(j, 0, column - 1));
      if (!block) continue;
      const float distance = Distance(block->Position, Vec2(local.x, local.z));
      // Starting from kFarthestBlock also sets a limit: a cell 100 or more units from the point is
      // never chosen.
      if (distance < nearest_distance) {
        nearest = block;
        nearest_distance = distance;
      }
    }
  }
  return nearest;
}

void MNavigation::StartSetFlowFieldHeatMap(MNavigationBlock* target) {
  if (!target) return;
  target->HeatMapValue = 0;
  // A new search starts only when the last one has run out of cells; until then a moved target
  // does not restart it. Flipping the tag makes the cells marked by the last search count as
  // unvisited, and the target is tagged at once so that the search does not enter it again.
  if (openList.empty()) {
    flowFieldTag = !flowFieldTag;
    target->flowFieldTag = flowFieldTag;
    openList.push_back(target);
  }
  SetFlowFiledHeatMap();
  SetFlowFieldDir();
}

void MNavigation::SetFlowFiledHeatMap() {
  // One pass expands one ring, so the work per call stays bounded. If the farthest cell is 26
  // steps away, the search needs 27 passes, which is three calls.
  for (int ring = 0; ring < kRingsPerFrame && !openList.empty(); ++ring) {
    // The swap hands the frontier to closedList and reuses the other list's storage for the next
    // ring.
    closedList.swap(openList);
    openList.clear();
    for (const MNavigationBlock* block : closedList) {
      for (const DirType side : {DirType::Top, DirType::Bot, DirType::Left, DirType::Right}) {
        MNavigationBlock* next = block->Nearby(side);
        if (!next || next->flowFieldTag == flowFieldTag) continue;
        // Tagging a cell as it is queued keeps a second neighbour in the same ring from queuing it
        // again.
        next->SetHeatMapValue(block->HeatMapValue, flowFieldTag);
        openList.push_back(next);
      }
    }
  }
}

void MNavigation::SetFlowFieldDir() {
  if (++curSetFlowDirFrame < kFramesPerDirectionPass) return;
  curSetFlowDirFrame = 0;
  for (Cell& cell : blocks) {
    if (cell.block) cell.block->SetFlowDirType();
  }
}

}  // namespace game

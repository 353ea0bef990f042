// One walkable cell of a level's grid.
#pragma once

#include "game/common.h"

namespace game {

// Top is +z and Right is +x.
enum class DirType { Top, Bot, Left, Right, LeftTop, LeftBot, RightTop, RightBot };

struct MNavigationBlock : Tracked {
  MNavigationBlock* Nearby(DirType direction) const { return NearbyBlocks[static_cast<size_t>(direction)]; }

  void SetHeatMapValue(int parentValue, bool tag);
  // Points the cell downhill. On level ground it keeps its direction.
  void SetFlowDirType();
  // The neighbour nearest to the flow's direction, or this cell when it has none that way.
  const MNavigationBlock& GetFlowDirBlock() const;
  bool IsNarrowRoad() const;

  Vec2 Position{0};  // Its x and z in the grid's frame.
  Vec3 world_position{0};
  std::array<MNavigationBlock*, 8> NearbyBlocks{};  // By DirType; null toward an obstacle.
  DirType FlowDirType = DirType::Top;
  int HeatMapValue = 0;  // Steps from where the last search that reached it began.
  bool flowFieldTag = false;
};

}  // namespace game

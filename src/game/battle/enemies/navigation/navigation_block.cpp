/*
 * Holds what one grid cell works out from its neighbours: its step count, the direction in which
 * the count falls, and the cell to walk to next. The direction comes from the four straight
 * neighbours alone, while choosing the next cell may also use diagonals. The fallback table is
 * indexed by the numeric value of DirType, so its rows must keep the order of that enum.
 */
#include "game/battle/enemies/navigation/navigation_block.h"

namespace game {
namespace {

using enum DirType;

// For each flow direction, the neighbours to try.
const std::array<std::vector<DirType>, 8> blockDirOrders = {{
    {Top, LeftTop, RightTop, Left, Right},
    {Bot, LeftBot, RightBot, Left, Right},
    {Left, LeftTop, LeftBot, Top, Bot},
    {Right, RightTop, RightBot, Top, Bot},
    {LeftTop, Left, Top},
    {LeftBot, Left, Bot},
    {RightTop, Right, Top},
    {RightBot, Right, Bot},
}};

}  // namespace

void MNavigationBlock::SetHeatMapValue(int parentValue, bool tag) {
  HeatMapValue = parentValue + 1;
  flowFieldTag = tag;
}

void MNavigationBlock::SetFlowDirType() {
  // A missing neighbour counts as level with this cell, so an obstacle neither attracts nor
  // repels.
  const auto heat = [this](DirType side) { return Nearby(side) ? Nearby(side)->HeatMapValue : HeatMapValue; };
  // Positive means the right side is nearer the target. With left 7, right 5, top 5 and bottom 7,
  // rightward is 2 and downward is -2, which gives RightTop.
  const int rightward = heat(Left) - heat(Right);
  const int downward = heat(Top) - heat(Bot);
  if (downward < 0) {
    FlowDirType = rightward == 0 ? Top : rightward > 0 ? RightTop : LeftTop;
  } else if (downward > 0) {
    FlowDirType = rightward == 0 ? Bot : rightward > 0 ? RightBot : LeftBot;
  } else if (rightward != 0) {
    FlowDirType = rightward > 0 ? Right : Left;
  }
}

const MNavigationBlock& MNavigationBlock::GetFlowDirBlock() const {
  // A diagonal link is missing where it would cut a corner, so LeftTop falls back to Left and then
  // Top.
  for (const DirType direction : blockDirOrders[static_cast<size_t>(FlowDirType)]) {
    if (const MNavigationBlock* block = Nearby(direction)) return *block;
  }
  return *this;
}

bool MNavigationBlock::IsNarrowRoad() const {
  // Open ground has four straight neighbours and a cell beside a wall three. A corridor has two,
  // but so does the corner of a room.
  return std::ranges::count_if(std::array{Top, Bot, Left, Right}, [this](DirType side) { return Nearby(side); }) < 3;
}

}  // namespace game

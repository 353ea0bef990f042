// The unseen side of a map: where one can walk, what stops a shot and where enemies come from.
#pragma once

#include <vector>

#include "content/map_layout.h"

namespace content {

inline constexpr std::string_view kObstacleTag = "障碍";

// The fields of a box that stands on the ground and reaches past any muzzle.
Json ObstacleBox(const Vec2& size);

// A level's "Obstacles", "Navigation" and "Spawns" nodes. What the player cannot reach counts as an obstacle.
std::vector<Json> LevelRules(const MapLayout& map);

// The endless mode's "Pos" node, which travels with the player.
Json EndlessSpawns();

}  // namespace content

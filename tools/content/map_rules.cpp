/*
 * Derives a level's collision, navigation and spawn nodes from its grid. A flood from the start
 * cell first settles which cells can be reached, and the three builders then share that one
 * result, so they agree on where the player can be. The ring of spawn offsets serves both a level,
 * which moves each point to a reachable cell, and the endless mode, which uses the ring as it is.
 */
#include "content/map_rules.h"

#include <set>

#include "engine/core/numbers.h"

namespace content {
namespace {

constexpr float kObstacleHeight = 2;
constexpr int kNavigationRings = 2;
constexpr int kSpawnNodeSpacing = 10;
constexpr float kSpawnDistance = 23;
constexpr int kSpawnPoints = 12;

// Floor that is walled in is left out and so becomes an obstacle. Steps go to the four sides only,
// so a gap between obstacles that touch at a corner is no way through.
class Walkable {
 public:
  explicit Walkable(const MapLayout& map) {
    const auto reach = [&](const Cell& cell) {
      if (map.Inside(cell) && !map.Tile(cell).Solid() && set_.emplace(cell.x, cell.y).second) cells.push_back(cell);
    };
    reach(map.Start());
    // `cells` is both the queue and the result. It grows during the loop, hence the index in place
    // of an iterator.
    for (size_t next = 0; next < cells.size(); ++next) {
      for (const Cell& step : {Cell(1, 0), Cell(-1, 0), Cell(0, 1), Cell(0, -1)}) reach(cells[next] + step);
    }
  }

  bool Has(const Cell& cell) const { return set_.contains({cell.x, cell.y}); }

  std::vector<Cell> cells;

 private:
  std::set<std::pair<int, int>> set_;
};

// Few large boxes cover the solid cells and a ring around the grid.
Json Obstacles(const MapLayout& map, const Walkable& walkable) {
  const Cell limit = map.Size() + 1;
  std::set<std::pair<int, int>> covered;
  const auto wanted = [&](const Cell& low, const Cell& high) {
    bool all = high.x <= limit.x && high.y <= limit.y;
    ForEachCell(low, high, [&](const Cell& cell) {
      all = all && !walkable.Has(cell) && !covered.contains({cell.x, cell.y});
    });
    return all;
  };
  std::vector<Json> boxes;
  ForEachCell(Cell(-1), limit, [&](const Cell& low) {
    // Grows to the east as far as it can, then to the north by whole rows. An open grid of 3 by 3
    // gets four boxes: 5 by 1 in the south, 1 by 4 on either side, and 3 by 1 in the north.
    Cell high = low + 1;
    if (!wanted(low, high)) return;
    while (wanted({high.x, low.y}, high + Cell(1, 0))) ++high.x;
    while (wanted({low.x, high.y}, high + Cell(0, 1))) ++high.y;
    ForEachCell(low, high, [&](const Cell& cell) { covered.emplace(cell.x, cell.y); });
    boxes.push_back(Json::Object({{"name", fmt::format("obstacle_{}", boxes.size())},
                                  {"tag", kObstacleTag},
                                  {"position", ToJson(map.Position(Vec2(low + high) / 2.0f))},
                                  {"SolidBox", ObstacleBox((high - low) * map.cell_size)}}));
  });
  return Json::Object({{"name", "Obstacles"}, {"children", boxes}});
}

Json Navigation(const MapLayout& map, const Walkable& walkable) {
  const Cell size = map.Size() * map.cell_size + 2 * kNavigationRings;
  std::vector<std::string> rows(size.y, std::string(size.x, '#'));
  for (const Cell& cell : walkable.cells) {
    const Cell low = cell * map.cell_size + kNavigationRings;
    // Row 0 of the text is the north, while units count from the south.
    ForEachCell(low, low + map.cell_size, [&](const Cell& unit) { rows[size.y - 1 - unit.y][unit.x] = '.'; });
  }
  const Cell half = size / 2;
  // The node stands at the centre of the unit square with index `half`. For 3 by 3 cells of 2
  // units, `size` is 10 and `half` is 5, so `middle` is 1.75 cells and the node lies at 0.5 on
  // both axes.
  const Vec2 middle = (Vec2(half - kNavigationRings) + 0.5f) / static_cast<float>(map.cell_size);
  return Json::Object({{"name", "Navigation"},
                       {"position", ToJson(map.Position(middle))},
                       {"MNavigation", Json::Object({{"halfRow", half.x}, {"halfColumn", half.y}, {"cells", rows}})}});
}

Vec3 RingPoint(int index) {
  return FromYaw(360.0f * static_cast<float>(index) / kSpawnPoints) * kAxisZ * kSpawnDistance;
}

// The walkable places nearest to a ring around `centre`, without those that the map's edge pulled far in.
std::vector<Json> SpawnPointsAround(const Vec3& centre, const std::vector<Vec3>& places) {
  std::vector<Vec3> points;
  float furthest = 0;
  for (int i = 0; i < kSpawnPoints; ++i) {
    const Vec3 wanted = centre + RingPoint(i);
    // `places` holds at least the start, since the map refuses a start in an obstacle.
    points.push_back(std::ranges::min(places, {}, [&](const Vec3& place) { return LengthSquared(place - wanted); }));
    furthest = std::max(furthest, Distance(points.back(), centre));
  }
  std::vector<Json> nodes;
  for (const Vec3& point : points) {
    // With the furthest point at 23, those nearer than 18.4 go. The furthest itself stays, so the
    // list is not empty.
    if (Distance(point, centre) < 0.8f * furthest) continue;
    nodes.push_back(Json::Object({{"name", "point"}, {"position", ToJson(point - centre)}}));
  }
  return nodes;
}

Json Spawns(const MapLayout& map, const Walkable& walkable) {
  std::vector<Vec3> places;
  for (const Cell& cell : walkable.cells) places.push_back(map.Centre(cell));
  // A side of 20 units gets 2 nodes; one of 6 would get 0, so it is raised to 1.
  const Cell count = glm::max(map.Size() * map.cell_size / kSpawnNodeSpacing, 1);
  std::vector<Json> nodes;
  ForEachCell(Cell(0), count, [&](const Cell& index) {
    const Vec3 centre = map.Position((Vec2(index) + 0.5f) / Vec2(count) * Vec2(map.Size()));
    const std::string name = fmt::format("spawn_{}", nodes.size());
    nodes.push_back(Json::Object({{"name", name},
                                  {"position", ToJson(centre)},
                                  {"SpawnPrimaryNode", Json::Object({{"slibingNode", Json::Array().Push(name)}})},
                                  {"children", SpawnPointsAround(centre, places)}}));
  });
  return Json::Object({{"name", "Spawns"}, {"EnemySpawnPosManager", Json::Object()}, {"children", nodes}});
}

}  // namespace

Json ObstacleBox(const Vec2& size) {
  return Json::Object(
      {{"centre", ToJson(kAxisY * kObstacleHeight / 2.0f)}, {"size", ToJson({size.x, kObstacleHeight, size.y})}});
}

std::vector<Json> LevelRules(const MapLayout& map) {
  const Walkable walkable(map);
  return {Obstacles(map, walkable), Navigation(map, walkable), Spawns(map, walkable)};
}

Json EndlessSpawns() {
  std::vector<Json> points;
  points.reserve(kSpawnPoints);
  for (int i = 0; i < kSpawnPoints; ++i)
    points.push_back(Json::Object({{"name", "point"}, {"position", ToJson(RingPoint(i))}}));
  return Json::Object({{"name", "Pos"}, {"children", points}});
}

}  // namespace content

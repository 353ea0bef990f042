/*
 * Builds the ground mesh of a block of cells: a floor in one of four patterns, then the tile's
 * mark and random litter just above it. AddCell sets the current cell, its floor tile and the
 * light at its corners, and the steps after it read them. Random choices come from dice made for
 * the cell, with separate ones for floor and litter. The finished geometry is moved out at the
 * end.
 */
#include "content/map_ground.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/numbers.h"

namespace content {
namespace {

constexpr int kGroundDice = 1;
constexpr int kScatterDice = 2;
constexpr float kColorNoise = 0.025f;
constexpr float kSeamWidth = 0.04f;
constexpr float kSeamShade = 0.8f;
// Up to four props meet at a corner, so its light runs from 1 down to 1 - 4 * 0.13 = 0.48.
constexpr float kShadeOfEachProp = 0.13f;
// Marks and litter lie this far above the floor, so that flat ones show.
constexpr float kLift = 0.012f;

class GroundBuilder {
 public:
  explicit GroundBuilder(const MapLayout& map) : map_(map) {}

  void AddCell(const Cell& cell) {
    cell_ = cell;
    const MapTile& tile = map_.Tile(cell);
    // A tile without ground of its own borrows that of the first symbol it stands on. Only one
    // step is followed, so the borrowed tile must have ground itself.
    floor_ = tile.ground.empty() ? &map_.Tile(tile.on.at(0)) : &tile;
    if (floor_->ground.empty()) Fail("'{}' has no ground", map_.Symbol(cell));
    // The corners run (0, 0), (1, 0), (0, 1), (1, 1), the order in which AddFace blends them.
    for (int corner = 0; corner < 4; ++corner) light_[corner] = LightAt(cell + Cell(corner % 2, corner / 2));
    AddFloor();
    const Mat4 centre = glm::translate(Mat4(1), map_.Centre(cell) + kAxisY * kLift);
    geometry.Append(Shapes(tile.mark), centre);
    AddLitter(tile, centre);
  }

  Geometry geometry;

 private:
  float LightAt(const Cell& corner) const {
    float light = 1;
    // These are the four cells that touch the corner. Neighbouring cells get the same light at a
    // corner they share, so the shading runs on across cells and chunks.
    ForEachCell(corner - 1, corner + 1,
                [&](const Cell& cell) { light -= map_.Tile(cell).HasProp() ? kShadeOfEachProp : 0; });
    return light;
  }

  void AddFloor() {
    RandomSource dice = map_.Dice(cell_, kGroundDice);
    const auto vary = [&](const std::string& color) {
      return ParseColor(color, map_.colors) * dice.Float(1 - kColorNoise, 1 + kColorNoise);
    };
    const std::vector<std::string>& colors = floor_->ground;
    switch (floor_->pattern) {
      case MapTile::Pattern::kRough: {
        const std::array<Vec2, 4> corners{{{0, 0}, {0, 1}, {1, 1}, {1, 0}}};
        // The four triangles meet at a random inner point, and each picks and varies its own
        // color.
        const Vec2 peak{dice.Float(0.25f, 0.75f), dice.Float(0.25f, 0.75f)};
        for (int side = 0; side < 4; ++side)
          AddFace({corners[side], corners[(side + 1) % 4], peak}, vary(Pick(colors, dice)));
        break;
      }
      case MapTile::Pattern::kSlabs: {
        const Vec3 color = vary(Pick(colors, dice));
        AddRectangle(Vec2(kSeamWidth), Vec2(1), color);
        // The seam is an L along two sides of the cell; the cells beyond supply the other two. The
        // fan must start at the inner bend, from which the whole L can be reached.
        AddFace({Vec2(kSeamWidth), {1, kSeamWidth}, {1, 0}, {0, 0}, {0, 1}, {kSeamWidth, 1}}, color * kSeamShade);
        break;
      }
      case MapTile::Pattern::kChecks:
        ForEachCell(Cell(0), Cell(2), [&](const Cell& check) {
          AddRectangle(Vec2(check) / 2.0f, Vec2(check + 1) / 2.0f,
                       vary(colors[(check.x + check.y) % 2 % colors.size()]));
        });
        break;
      case MapTile::Pattern::kPlain:
        AddRectangle(Vec2(0), Vec2(1), vary(Pick(colors, dice)));
        break;
    }
  }

  void AddRectangle(const Vec2& low, const Vec2& high, const Vec3& color) {
    AddFace({low, {low.x, high.y}, high, {high.x, low.y}}, color);
  }

  // A fan of points in the cell, clockwise as seen from above.
  void AddFace(std::initializer_list<Vec2> points, const Vec3& color) {
    // Faces share no vertices, as each has its own color, so the indices count from the vertices
    // already there.
    const auto first = static_cast<uint32_t>(geometry.vertices.size());
    for (const Vec2& point : points) {
      const float light = Mix(Mix(light_[0], light_[1], point.x), Mix(light_[2], light_[3], point.x), point.y);
      geometry.vertices.push_back({map_.Position(Vec2(cell_) + point), color * light});
    }
    std::vector<uint32_t>& indices = floor_->glow ? geometry.glowing : geometry.lit;
    // Four points give the triangles (0, 1, 2) and (0, 2, 3).
    for (uint32_t i = 2; i < points.size(); ++i) indices.insert(indices.end(), {first, first + i - 1, first + i});
  }

  // Each entry is a chance followed by the shapes of one piece.
  void AddLitter(const MapTile& tile, const Mat4& centre) {
    RandomSource dice = map_.Dice(cell_, kScatterDice);
    const float reach = 0.35f * static_cast<float>(map_.cell_size);
    for (const Json& entry : tile.scatter) {
      // A chance of 0.25 lets a piece through when the draw is below 0.25. A skipped piece draws
      // nothing more, so the later draws depend on it.
      if (dice.Fraction() >= entry[0].Double()) continue;
      std::vector<std::string> lines;
      for (int i = 1; i < entry.Size(); ++i) lines.push_back(entry[i].String());
      // The height is drawn as well, so that flat pieces which overlap rarely lie in one plane.
      const Vec3 offset{dice.Float(-reach, reach), dice.Float(0.1f, 1) * kLift, dice.Float(-reach, reach)};
      const Mat4 turned = glm::rotate(glm::translate(centre, offset), dice.Float(0, 2 * kPi), kAxisY);
      geometry.Append(Shapes(lines), glm::scale(turned, Vec3(dice.Float(0.7f, 1.2f))));
    }
  }

  const Geometry& Shapes(const std::vector<std::string>& lines) {
    // Shapes are built once for each list of lines and kept for as long as this builder lives. The
    // reference returned stays good when later lists are added.
    const auto [entry, fresh] = shapes_.try_emplace(lines);
    if (fresh) entry->second = BuildShapes(lines, map_.colors);
    return entry->second;
  }

  const MapLayout& map_;
  std::map<std::vector<std::string>, Geometry> shapes_;
  Cell cell_{0};
  const MapTile* floor_ = nullptr;
  std::array<float, 4> light_{};
};

}  // namespace

Geometry BuildGround(const MapLayout& map, const Cell& low, const Cell& high) {
  GroundBuilder builder(map);
  ForEachCell(low, high, [&](const Cell& cell) { builder.AddCell(cell); });
  // A member is not moved by a plain return, so without the move the whole mesh would be copied.
  return std::move(builder.geometry);
}

}  // namespace content

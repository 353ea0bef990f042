/*
 * Reads a map from its JSON, checks it and answers questions about its cells. The constructor
 * fills the fields, rejects empty or uneven grids, turns the rows so that row 0 is the
 * southernmost, and makes sure that the start has a tile. After that a cell leads to a symbol, the
 * symbol to its legend entry, and a grid point to a place in the world.
 */
#include "content/map_layout.h"

#include "engine/scene/fields.h"

namespace content {
namespace {

constexpr char kStart = '@';
constexpr char kFloor = '.';
// How far the battle camera sees past the player, with a wide window: to the sides and south, and to the north.
constexpr int kViewAround = 14;
constexpr int kViewAhead = 24;

// A lone value counts as a list of one, so "a" reads as ["a"].
void ReadNames(const Json& json, std::vector<std::string>& names, const FieldContext& context) {
  ReadField(json.IsArray() ? json : Json::Array().Push(json), names, context);
}

}  // namespace

void MapTile::Describe(Fields& fields) {
  fields.Custom("ground", ground, ReadNames);
  fields.Choice("pattern", pattern, {"rough", "slabs", "checks", "plain"});
  fields("glow", glow);
  fields("on", on);
  fields.Custom("mark", mark, ReadNames);
  fields("scatter", scatter);
  fields.Custom("model", models, ReadNames);
  fields.Custom("shapes", shapes, ReadNames);
  fields.Custom("tint", tints, ReadNames);
  fields("footprint", footprint);
  fields("turn", turn);
  fields("scale", scale);
  fields("solid", solid);
}

MapLayout::MapLayout(const Json& json) {
  ReadField(json, *this, FieldContext{});
  if (grid_.empty() || grid_.front().empty() || cell_size < 1 || outside_.empty()) Fail("the map has no cells");
  for (const std::string& row : grid_) {
    if (row.size() != grid_.front().size()) Fail("the row \"{}\" is not as long as the first", row);
  }
  if (endless && Size() * cell_size != Cell(kEndlessSide)) Fail("an endless map must be {} units square", kEndlessSide);
  std::ranges::reverse(grid_);
  // Tile(kFloor) is evaluated even when the legend has its own '@', so each legend needs a '.'.
  legend_.try_emplace({kStart}, Tile(kFloor));
  if (Tile(Start()).Solid()) Fail("the player starts in an obstacle");
}

void MapLayout::Describe(Fields& fields) {
  fields("name", name_);
  fields("cell", cell_size);
  fields("endless", endless);
  fields("colors", colors);
  fields("camera", camera);
  fields("outside", outside_);
  fields("legend", legend_);
  fields("grid", grid_);
  fields("nodes", nodes);
}

std::pair<Cell, Cell> MapLayout::Drawn() const {
  if (endless) return {Cell(0), Size()};
  // With cells of 2 units this runs from (-7, -7) to 7 columns and 12 rows past the grid's size.
  return {Cell(-kViewAround / cell_size), Size() + Cell(kViewAround, kViewAhead) / cell_size};
}

char MapLayout::Symbol(const Cell& cell) const {
  const Cell at = Wrapped(cell);
  return Inside(at) ? grid_[at.y][at.x] : outside_[Dice(at, 0).Int(0, Count(outside_))];
}

const MapTile& MapLayout::Tile(char symbol) const {
  const auto found = legend_.find({symbol});
  if (found == legend_.end()) Fail("'{}' is not in the legend", symbol);
  return found->second;
}

// The southernmost '@' wins, and in its row the westernmost.
Cell MapLayout::Start() const {
  for (int y = 0; y < Size().y; ++y) {
    if (const size_t x = grid_[y].find(kStart); x != std::string::npos) return {x, y};
  }
  return Size() / 2;
}

Vec3 MapLayout::Position(const Vec2& point) const {
  const Vec2 position = (point - Vec2(Size()) / 2.0f) * static_cast<float>(cell_size);
  return {position.x, 0, position.y};
}

// Each number keeps to its own 16 bits, so a negative one does not spill into its neighbours:
// where nothing wraps, cell (-1, 2) with purpose 3 seeds 0x30002FFFF.
RandomSource MapLayout::Dice(const Cell& cell, int purpose) const {
  const Cell at = Wrapped(cell);
  const auto bits = [](int value) { return static_cast<uint64_t>(static_cast<uint16_t>(value)); };
  return RandomSource(bits(at.x) | bits(at.y) << 16U | bits(purpose) << 32U);
}

}  // namespace content

// A map as it is written: a grid of characters and a legend that says what each stands for (docs/content.md).
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "content/shapes.h"
#include "engine/scene/particle_system.h"

namespace content {

// A place in the grid: x counts to the east and y to the north.
using Cell = glm::ivec2;

struct MapTile {
  enum class Pattern { kRough, kSlabs, kChecks, kPlain };

  std::vector<std::string> ground;
  Pattern pattern = Pattern::kRough;
  bool glow = false;
  std::string on = ".";  // The tile whose ground it takes when it has none.
  std::vector<std::string> mark;
  std::vector<Json> scatter;

  std::vector<std::string> models;
  std::vector<std::string> shapes;
  std::vector<std::string> tints;
  Vec2 footprint{1};
  std::optional<Range> turn;
  Range scale = 1;
  std::optional<bool> solid;

  void Describe(Fields& fields);
  bool HasProp() const { return !models.empty() || !shapes.empty(); }
  bool Solid() const { return solid.value_or(HasProp()); }
};

class MapLayout {
 public:
  // The endless floor is moved along in steps of this length, so its grid must be exactly as long.
  static constexpr int kEndlessSide = 50;

  explicit MapLayout(const Json& json);
  void Describe(Fields& fields);

  Cell Size() const { return {grid_.front().size(), grid_.size()}; }
  bool Inside(const Cell& cell) const { return cell.x >= 0 && cell.y >= 0 && cell.x < Size().x && cell.y < Size().y; }
  // The cells that a camera can come to see: from the first up to but not including the second.
  std::pair<Cell, Cell> Drawn() const;
  // Beyond the grid an endless map repeats, and any other has its "outside".
  char Symbol(const Cell& cell) const;
  const MapTile& Tile(char symbol) const;
  const MapTile& Tile(const Cell& cell) const { return Tile(Symbol(cell)); }
  Cell Start() const;
  // Of a point measured in cells from the grid's south-west corner. The grid's middle is the origin.
  Vec3 Position(const Vec2& point) const;
  Vec3 Centre(const Cell& cell) const { return Position(Vec2(cell) + 0.5f); }
  // The same draws for the same cell and purpose in every build.
  RandomSource Dice(const Cell& cell, int purpose) const;

  int cell_size = 2;
  bool endless = false;
  Palette colors;
  Json camera = Json::Object();
  std::vector<Json> nodes;

 private:
  Cell Wrapped(const Cell& cell) const { return endless ? (cell % Size() + Size()) % Size() : cell; }

  std::string name_;
  std::string outside_ = ".";
  std::vector<std::string> grid_;
  std::map<std::string, MapTile> legend_;
};

// Visits the cells from `low` up to but not including `high`, row by row from the south.
template <class Visit>
void ForEachCell(const Cell& low, const Cell& high, const Visit& visit) {
  for (int y = low.y; y < high.y; ++y) {
    for (int x = low.x; x < high.x; ++x) visit(Cell(x, y));
  }
}

template <class T>
const T& Pick(const std::vector<T>& choices, RandomSource& dice) {
  return choices.at(dice.Int(0, Count(choices)));
}

}  // namespace content

/*
 * Turns lines of text into one mesh of coloured triangles. Words cuts a line up, ParseShape fills
 * a Shape from it, and BuildShape spins an outline into a unit solid, tapers and colours it, and
 * places its copies. Geometry's Append does the joining at both levels, copies into a shape and
 * shapes into the whole. A fault in any of these steps reaches BuildShapes, which adds the line
 * that caused it.
 */
#include "content/shapes.h"

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <optional>
#include <sstream>

#include "engine/core/fault.h"
#include "engine/core/numbers.h"

namespace content {
namespace {

constexpr float kTurn = glm::two_pi<float>();

struct Shape {
  std::string kind;
  Vec3 size{1};
  Vec3 at{0};
  Vec3 turn{0};
  Vec3 color{0.8f};
  Vec2 taper{1};
  char along = 'y';
  // 0 stands for the usual number of the shape's kind.
  int sides = 0;
  int around = 1;
  int repeat = 1;
  Vec3 step{0};
  bool mirror = false;
  bool glow = false;
};

class Words {
 public:
  explicit Words(const std::string& line) {
    std::istringstream stream(line);
    for (std::string word; stream >> word;) words_.push_back(word);
  }

  bool Done() const { return next_ == words_.size(); }

  std::string Word() {
    if (Done()) Fail("it ends too early");
    return words_[next_++];
  }

  // A word that is no number stays for the next reader, which is how optional numbers end: in "box
  // 1 2 at 0 1 0" the size stops at "at", and the depth becomes 1.
  std::optional<float> TryNumber() {
    if (Done()) return std::nullopt;
    const std::optional<float> value = TryParseFloat(words_[next_]);
    if (value) ++next_;
    return value;
  }

  float Number() {
    if (const auto value = TryNumber()) return *value;
    Fail("a number is missing");
  }

  int Count() {
    constexpr float kMost = 256;
    const float value = Number();
    // Written as a negation so that NaN fails too. A fraction passes and is cut off: 3.7 counts as
    // 3.
    if (!(value >= 1 && value <= kMost)) Fail("a count is from 1 to 256");
    return Trunc(value);
  }

  // The braces matter: they make the three reads run from left to right, which the arguments of a
  // plain call need not do.
  Vec3 Vector() { return {Number(), Number(), Number()}; }

  // One number is every side; two are width and height, with the depth as the width.
  Vec3 Size() {
    const float width = Number();
    const float height = TryNumber().value_or(width);
    return {width, height, TryNumber().value_or(width)};
  }

 private:
  std::vector<std::string> words_;
  size_t next_ = 0;
};

Shape ParseShape(const std::string& line, const Palette& palette) {
  Words words(line);
  Shape shape;
  shape.kind = words.Word();
  shape.size = words.Size();
  while (!words.Done()) {
    const std::string word = words.Word();
    if (word == "at") {
      shape.at = words.Vector();
    } else if (word == "on") {
      // The point is where the middle of the base stands before any turn: "box 1 2 1 on 0 0 0" has
      // its centre at y = 1. This needs the size, which is why the size comes first in a line.
      shape.at = words.Vector() + Vec3(0, shape.size.y / 2, 0);
    } else if (word == "turn") {
      shape.turn = words.Vector();
    } else if (word == "taper") {
      shape.taper.x = words.Number();
      shape.taper.y = words.TryNumber().value_or(shape.taper.x);
    } else if (word == "along") {
      // The first letter decides; any but x and z leaves the solid upright.
      shape.along = words.Word().front();
    } else if (word == "sides") {
      shape.sides = words.Count();
    } else if (word == "around") {
      shape.around = words.Count();
    } else if (word == "repeat") {
      shape.repeat = words.Count();
      shape.step = words.Vector();
    } else if (word == "mirror") {
      shape.mirror = true;
    } else if (word == "glow") {
      shape.glow = true;
    } else {
      // Every word not known above is taken for a colour, so a misspelt one is reported as not
      // being a colour.
      shape.color = ParseColor(word, palette);
    }
  }
  return shape;
}

// A point of an outline that is spun about the y axis; the solid fits a unit cube.
struct Level {
  float radius;
  float y;
};

// The outline must run so that the outside is on its way up, as from the bottom to the top of a
// wall, or the triangles face inwards. Neighbouring triangles share vertices. For a square, radius
// 0.5 becomes 0.707 at 45 degrees, which puts a corner at 0.5, 0.5.
Geometry Spin(const std::vector<Level>& outline, int sides) {
  // A square is turned and widened so that its sides, not its corners, touch the cube.
  const float phase = sides == 4 ? kTurn / 8 : 0;
  const float reach = sides == 4 ? glm::root_two<float>() : 1;
  Geometry solid;
  std::vector<uint32_t> starts;
  for (const Level& level : outline) {
    starts.push_back(solid.vertices.size());
    // A level of radius 0 is a tip and gets a single vertex.
    for (int side = 0; side < (level.radius > 0 ? sides : 1); ++side) {
      const float angle = phase + kTurn * static_cast<float>(side) / static_cast<float>(sides);
      const float radius = level.radius * reach;
      solid.vertices.push_back({{radius * std::sin(angle), level.y, radius * std::cos(angle)}, {}});
    }
  }
  const auto at = [&](size_t level, int side) {
    // The side after the last wraps round to the first, and a tip answers with its one vertex for
    // any side.
    return starts[level] + static_cast<uint32_t>(outline[level].radius > 0 ? side % sides : 0);
  };
  const auto add = [&](uint32_t a, uint32_t b, uint32_t c) {
    // Drops triangles that have shrunk to a line: one of each pair at a tip, and the two of each
    // cap's fan that touch its first vertex twice. A cap of 8 sides keeps 6.
    if (a != b && b != c && a != c) solid.lit.insert(solid.lit.end(), {a, b, c});
  };
  const size_t top = outline.size() - 1;
  // An outline that ends at the height it began, like the ring's, closes on itself and needs no
  // caps. A single level has no walls and gets just the cap that faces up.
  const bool open = outline.front().y != outline.back().y;
  for (int side = 0; side < sides; ++side) {
    for (size_t level = 0; level < top; ++level) {
      add(at(level, side), at(level, side + 1), at(level + 1, side + 1));
      add(at(level, side), at(level + 1, side + 1), at(level + 1, side));
    }
    if (open) add(at(0, 0), at(0, side + 1), at(0, side));
    if (open || top == 0) add(at(top, 0), at(top, side), at(top, side + 1));
  }
  return solid;
}

Geometry UnitSolid(const Shape& shape) {
  // Fewer than three sides enclose nothing, so "sides 2" gives 3. A box ignores the word.
  const auto sides = [&](int usual) { return std::max(3, shape.sides > 0 ? shape.sides : usual); };
  if (shape.kind == "box") return Spin({{0.5f, -0.5f}, {0.5f, 0.5f}}, 4);
  if (shape.kind == "cyl") return Spin({{0.5f, -0.5f}, {0.5f, 0.5f}}, sides(8));
  if (shape.kind == "cone") return Spin({{0.5f, -0.5f}, {0, 0.5f}}, sides(6));
  if (shape.kind == "gem") return Spin({{0, -0.5f}, {0.5f, 0}, {0, 0.5f}}, sides(4));
  if (shape.kind == "ball") return Spin({{0.26f, -0.5f}, {0.5f, -0.2f}, {0.5f, 0.2f}, {0.26f, 0.5f}}, sides(6));
  if (shape.kind == "dome") return Spin({{0.5f, -0.5f}, {0.4f, 0.2f}, {0, 0.5f}}, sides(8));
  if (shape.kind == "flat") return Spin({{0.5f, 0}}, sides(4));
  if (shape.kind == "ring") {
    return Spin({{0.5f, -0.5f}, {0.5f, 0.5f}, {0.38f, 0.5f}, {0.38f, -0.5f}, {0.5f, -0.5f}}, sides(10));
  }
  Fail("\"{}\" is not a shape", shape.kind);
}

Mat4 Rotation(float degrees, const Vec3& axis) { return glm::rotate(Mat4(1), glm::radians(degrees), axis); }

// Applied from right to left: axis, size, turns about z, x and y, then the move. The size comes
// after the axis, so "cyl 3 1 1 along x" is 3 long in x and 1 thick.
Mat4 Placement(const Shape& shape) {
  Mat4 axis(1);
  if (shape.along == 'z') axis = Rotation(90, {1, 0, 0});
  if (shape.along == 'x') axis = Rotation(-90, {0, 0, 1});
  return glm::translate(Mat4(1), shape.at) * Rotation(shape.turn.y, {0, 1, 0}) * Rotation(shape.turn.x, {1, 0, 0}) *
         Rotation(shape.turn.z, {0, 0, 1}) * glm::scale(Mat4(1), shape.size) * axis;
}

Geometry BuildShape(const Shape& shape) {
  Geometry solid = UnitSolid(shape);
  for (Geometry::Vertex& vertex : solid.vertices) {
    // The bottom keeps its full width and the top gets the taper: with 0.5, the middle is 0.75
    // wide. This happens before Placement, so the taper follows the solid's own axis.
    const Vec2 width = glm::mix(Vec2(1), shape.taper, vertex.position.y + 0.5f);
    vertex.position *= Vec3(width.x, 1, width.y);
    vertex.color = shape.color;
  }
  // Spin fills `lit` alone, so the swap moves every triangle over.
  if (shape.glow) std::swap(solid.lit, solid.glowing);

  Geometry copies;
  for (int turn = 0; turn < shape.around; ++turn) {
    const Mat4 spin = Rotation(360.0f * static_cast<float>(turn) / static_cast<float>(shape.around), {0, 1, 0});
    for (int copy = 0; copy < shape.repeat; ++copy) {
      // The step is taken inside the spin, so each row of repeats points its own way round.
      // "around 4 repeat 3 mirror" makes 24 copies.
      const Mat4 place = glm::translate(spin, shape.step * static_cast<float>(copy)) * Placement(shape);
      copies.Append(solid, place);
      if (shape.mirror) copies.Append(solid, Mirror() * place);
    }
  }
  return copies;
}

}  // namespace

void Geometry::Append(const Geometry& other, const Mat4& transform, int joint) {
  // Taken before the new vertices go in, as the other geometry's indices count from 0. `other`
  // must not be this geometry, whose list grows while it is read.
  const auto base = static_cast<uint32_t>(vertices.size());
  for (const Vertex& vertex : other.vertices) {
    vertices.push_back({transform * Vec4(vertex.position, 1), vertex.color, vertex.joint + joint});
  }
  // A mirroring transform turns triangles inside out; exchanging their second and third corners
  // makes them face outwards again.
  const size_t swap = glm::determinant(transform) < 0 ? 1 : 0;
  const auto copy = [&](const std::vector<uint32_t>& from, std::vector<uint32_t>& to) {
    for (size_t i = 0; i < from.size(); i += 3) {
      to.insert(to.end(), {base + from[i], base + from[i + 1 + swap], base + from[i + 2 - swap]});
    }
  };
  copy(other.lit, lit);
  copy(other.glowing, glowing);
}

Mat4 Mirror() { return glm::scale(Mat4(1), {-1, 1, 1}); }

Vec3 ParseColor(const std::string& text, const Palette& palette) {
  const auto named = palette.find(text);
  // A palette name is looked up once, so its entry must be a colour code, not another name.
  const std::string& code = named == palette.end() ? text : named->second;
  if (const auto color = Color::Parse(code)) return {color->r, color->g, color->b};
  Fail("\"{}\" is not a colour", text);
}

Geometry BuildShapes(const std::vector<std::string>& lines, const Palette& palette) {
  Geometry all;
  for (const std::string& line : lines) {
    try {
      all.Append(BuildShape(ParseShape(line, palette)));
    } catch (const Fault& error) {
      Fail("shape \"{}\": {}", line, error.what());
    }
  }
  return all;
}

}  // namespace content

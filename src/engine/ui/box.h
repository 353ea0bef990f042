// Flat geometry for the interface. Y points up, on the screen too.
#pragma once

#include <optional>

#include "engine/core/math.h"

namespace engine {

// An upright rectangle.
struct Box {
  Vec2 min{0};
  Vec2 max{0};

  Vec2 Size() const { return max - min; }
  Vec2 Centre() const { return At(Vec2(0.5f)); }
  // (0, 0) is the bottom left corner and (1, 1) the top right.
  Vec2 At(const Vec2& share) const { return min + Size() * share; }
  Box Part(const Box& shares) const { return {At(shares.min), At(shares.max)}; }
  bool Empty() const { return max.x <= min.x || max.y <= min.y; }
  bool Contains(const Vec2& point) const {
    return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
  }
  Box Intersection(const Box& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
  bool operator==(const Box&) const = default;
};

inline const Box kUnitBox{Vec2(0), Vec2(1)};

// Maps one flat space into another.
struct Affine {
  Vec2 x_axis{1, 0};
  Vec2 y_axis{0, 1};
  Vec2 origin{0};

  Vec2 Direction(const Vec2& v) const { return {x_axis.x * v.x + y_axis.x * v.y, x_axis.y * v.x + y_axis.y * v.y}; }
  Vec2 operator()(const Vec2& point) const { return origin + Direction(point); }
  // `inner` first, then this.
  Affine operator*(const Affine& inner) const {
    return {Direction(inner.x_axis), Direction(inner.y_axis), (*this)(inner.origin)};
  }
  float Determinant() const { return x_axis.x * y_axis.y - x_axis.y * y_axis.x; }
  // Nothing when the map squashes the plane flat.
  std::optional<Vec2> Invert(const Vec2& point) const {
    const float determinant = Determinant();
    if (determinant == 0) return std::nullopt;
    const Vec2 v = point - origin;
    return Vec2(v.x * y_axis.y - v.y * y_axis.x, v.y * x_axis.x - v.x * x_axis.y) / determinant;
  }
  Box Bounds(const Box& box) const {
    const Vec2 centre = (*this)(box.Centre());
    const Vec2 reach = (glm::abs(x_axis * box.Size().x) + glm::abs(y_axis * box.Size().y)) * 0.5f;
    return {centre - reach, centre + reach};
  }
};

// Margins. Authored as one number for all, or as [left, top, right, bottom].
struct Insets {
  float left = 0, top = 0, right = 0, bottom = 0;

  Vec2 Total() const { return {left + right, top + bottom}; }
  Box Inside(const Box& box) const { return {box.min + Vec2(left, bottom), box.max - Vec2(right, top)}; }
};

}  // namespace engine

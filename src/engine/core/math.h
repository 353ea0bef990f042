// Vectors, rotations and colours. Y is up, forward is +z, and a positive yaw turns +z toward +x. Angles are in degrees.
#pragma once

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <numbers>
#include <optional>
#include <string_view>

namespace engine {

// All start as zero, or as the identity.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kDegToRad = kPi / 180;
inline constexpr float kRadToDeg = 180 / kPi;

inline const Vec3 kAxisX{1, 0, 0};
inline const Vec3 kAxisY{0, 1, 0};
inline const Vec3 kAxisZ{0, 0, 1};

struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
    return {static_cast<float>(r) / 255, static_cast<float>(g) / 255, static_cast<float>(b) / 255,
            static_cast<float>(a) / 255};
  }
  // "#RRGGBB" or "#RRGGBBAA".
  static std::optional<Color> Parse(std::string_view text);

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  bool operator==(const Color&) const = default;
};

constexpr float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

// Mix goes beyond its ends; Lerp clamps t to [0, 1].
template <class T>
constexpr T Mix(const T& from, const T& to, float t) {
  return from + (to - from) * t;
}
constexpr Color Mix(const Color& from, const Color& to, float t) {
  return {Mix(from.r, to.r, t), Mix(from.g, to.g, t), Mix(from.b, to.b, t), Mix(from.a, to.a, t)};
}
// The shortest way round.
Quat Mix(const Quat& from, const Quat& to, float t);
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
  return Mix(from, to, Clamp01(t));
}

inline float Dot(const Vec2& a, const Vec2& b) { return a.x * b.x + a.y * b.y; }
inline float Dot(const Vec3& a, const Vec3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline Vec3 Cross(const Vec3& a, const Vec3& b) { return glm::cross(a, b); }
inline float LengthSquared(const Vec2& v) { return Dot(v, v); }
inline float LengthSquared(const Vec3& v) { return Dot(v, v); }
inline float Length(const Vec2& v) { return std::sqrt(Dot(v, v)); }
inline float Length(const Vec3& v) { return std::sqrt(Dot(v, v)); }
inline float Distance(const Vec2& a, const Vec2& b) { return Length(a - b); }
inline float Distance(const Vec3& a, const Vec3& b) { return Length(a - b); }

// Zero for a vector too short to have a direction.
template <class Vec>
Vec Normalized(const Vec& v) {
  const float length = Length(v);
  return length > 1e-5f ? v / length : Vec(0);
}

// The point's shadow on the ground.
inline Vec3 Flat(const Vec3& v) { return {v.x, 0, v.z}; }

// From 0 to 180; 0 when either vector is zero.
float AngleBetween(const Vec3& a, const Vec3& b);
float AngleBetween(const Vec2& a, const Vec2& b);

// Rolls about z, then pitches about x, then yaws about y.
Quat FromEuler(const Vec3& degrees);
// The inverse, with each angle in [0, 360).
Vec3 ToEuler(const Quat& rotation);
Quat AboutAxis(const Vec3& axis, float degrees);
inline Quat FromYaw(float degrees) { return AboutAxis(kAxisY, degrees); }
// Turns +z to `forward` and keeps +y as near to `up` as it can. A zero direction gives the identity.
Quat Facing(const Vec3& forward, const Vec3& up = kAxisY);
// The shortest rotation that turns one direction into the other.
Quat RotationBetween(const Vec3& from, const Vec3& to);

}  // namespace engine

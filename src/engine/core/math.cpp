/*
 * Parses colours and converts between quaternions, Euler angles, axes and directions. Every
 * rotation built from a direction normalises it first, and one too short for that ends in the
 * identity. Facing falls back on RotationBetween, which uses AboutAxis for its half turn.
 */
#include "engine/core/math.h"

#include <charconv>
#include <cstdint>

namespace engine {
namespace {

constexpr float kTiny = 1e-6f;

float WrapDegrees(double radians) {
  const double degrees = radians * 180 / std::numbers::pi;
  // Rounding noise must not turn 0 into 360.
  if (degrees < -1e-4) return static_cast<float>(degrees + 360);
  return static_cast<float>(std::max(degrees, 0.0));
}

}  // namespace

std::optional<Color> Color::Parse(std::string_view text) {
  if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
  uint32_t bits = 0;
  const char* end = text.data() + text.size();
  if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
  // Six digits lack alpha, so they move up a byte and get a full one: "#FF8000" becomes
  // 0xFF8000FF.
  if (text.size() == 7) bits = bits << 8 | 0xFF;
  const auto byte = [bits](int shift) { return static_cast<int>(bits >> shift & 0xFF); };
  return FromBytes(byte(24), byte(16), byte(8), byte(0));
}

Quat Mix(const Quat& from, const Quat& to, float t) { return glm::normalize(glm::slerp(from, to, t)); }

float AngleBetween(const Vec3& a, const Vec3& b) {
  const float lengths = std::sqrt(LengthSquared(a) * LengthSquared(b));
  if (lengths < 1e-15f) return 0;
  // Rounding can push the cosine of parallel vectors just past 1, where acos gives NaN.
  return std::acos(std::clamp(Dot(a, b) / lengths, -1.0f, 1.0f)) * kRadToDeg;
}

float AngleBetween(const Vec2& a, const Vec2& b) { return AngleBetween(Vec3(a, 0), Vec3(b, 0)); }

Quat AboutAxis(const Vec3& axis, float degrees) {
  const Vec3 unit = Normalized(axis);
  return unit == Vec3(0) ? Quat() : glm::angleAxis(degrees * kDegToRad, unit);
}

Quat FromEuler(const Vec3& degrees) {
  Quat rotation = glm::angleAxis(degrees.y * kDegToRad, kAxisY);
  if (degrees.x != 0) rotation *= glm::angleAxis(degrees.x * kDegToRad, kAxisX);
  if (degrees.z != 0) rotation *= glm::angleAxis(degrees.z * kDegToRad, kAxisZ);
  return rotation;
}

Vec3 ToEuler(const Quat& rotation) {
  const glm::dmat3 axes = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
  const double level = std::hypot(axes[2].x, axes[2].z);
  // `level` is never negative, so pitch stays within 90 degrees of the horizon and other triples
  // come back as an equal rotation: (100, 0, 0) reads as (80, 180, 180).
  const float pitch = WrapDegrees(std::atan2(-axes[2].y, level));
  // Looking straight up or down, yaw and roll are one turn.
  if (level < 1e-5) return {pitch, WrapDegrees(std::atan2(-axes[0].z, axes[0].x)), 0};
  return {pitch, WrapDegrees(std::atan2(axes[2].x, axes[2].z)), WrapDegrees(std::atan2(axes[0].y, axes[1].y))};
}

Quat Facing(const Vec3& forward, const Vec3& up) {
  const Vec3 z = Normalized(forward);
  if (z == Vec3(0)) return {};
  // Zero when `up` is parallel to `forward`, which leaves the roll open.
  const Vec3 x = Normalized(Cross(up, z));
  if (x == Vec3(0)) return RotationBetween(kAxisZ, z);
  return glm::quat_cast(glm::mat3(x, Cross(z, x), z));
}

Quat RotationBetween(const Vec3& from, const Vec3& to) {
  const Vec3 a = Normalized(from);
  const Vec3 b = Normalized(to);
  const float cosine = Dot(a, b);
  // Normalising (1 + cosine, cross) halves the angle without trigonometry. For opposite directions
  // both parts vanish, so those take the half turn below.
  if (cosine > kTiny - 1) return glm::normalize(Quat(1 + cosine, Cross(a, b)));
  const Vec3 helper = std::abs(a.y) < 0.9f ? kAxisY : kAxisX;
  // Taking away the part along `a` leaves an axis at right angles to it; the helper is chosen so
  // that enough remains.
  return AboutAxis(helper - a * Dot(a, helper), 180);
}

}  // namespace engine

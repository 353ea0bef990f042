#include <array>

#include "engine/scene/tween.h"

namespace engine {
namespace {

float Sine(float t) { return 1 - std::cos(t * kPi / 2); }
float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }
float Circ(float t) { return 1 - std::sqrt(1 - t * t); }

float Back(float t) {
  constexpr float kOvershoot = 1.70158f;
  return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

// Four parabolas, each half as wide as the next.
float Bounce(float t) {
  const float x = (1 - t) * 2.75f;
  const auto arc = [x](float centre, float half_width) {
    return half_width * half_width - (x - centre) * (x - centre);
  };
  return std::max({arc(0, 1), arc(1.5f, 0.5f), arc(2.25f, 0.25f), arc(2.625f, 0.125f)});
}

}  // namespace

float ApplyEase(Ease ease, float t) {
  if (ease == Ease::kLinear || t <= 0 || t >= 1) return Clamp01(t);
  // After kLinear the eases come in threes: in, out, and both.
  constexpr std::array kCurves = {Sine, Quad, Cubic, Circ, Back, Bounce};
  const int index = static_cast<int>(ease) - 1;
  const auto in = At(kCurves, index / 3);
  if (index % 3 == 0) return in(t);
  if (index % 3 == 1) return 1 - in(1 - t);
  return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace engine

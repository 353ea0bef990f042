/*
 * Draws 64-bit values from a seeded state and cuts them to integer or real ranges.
 */
#include "engine/core/random.h"

#include <cstdlib>

namespace engine {

// SplitMix64. The standard distributions differ between libraries, so ranges are cut here.
uint64_t RandomSource::Next() {
  uint64_t bits = state_ += 0x9E3779B97F4A7C15;
  bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
  bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
  return bits ^ (bits >> 31);
}

int RandomSource::Int(int min, int max) {
  // Taken in 64 bits because the full int range overflows an int. Equal bounds return without a
  // draw, leaving the sequence where it was.
  const int64_t span = int64_t{max} - min;
  if (span == 0) return min;
  const auto offset = static_cast<int64_t>(Next() % static_cast<uint64_t>(std::abs(span)));
  return static_cast<int>(span > 0 ? min + offset : min - offset);
}

float RandomSource::Float(float min, float max) {
  return static_cast<float>(min + (static_cast<double>(max) - min) * Fraction());
}

// The top 53 bits fill a double exactly, so the result never rounds up to 1.
double RandomSource::Fraction() { return static_cast<double>(Next() >> 11) * 0x1p-53; }

}  // namespace engine

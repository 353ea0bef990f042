// Seeded random numbers that are the same on every machine.
#pragma once

#include <cstdint>

namespace engine {

// A source of its own, for what must not disturb the game's draws: particles, sounds, the playtest's bot.
class RandomSource {
 public:
  explicit RandomSource(uint64_t seed = 1) : state_(seed) {}

  // From min up to but not including max; min when they are equal. Reversed bounds count down from min.
  int Int(int min, int max);
  // From min to max.
  float Float(float min, float max);
  // From 0 up to but not including 1.
  double Fraction();

 private:
  uint64_t Next();

  uint64_t state_;
};

// The game's one source.
class Random {
 public:
  static void Seed(uint64_t seed) { source_ = RandomSource(seed); }
  static int Int(int min, int max) { return source_.Int(min, max); }
  static float Float(float min, float max) { return source_.Float(min, max); }
  static double Fraction() { return source_.Fraction(); }
  // Any one element. An empty list is a fault.
  template <class List>
  static auto Pick(const List& list) {
    return list.at(Int(0, static_cast<int>(list.size())));
  }

 private:
  static inline RandomSource source_{1};
};

}  // namespace engine

// Sparks, smoke and glows. Only its clock runs each frame: the particles are worked out when a camera looks.
#pragma once

#include <vector>

#include "engine/core/random.h"
#include "engine/render/renderer.h"

namespace engine {

class Json;
struct FieldContext;

// Written as one number, or as the two ends of a random choice.
struct Range {
  float low = 0, high = 0;

  Range(float value = 0) : low(value), high(value) {}
  Range(float from, float to) : low(from), high(to) {}
  Range operator*(float factor) const { return {low * factor, high * factor}; }
};

void ReadField(const Json& json, Range& range, const FieldContext& context);

// docs/content.md describes each of these.
struct Emitter {
  enum class Shape { kSphere, kDome, kCircle, kRing, kUp, kCone, kFan };
  enum class Facing { kCamera, kGround, kUpright, kMotion, kBeam, kColumn };

  int count = 0;
  float rate = 0;
  float delay = 0;
  float duration = 1;
  bool loop = false;
  bool hold = false;
  bool autoplay = true;
  bool in_world = false;

  Shape shape = Shape::kSphere;
  float angle = 15;  // Between the axis and the edge.
  float radius = 0;
  Vec3 box{0};
  Range life = 0.5f;
  Range speed = 0;
  float gravity = 0;
  float drag = 0;
  float orbit = 0;

  const Sprite* sprite = nullptr;
  Facing facing = Facing::kCamera;
  Range size = 1;
  float length = 0;  // The size along the sprite's height; 0 is the same as across.
  Range roll = 0;
  Range spin = 0;
  std::vector<float> grow{1};
  std::vector<float> fade{1, 1, 0};
  std::vector<Color> colors{Color{}};
  bool additive = true;
  int order = 0;

  void Describe(Fields& fields);
};

// Play, Pause, Stop and Simulate also reach every system below this one.
class ParticleSystem : public Renderer {
 public:
  void Describe(Fields& fields) override;

  // Goes on after Pause or Simulate, does nothing while it plays, and starts afresh when it has stopped or run out.
  void Play();
  void Pause();
  // Ends the emission; the particles live out their lives.
  void Stop();
  // Shows it, paused, as it is so long after its start.
  void Simulate(float seconds);
  void Restart();
  bool Playing() const;

  // Changes reach the particles emitted from now on.
  Emitter emitter;
  float simulation_speed = 1;

 private:
  enum class State { kIdle, kPlaying, kPaused };
  struct Particle {
    float birth, life, size, roll, spin;
    Vec3 origin, velocity;
  };

  void OnEnable() override;
  void OnDisable() override;
  void OnAnimate() override;
  void AddTo(DrawList& list, const Color& tint) override;

  void Rewind();
  float EmissionEnd() const;
  bool RunOut() const;
  void CatchUp();
  void Emit(float birth);
  void AddParticle(DrawList& list, const QuadStyle& style, const Particle& particle, const Color& tint) const;

  State state_ = State::kIdle;
  float time_ = 0;
  float emitted_until_ = 0;
  float stopped_at_ = 0;
  Vec3 last_position_{0};
  Vec3 velocity_{0};
  std::vector<Particle> particles_;
  RandomSource random_;
};

}  // namespace engine

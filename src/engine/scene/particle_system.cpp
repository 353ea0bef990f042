/*
 * Emits, ages and draws particles whose path follows from values drawn at birth. OnAnimate only
 * advances the time; AddTo then calls CatchUp, which emits what fell due and drops what has
 * expired, and AddParticle works out each place from the particle's age. Play, Pause, Stop,
 * Simulate and Restart act on each system on the node and below it. A stopped system draws on
 * until RunOut, so that its living particles can finish.
 */
#include "engine/scene/particle_system.h"

#include <limits>

#include "engine/core/clock.h"
#include "engine/core/numbers.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/sprite.h"

namespace engine {
namespace {

constexpr int kMostParticles = 1000;
constexpr float kNever = std::numeric_limits<float>::infinity();

// A curve's values are spread evenly over a life.
template <class T>
T Sample(const std::vector<T>& curve, float t) {
  // With three values, t = 0.75 gives 1.5, halfway between the second and the third; at t = 1 the
  // upper index is held at the last. An empty curve would break this, so ReadCurve refuses one.
  const float at = Clamp01(t) * static_cast<float>(curve.size() - 1);
  const int from = Trunc(at);
  return Mix(curve[from], curve[std::min(from + 1, Count(curve) - 1)], at - static_cast<float>(from));
}

// One value, or a list of them.
template <class T>
void ReadCurve(const Json& json, std::vector<T>& curve, const FieldContext& context) {
  ReadField(json.IsArray() ? json : Json::Array().Push(json), curve, context);
  if (curve.empty()) Fail("a curve needs a value");
}

Vec3 Direction(const Emitter& emitter, RandomSource& random) {
  using enum Emitter::Shape;
  const float round = random.Float(0, 2 * kPi);
  const Vec2 circle(std::cos(round), std::sin(round));
  const float spread = emitter.angle * kDegToRad;
  // A unit vector at height `y`: 0.6 leaves 0.8 for the circle. Heights drawn evenly spread the
  // directions evenly over the sphere.
  const auto around_y = [&](float y) { return Vec3(circle.x, 0, circle.y) * std::sqrt(1 - y * y) + kAxisY * y; };
  switch (emitter.shape) {
    case kSphere:
      return around_y(random.Float(-1, 1));
    case kDome:
      return around_y(random.Float(0, 1));
    case kCircle:
      return around_y(0);
    case kRing:
      return {circle, 0};
    case kUp:
      // An angle of 60 gives heights from 0.5 to 1, so at most 60 degrees from the Y axis.
      return around_y(random.Float(std::cos(spread), 1));
    case kCone: {
      const Vec3 up = around_y(random.Float(std::cos(spread), 1));
      return {up.x, up.z, up.y};
    }
    case kFan:
      return FromYaw(random.Float(-emitter.angle, emitter.angle)) * kAxisZ;
  }
  return kAxisY;
}

// Each system that starts gets a seed of its own, none of them from the game's source.
uint64_t NextSeed() {
  static uint64_t seed = 0;
  return ++seed;
}

}  // namespace

void ReadField(const Json& json, Range& range, const FieldContext& /*context*/) {
  range = json.IsArray() ? Range(json[0].Float(), json[1].Float()) : Range(json.Float());
}

void Emitter::Describe(Fields& fields) {
  fields("count", count);
  fields("rate", rate);
  fields("delay", delay);
  fields("duration", duration);
  fields("loop", loop);
  fields("hold", hold);
  fields("autoplay", autoplay);
  fields("in_world", in_world);
  fields.Choice("shape", shape, {"sphere", "dome", "circle", "ring", "up", "cone", "fan"});
  fields("angle", angle);
  fields("radius", radius);
  fields("box", box);
  fields("life", life);
  fields("speed", speed);
  fields("gravity", gravity);
  fields("drag", drag);
  fields("orbit", orbit);
  fields("sprite", sprite);
  fields.Choice("facing", facing, {"camera", "ground", "upright", "motion", "beam", "column"});
  fields("size", size);
  fields("length", length);
  fields("roll", roll);
  fields("spin", spin);
  fields.Custom("grow", grow, ReadCurve<float>);
  fields.Custom("fade", fade, ReadCurve<float>);
  fields.Custom("color", colors, ReadCurve<Color>);
  fields("additive", additive);
  fields("order", order);
}

void ParticleSystem::Describe(Fields& fields) {
  emitter.Describe(fields);
  Renderer::Describe(fields);
}

void ParticleSystem::Play() {
  // Found before the loop, because Rewind changes the states that Playing() reads. When under way,
  // paused systems resume where they were, and only idle or stopped ones start anew.
  const bool under_way = state_ == State::kPaused || Playing();
  for (ParticleSystem* system : node().FindAllBelow<ParticleSystem>()) {
    if (!under_way || system->state_ == State::kIdle || system->stopped_at_ != kNever) system->Rewind();
    system->state_ = State::kPlaying;
  }
}

void ParticleSystem::Pause() {
  for (ParticleSystem* system : node().FindAllBelow<ParticleSystem>()) {
    if (system->state_ == State::kPlaying) system->state_ = State::kPaused;
  }
}

void ParticleSystem::Stop() {
  for (ParticleSystem* system : node().FindAllBelow<ParticleSystem>()) {
    // A second Stop does not move the time of the first: stopped at 2, then again at 3, it stays
    // 2.
    system->stopped_at_ = std::min(system->stopped_at_, system->time_);
    // A paused system has to run again for its last particles to age and go.
    if (system->state_ == State::kPaused) system->state_ = State::kPlaying;
  }
}

void ParticleSystem::Simulate(float seconds) {
  for (ParticleSystem* system : node().FindAllBelow<ParticleSystem>()) {
    system->Rewind();
    // No particles are made here: the next CatchUp makes those that would still be alive at this
    // time.
    system->time_ = seconds;
    system->state_ = State::kPaused;
  }
}

void ParticleSystem::Restart() {
  for (ParticleSystem* system : node().FindAllBelow<ParticleSystem>()) system->Rewind();
}

bool ParticleSystem::Playing() const {
  return std::ranges::any_of(node().FindAllBelow<ParticleSystem>(), [](const ParticleSystem* system) {
    return system->state_ == State::kPlaying && system->stopped_at_ == kNever && !system->RunOut();
  });
}

void ParticleSystem::OnEnable() {
  Renderer::OnEnable();
  if (emitter.autoplay) Rewind();
}

void ParticleSystem::OnDisable() {
  Renderer::OnDisable();
  state_ = State::kIdle;
}

void ParticleSystem::OnAnimate() {
  if (state_ != State::kPlaying) return;
  const float seconds = Clock::Delta() * simulation_speed;
  if (emitter.in_world) {
    const Vec3 stride = node().Position() - std::exchange(last_position_, node().Position());
    // One unit in 0.1 seconds gives 10. At time 0 `last_position_` may stem from an earlier run,
    // and a stride of kLongestStride or more is a jump, so both count as no motion.
    velocity_ = time_ > 0 && seconds > 0 && Length(stride) < Node::kLongestStride ? stride / seconds : Vec3(0);
  }
  time_ += seconds;
}

void ParticleSystem::Rewind() {
  state_ = State::kPlaying;
  time_ = 0;
  emitted_until_ = 0;
  stopped_at_ = kNever;
  particles_.clear();
  random_ = RandomSource(NextSeed());
}

float ParticleSystem::EmissionEnd() const {
  // Without a rate only the burst at the delay remains: delay 1 and duration 5 end at 1, but with
  // a rate at 6.
  const float end = emitter.delay + (emitter.rate > 0 ? emitter.duration : 0);
  return emitter.loop || emitter.hold ? kNever : end;
}

bool ParticleSystem::RunOut() const {
  // The last particle may live for the longest life: emission cut at 2 with lives up to 1.5 runs
  // out after 3.5.
  return (emitter.count <= 0 && emitter.rate <= 0) || time_ > std::min(EmissionEnd(), stopped_at_) + emitter.life.high;
}

// Emits what was due since the last look, leaving out the particles that would already be gone.
void ParticleSystem::CatchUp() {
  // Counted from the end of the delay. At time 10, with lives up to 2 and a delay of 1, this is 7
  // or later. Held particles do not expire, so none are left out.
  const float from = std::max(emitted_until_, emitter.hold ? 0 : time_ - emitter.life.high) - emitter.delay;
  const float to = std::min(time_, stopped_at_) - emitter.delay;
  // A beat due exactly now is left to the next call, which takes up where this one ended.
  emitted_until_ = time_;
  const auto each_beat = [&](float interval, float end, int count) {
    // From 7 with an interval of 2, the first beat is number 4, due at 8. Within the delay `from`
    // is negative and beat 0 comes first.
    const float first = std::max(std::ceil(from / interval), 0.0f);
    for (int beat = 0; beat < kMostParticles; ++beat) {
      const float due = (first + static_cast<float>(beat)) * interval;
      if (!(due < std::min(to, end))) return;
      for (int i = 0; i < count && Count(particles_) < kMostParticles; ++i) Emit(emitter.delay + due);
    }
  };
  // Hold wins over loop: one round is emitted and then kept.
  const bool repeats = emitter.loop && !emitter.hold;
  // A duration of 3 gives bursts at 0, 3, 6 and so on when it repeats, else only the one at 0.
  if (emitter.count > 0) each_beat(emitter.duration, repeats ? kNever : emitter.duration, emitter.count);
  if (emitter.rate > 0) each_beat(1 / emitter.rate, repeats ? kNever : emitter.duration, 1);

  const bool held = emitter.hold && stopped_at_ == kNever;
  std::erase_if(particles_, [&](const Particle& particle) { return !held && time_ - particle.birth >= particle.life; });
}

void ParticleSystem::Emit(float birth) {
  const auto draw = [&](const Range& range) { return random_.Float(range.low, range.high); };
  const Vec3 direction = Direction(emitter, random_);
  const Vec3 jitter{draw({-0.5f, 0.5f}), draw({-0.5f, 0.5f}), draw({-0.5f, 0.5f})};
  Vec3 origin = direction * emitter.radius + jitter * emitter.box;
  if (emitter.shape >= Emitter::Shape::kUp) {
    // The root spreads points evenly by area: a quarter of them fall within half the radius, as a
    // quarter of the disc does.
    const Vec3 disc = FromYaw(draw({0, 360})) * kAxisZ * emitter.radius * std::sqrt(draw({0, 1}));
    origin = (emitter.shape == Emitter::Shape::kCone ? Vec3(disc.x, disc.z, 0) : disc) + jitter * emitter.box;
  }
  Vec3 velocity = direction * draw(emitter.speed);
  if (emitter.in_world) {
    // Births fall between frames: at 10 units a second, one due 0.05 seconds ago starts 0.5 back
    // along the node's path.
    origin = node().ToWorld(origin) - velocity_ * (time_ - birth);
    velocity = node().Rotation() * (velocity * node().Scale());
  }
  particles_.push_back(
      {birth, draw(emitter.life), draw(emitter.size), draw(emitter.roll), draw(emitter.spin), origin, velocity});
}

void ParticleSystem::AddTo(DrawList& list, const Color& tint) {
  if (state_ == State::kIdle || RunOut()) return;
  // Particles are made only when drawn, so a system that is not drawn just keeps time.
  CatchUp();
  const QuadStyle style = StyleOf(emitter.sprite, emitter.order, emitter.additive);
  for (const Particle& particle : particles_) AddParticle(list, style, particle, tint);
}

void ParticleSystem::AddParticle(DrawList& list, const QuadStyle& style, const Particle& particle,
                                 const Color& tint) const {
  using enum Emitter::Facing;
  const float age = time_ - particle.birth;
  // Held particles run through their curves over and over: age 5 with life 2 is at 0.5.
  const float t = emitter.hold ? std::fmod(age / particle.life, 1.0f) : age / particle.life;
  Color color = Sample(emitter.colors, t) * tint;
  color.a *= Sample(emitter.fade, t);

  const Vec3 scale = node().Scale();
  // Drag makes speed fall off exponentially, and the way covered is the integral, (1 - slowing) /
  // drag. A drag of 0 would divide by zero there, so plain age is used.
  const float slowing = std::exp(-emitter.drag * age);
  // The speed gained by falling, which drag does not touch: gravity 10 at age 2 gives 20, and a
  // drop of 20 * 2 / 2 = 20. In-world particles skip ToWorld below, so they take the scale here.
  const Vec3 fall = kAxisY * -emitter.gravity * age * (emitter.in_world ? scale.y : 1);
  Vec3 position =
      particle.origin + particle.velocity * (emitter.drag > 0 ? (1 - slowing) / emitter.drag : age) + fall * age / 2.0f;
  Vec3 motion = particle.velocity * slowing + fall;
  if (!emitter.in_world) {
    position = node().ToWorld(emitter.orbit != 0 ? FromYaw(emitter.orbit * age) * position : position);
    motion = node().Rotation() * motion;
  }

  const float grown = Sample(emitter.grow, t) / 2;
  const float half_width = particle.size * grown;
  const float half_length = emitter.length > 0 ? emitter.length * grown : half_width;
  const float roll = (particle.roll + particle.spin * age) * kDegToRad;
  // The half axes of the rolled sprite in the plane of `x` and `y`.
  const auto right = [&](const Vec3& x, const Vec3& y) {
    return (x * std::cos(roll) - y * std::sin(roll)) * half_width;
  };
  const auto up = [&](const Vec3& x, const Vec3& y) { return (x * std::sin(roll) + y * std::cos(roll)) * half_length; };

  if (emitter.facing == kCamera) {
    const Vec3 x = list.right() * scale.x;
    // Both axes take the X scale, so a stretched node does not distort sprites that face the
    // camera.
    const Vec3 y = list.up() * scale.x;
    list.AddBillboard(style, position, right(x, y), up(x, y), color);
  } else if (emitter.facing == kGround || emitter.facing == kUpright) {
    const Vec3 x = node().Right() * scale.x;
    const Vec3 y = emitter.facing == kGround ? node().Forward() * scale.z : node().Up() * scale.y;
    list.AddQuad(style, position, right(x, y), up(x, y), color);
  } else if (emitter.facing == kMotion) {
    // A particle at rest has no direction of its own, so it takes the node's forward axis.
    const Vec3 along = motion == Vec3(0) ? node().Forward() : Normalized(motion);
    list.AddQuad(style, position, list.Across(position, along) * half_width * scale.x, along * half_length * scale.x,
                 color);
  } else {
    // A beam or a column starts at the particle and keeps its length as it grows.
    const Vec3 axis = emitter.facing == kBeam ? node().Forward() * scale.z : node().Up() * scale.y;
    // `grow` is left out, so it changes only the width. Length 4 at scale 1 gives a half of 2, and
    // the quad reaches from 0 to 4 along the axis.
    const Vec3 half = axis * (emitter.length > 0 ? emitter.length : particle.size) / 2.0f;
    list.AddQuad(style, position + half, list.Across(position, axis) * half_width * scale.x, half, color);
  }
}

}  // namespace engine

// Tweens: values that move over game time.
//
//   Tweens::Scale(box, Vec3(0), 0.2f).Eased(Ease::kInBack).Then(this, [this] { Close(); });
//
// A tween plays from the next round of tweens and reads its start value then. Several may drive one property: they run
// and complete in the order in which they were made.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/core/math.h"
#include "engine/core/signal.h"

namespace engine {

class Node;
struct TweenState;

// clang-format off
enum class Ease {
  kLinear,
  kInSine, kOutSine, kInOutSine,
  kInQuad, kOutQuad, kInOutQuad,
  kInCubic, kOutCubic, kInOutCubic,
  kInCirc, kOutCirc, kInOutCirc,
  kInBack, kOutBack, kInOutBack,
  kInBounce, kOutBounce, kInOutBounce,
};
// clang-format on
float ApplyEase(Ease ease, float t);

enum class Loop { kRestart, kYoyo };

// A handle. Once the tween has ended, or if there never was one, every call does nothing.
class Tween {
 public:
  static constexpr int kEndless = -1;

  Tween() = default;
  explicit Tween(std::weak_ptr<TweenState> state) : state_(std::move(state)) {}

  // The default is kOutQuad.
  Tween Eased(Ease ease) const;
  Tween Looped(int times, Loop loop = Loop::kRestart) const;
  Tween Delayed(float seconds) const;
  // A further owner: the tween ends, without completing, when any of its owners is gone.
  Tween OwnedBy(Owner owner) const;
  // What runs on completion, in place of anything set before. Its owner owns the tween too.
  Tween Then(Owner owner, Action action) const;
  // It outlives its completion, so that it can be restarted.
  Tween KeptWhenDone() const;

  Tween Pause() const;
  void Resume() const;
  void SetTimeScale(float scale) const;
  // Plays again from its first start value.
  void Restart() const;
  // Jumps to the end and runs the callbacks. An endless tween has no end and ignores it.
  void Complete() const;
  // Ends it where it is, without the callbacks.
  void Kill() const;

  bool Alive() const;
  // Alive, and neither paused nor complete.
  bool Playing() const;

 protected:
  friend class Sequence;
  std::weak_ptr<TweenState> state_;
};

// Tweens, waits and calls on one time line. The sequence takes over the tweens that it is given.
class Sequence : public Tween {
 public:
  explicit Sequence(Owner owner);

  Sequence Add(const Tween& tween) const;
  // Starts together with the one added last.
  Sequence Alongside(const Tween& tween) const;
  Sequence AddAt(float seconds, const Tween& tween) const;
  Sequence Wait(float seconds) const;
  Sequence Call(Action action) const;
};

class Tweens {
 public:
  // Calls `apply` with the eased fraction, from 0 to 1.
  static Tween Fraction(Owner owner, float seconds, std::function<void(float)> apply);

  // Drives a float, vector, rotation or colour from what `get` first reads.
  template <class T, class Get, class Set>
  static Tween Value(Owner owner, Get get, Set set, T to, float seconds) {
    return Fraction(std::move(owner), seconds, [get, set, to, from = std::optional<T>()](float t) mutable {
      if (!from) from = get();
      set(t == 1 ? to : Mix(*from, to, t));
    });
  }

  // With 0 seconds, the call comes in the next round of tweens.
  static Tween After(Owner owner, float seconds, Action action);

  // These belong to their node. An axis is 0, 1 or 2 for x, y or z.
  static Tween Move(Node& node, const Vec3& to, float seconds);
  static Tween MoveLocal(Node& node, const Vec3& to, float seconds);
  static Tween MoveAxis(Node& node, int axis, float to, float seconds);
  static Tween MoveLocalAxis(Node& node, int axis, float to, float seconds);
  static Tween Scale(Node& node, const Vec3& to, float seconds);
  // The shortest way.
  static Tween Rotate(Node& node, const Quat& to, float seconds);
  static Tween RotateLocal(Node& node, const Quat& to, float seconds);
  // By Euler angles about its own axes, whole turns included.
  static Tween Spin(Node& node, const Vec3& degrees, float seconds);

  // For anything that has GetColor() and SetColor(), and which then owns the tween.
  template <class Tinted>
  static Tween Tint(Tinted& target, const Color& to, float seconds) {
    return Value(
        target, [&target] { return target.GetColor(); }, [&target](const Color& color) { target.SetColor(color); }, to,
        seconds);
  }
  template <class Tinted>
  static Tween Fade(Tinted& target, float alpha, float seconds) {
    return Value(
        target, [&target] { return target.GetColor().a; },
        [&target](float a) { target.SetColor(target.GetColor().WithAlpha(a)); }, alpha, seconds);
  }

  // Every tween of that owner or node.
  static void CompleteAll(const Owner& owner);
  static int LiveCount();

  // For the frame loop.
  static void Update();
  static void Reset();
};

}  // namespace engine

/*
 * Plays tweens and sequences by seeking them to a time since their start. Make lists each new
 * state, Update advances the listed ones by the scaled frame time, and Seek turns the time into a
 * loop index and an eased fraction. A sequence is a tween with items: adding a tween hands it over
 * from the list to the sequence, which then seeks it. Handles are weak, and a tween dies when it
 * is killed or when any of its owners is gone.
 */
#include "engine/scene/tween.h"

#include <vector>

#include "engine/core/clock.h"

namespace engine {

struct TweenState {
  struct Item {
    float start;
    std::shared_ptr<TweenState> tween;
  };

  bool Alive() const { return !killed && std::ranges::all_of(owners, &Owner::Alive); }
  bool Endless() const { return loops == Tween::kEndless; }
  // Loop counts below 1 count as one. A delay of 0.5 and 3 loops of 2 seconds give 6.5; the delay
  // is not repeated.
  float Length() const { return delay + duration * static_cast<float>(std::max(loops, 1)); }

  void Rewind() {
    elapsed = 0;
    loop_index = 0;
    done = false;
    // Tells a Seek that is still on the stack that its run has been replaced.
    ++run;
    RewindItems();
  }

  void RewindItems() {
    for (const Item& item : items) item.tween->Rewind();
  }

  // Moves to a time since the start. Callbacks may kill or restart the tween at any point.
  void Seek(double time) {
    elapsed = time;
    if (done || time < delay) return;
    const int this_run = run;
    const auto interrupted = [&] { return run != this_run || !Alive(); };
    const bool ends = !Endless() && time >= Length();
    // With a delay of 1, a duration of 2 and 3 loops, time 3.5 gives 1.25: index 1 and t 0.25. At
    // 7 it gives 3, but the index is held at 2 and t at 1, so the last loop finishes exactly. A
    // zero duration stays at 0 and avoids the division.
    const double played = duration > 0 ? (time - delay) / duration : 0;
    const int64_t index = ends ? std::max(loops, 1) - 1 : static_cast<int64_t>(played);
    if (index > loop_index && !items.empty()) {
      // Items not yet finished are taken to the end of the old loop first, so that a long frame
      // does not skip their last values and callbacks.
      if (loop == Loop::kRestart) SeekItems(duration, interrupted);
      RewindItems();
    }
    loop_index = index;

    float t = ends ? 1 : static_cast<float>(played - static_cast<double>(index));
    // Turned round before easing, so the way back retraces the same curve. With 2 loops the tween
    // ends at index 1 with t 0, back where it began.
    if (loop == Loop::kYoyo && index % 2 == 1) t = 1 - t;
    if (apply) apply(ApplyEase(ease, t));
    SeekItems(t * duration, interrupted);
    if (!ends || interrupted()) return;

    // Both flags are set before the callback, because it may restart a kept tween and must not
    // have that undone afterwards.
    done = true;
    killed = !kept;
    on_complete();
  }

  template <class Interrupted>
  void SeekItems(float time, const Interrupted& interrupted) {
    for (size_t i = 0; i < items.size() && !interrupted(); ++i) {
      // A copy, because a callback may add items to the sequence and move the vector's contents.
      const Item item = items[i];
      if (time < item.start || !item.tween->Alive()) continue;
      const bool over = time >= item.start + item.tween->Length();
      // An item past its end is sought to exactly its length, so that it completes: with start 1
      // and length 2, sequence time 1.5 gives 0.5 and time 4 gives 2.
      Guard([&] { item.tween->Seek(over ? item.tween->Length() : time - item.start); });
    }
  }

  std::vector<Owner> owners;
  std::function<void(float)> apply;
  Callback<> on_complete;
  std::vector<Item> items;  // Of a sequence.
  float last_item_start = 0;
  float duration = 0;
  float delay = 0;
  float time_scale = 1;
  Ease ease = Ease::kOutQuad;
  Loop loop = Loop::kRestart;
  int loops = 1;
  double elapsed = 0;
  int64_t loop_index = 0;
  int run = 0;
  bool paused = false;
  bool kept = false;
  bool done = false;
  bool killed = false;
  bool in_sequence = false;
};

namespace {

std::vector<std::shared_ptr<TweenState>> tweens;

std::shared_ptr<TweenState> Make(Owner owner) {
  auto& state = tweens.emplace_back(std::make_shared<TweenState>());
  state->owners.push_back(std::move(owner));
  return state;
}

template <class Change>
void IfAlive(const std::weak_ptr<TweenState>& weak, const Change& change) {
  if (const auto state = weak.lock(); state && state->Alive()) change(*state);
}

void SeekGuarded(TweenState& state, double time) {
  // A fault kills the tween only in the same unfinished run, not after a restart or once it is
  // done.
  const int run = state.run;
  // A fault would otherwise repeat at every frame.
  if (!Guard([&] { state.Seek(time); }) && !state.done && state.run == run) state.killed = true;
}

// Collects handles first, since completing a tween may change the list. Items are left out,
// because their sequence drives them.
std::vector<Tween> TweensOf(const Owner& owner) {
  std::vector<Tween> found;
  for (const auto& state : tweens) {
    if (!state->in_sequence && std::ranges::count(state->owners, owner) > 0) found.emplace_back(state);
  }
  return found;
}

}  // namespace

Tween Tween::Eased(Ease ease) const {
  IfAlive(state_, [&](TweenState& state) { state.ease = ease; });
  return *this;
}

Tween Tween::Looped(int times, Loop loop) const {
  IfAlive(state_, [&](TweenState& state) {
    state.loops = times;
    state.loop = loop;
  });
  return *this;
}

Tween Tween::Delayed(float seconds) const {
  IfAlive(state_, [&](TweenState& state) { state.delay = seconds > 0 ? seconds : 0; });
  return *this;
}

Tween Tween::OwnedBy(Owner owner) const {
  IfAlive(state_, [&](TweenState& state) {
    if (std::ranges::count(state.owners, owner) == 0) state.owners.push_back(std::move(owner));
  });
  return *this;
}

Tween Tween::Then(Owner owner, Action action) const {
  // Replaces any earlier callback. The owner is copied because it also joins the tween's owners
  // below, so the tween dies with it.
  IfAlive(state_, [&](TweenState& state) { state.on_complete = {owner, std::move(action)}; });
  return OwnedBy(std::move(owner));
}

Tween Tween::KeptWhenDone() const {
  IfAlive(state_, [](TweenState& state) { state.kept = true; });
  return *this;
}

Tween Tween::Pause() const {
  IfAlive(state_, [](TweenState& state) { state.paused = true; });
  return *this;
}

void Tween::Resume() const {
  IfAlive(state_, [](TweenState& state) { state.paused = false; });
}

void Tween::SetTimeScale(float scale) const {
  IfAlive(state_, [&](TweenState& state) { state.time_scale = scale > 0 ? scale : 0; });
}

void Tween::Restart() const {
  IfAlive(state_, [](TweenState& state) {
    state.Rewind();
    state.paused = false;
  });
}

void Tween::Complete() const {
  IfAlive(state_, [](TweenState& state) {
    if (!state.Endless()) SeekGuarded(state, state.Length());
  });
}

void Tween::Kill() const {
  IfAlive(state_, [](TweenState& state) { state.killed = true; });
}

bool Tween::Alive() const {
  const auto state = state_.lock();
  return state && state->Alive();
}

bool Tween::Playing() const {
  const auto state = state_.lock();
  return state && state->Alive() && !state->paused && !state->done;
}

Sequence::Sequence(Owner owner) : Tween(Make(std::move(owner))) {}

Sequence Sequence::AddAt(float seconds, const Tween& tween) const {
  IfAlive(state_, [&](TweenState& sequence) {
    const auto item = tween.state_.lock();
    if (!item) return;
    // Keeping the item stops it from being killed at its end, so a looping sequence can rewind and
    // play it again.
    item->in_sequence = item->kept = true;
    sequence.items.push_back({seconds, item});
    sequence.last_item_start = seconds;
    // The length is read now, so a delay or loops set on the item later do not extend the
    // sequence. An item of length 1.5 added at 2 extends a duration of 3 to 3.5.
    sequence.duration = std::max(sequence.duration, seconds + item->Length());
  });
  return *this;
}

Sequence Sequence::Add(const Tween& tween) const {
  // Starts at the current end. On an empty sequence, Add of 2 seconds, Alongside of 3 and Add of 1
  // start at 0, 0 and 3, for a duration of 4.
  IfAlive(state_, [&](TweenState& sequence) { AddAt(sequence.duration, tween); });
  return *this;
}

Sequence Sequence::Alongside(const Tween& tween) const {
  IfAlive(state_, [&](TweenState& sequence) { AddAt(sequence.last_item_start, tween); });
  return *this;
}

Sequence Sequence::Wait(float seconds) const { return Add(Tweens::After(Owner::Forever(), seconds, nullptr)); }

// An item of no length completes when the sequence first reaches its start, and again in each loop
// that restarts.
Sequence Sequence::Call(Action action) const { return Add(Tweens::After(Owner::Forever(), 0, std::move(action))); }

Tween Tweens::Fraction(Owner owner, float seconds, std::function<void(float)> apply) {
  const auto state = Make(std::move(owner));
  state->duration = seconds > 0 ? seconds : 0;
  state->apply = std::move(apply);
  return Tween(state);
}

Tween Tweens::After(Owner owner, float seconds, Action action) {
  const Tween tween = Fraction(owner, seconds, nullptr);
  return tween.Then(std::move(owner), std::move(action));
}

void Tweens::CompleteAll(const Owner& owner) {
  for (const Tween& tween : TweensOf(owner)) tween.Complete();
}

int Tweens::LiveCount() {
  return static_cast<int>(std::ranges::count_if(tweens, [](const auto& s) { return !s->in_sequence && s->Alive(); }));
}

void Tweens::Update() {
  // Tweens made by callbacks in this pass lie beyond the count and first move at the next update.
  for (size_t i = 0, count = tweens.size(); i < count; ++i) {
    TweenState& state = *tweens[i];
    if (state.in_sequence || state.paused || state.done || state.time_scale == 0 || !state.Alive()) continue;
    SeekGuarded(state, state.elapsed + Clock::Delta() * state.time_scale);
  }
  // An item leaves the list here but lives on through its sequence's reference. A kept tween stays
  // listed when done, until it is killed or loses an owner.
  std::erase_if(tweens, [](const auto& state) { return state->in_sequence || !state->Alive(); });
}

void Tweens::Reset() { std::exchange(tweens, {}).clear(); }

}  // namespace engine

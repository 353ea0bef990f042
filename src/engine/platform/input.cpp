/*
 * Queues incoming events and releases them into the visible state once a frame. BeginFrame ages
 * the touches, applies as much of the queue as it can, then moves the key finger and swaps in the
 * text and wheel. The key finger passes through the same Apply as real touches, so readers see one
 * kind of touch.
 */
#include "engine/platform/input.h"

#include <deque>
#include <utility>

#include "engine/platform/screen.h"

namespace engine {
namespace {

// Where the key finger lands, as a share of the screen, and how far it drags, as a share of its width.
const Vec2 kKeyFingerHome{0.3f, 0.2f};
// On the default 540 by 960 screen the finger lands at (162, 192), and steering right drags it 108
// pixels to (270, 192).
constexpr float kKeyFingerReach = 0.2f;

// The waiting members collect events between frames; their visible counterparts change in
// BeginFrame and MoveKeyFinger.
struct State {
  std::deque<Touch> waiting_touches;
  std::vector<TextEvent> waiting_text;
  float waiting_wheel = 0;

  std::vector<Touch> touches;
  std::vector<TextEvent> text;
  float wheel = 0;

  Vec2 mouse{0};
  Vec2 steering{0};
  bool replant = false;
  bool entering_text = false;
  Vec2 text_point{0};
};

State state;

// The pointer goes stale once a touch is added to or erased from the list.
Touch* FindTouch(int id) {
  const auto found = std::ranges::find(state.touches, id, &Touch::id);
  return found == state.touches.end() ? nullptr : &*found;
}

// False when the event must wait for the next frame: each landing and lifting gets a frame of its own.
bool Apply(const Touch& event) {
  Touch* touch = FindTouch(event.id);
  if (!touch) {
    // A move or release without a landed touch is dropped, as when the mouse hovers with no button
    // down.
    if (event.phase == Touch::Phase::kBegan) state.touches.push_back(event);
    return true;
  }
  // A press and release that arrive together show as kBegan in one frame and kEnded in the next. A
  // second press of that finger waits one frame more, until the ended touch is erased.
  if (touch->phase != Touch::Phase::kHeld) return false;
  if (event.phase == Touch::Phase::kEnded) {
    touch->phase = Touch::Phase::kEnded;
  } else {
    touch->position = event.position;
  }
  return true;
}

// Works out the finger afresh each frame, so a drag or lift that Apply refuses in the landing
// frame is tried again in the next.
void MoveKeyFinger() {
  const Vec2 direction = state.entering_text ? Vec2(0) : Normalized(state.steering);
  const bool held = direction != Vec2(0);
  const bool replant = std::exchange(state.replant, false);
  const Vec2 home = kKeyFingerHome * Screen::Size();
  if (!FindTouch(Input::kKeyFinger)) {
    if (held) Apply({Input::kKeyFinger, home, Touch::Phase::kBegan});
  } else if (held && !replant) {
    // The direction is normalised, so a diagonal drags no further than a straight one. Both axes
    // use the width, which keeps the reach a circle.
    Apply({Input::kKeyFinger, home + direction * kKeyFingerReach * Screen::Size().x, Touch::Phase::kHeld});
  } else {
    Apply({Input::kKeyFinger, home, Touch::Phase::kEnded});
  }
}

}  // namespace

const std::vector<Touch>& Input::Touches() { return state.touches; }
const std::vector<TextEvent>& Input::TextEvents() { return state.text; }
float Input::Wheel() { return state.wheel; }
Vec2 Input::MousePosition() { return state.mouse; }

void Input::StartTextEntry(const Vec2& point) {
  state.entering_text = true;
  state.text_point = point;
}
void Input::StopTextEntry() { state.entering_text = false; }
bool Input::EnteringText() { return state.entering_text; }
Vec2 Input::TextEntryPoint() { return state.text_point; }

void Input::ReplantKeyFinger() { state.replant = true; }

void Input::Press(int id, const Vec2& position) {
  state.waiting_touches.push_back({id, position, Touch::Phase::kBegan});
}

void Input::Move(int id, const Vec2& position) {
  if (id == kMouseFinger) state.mouse = position;
  state.waiting_touches.push_back({id, position, Touch::Phase::kHeld});
}

// Needs no position: on kEnded, Apply leaves the touch where it last was.
void Input::Release(int id) { state.waiting_touches.push_back({id, {}, Touch::Phase::kEnded}); }
void Input::Steer(const Vec2& direction) { state.steering = direction; }
void Input::Type(TextEvent event) { state.waiting_text.push_back(std::move(event)); }
void Input::TurnWheel(float notches) { state.waiting_wheel += notches; }

void Input::BeginFrame() {
  // Ended touches go before the queue is read, so the same id can land again in this frame.
  std::erase_if(state.touches, [](const Touch& touch) { return touch.phase == Touch::Phase::kEnded; });
  for (Touch& touch : state.touches) touch.phase = Touch::Phase::kHeld;
  while (!state.waiting_touches.empty() && Apply(state.waiting_touches.front())) state.waiting_touches.pop_front();
  MoveKeyFinger();
  state.text = std::exchange(state.waiting_text, {});
  state.wheel = std::exchange(state.waiting_wheel, 0);
}

void Input::Reset() { state = {}; }

}  // namespace engine

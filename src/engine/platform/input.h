// Touches and text entry. The window, a test or a bot feeds events in; they show from the next frame on.
#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {

struct Touch {
  // A touch is in the list with kBegan for one frame, and with kEnded for one later frame.
  enum class Phase { kBegan, kHeld, kEnded };

  int id = 0;
  Vec2 position{0};  // In pixels from the bottom left corner.
  Phase phase = Phase::kBegan;
};

struct TextEvent {
  // kCompose is the input method's unfinished text, which replaces the last; a paste is a kInsert.
  enum class Kind { kInsert, kCompose, kBackspace, kEnter };

  Kind kind = Kind::kInsert;
  std::string text;
};

class Input {
 public:
  static constexpr int kMouseFinger = 0;
  // The steering keys drag this finger over the lower left of the screen. Widgets take no notice of it.
  static constexpr int kKeyFinger = 1;

  static const std::vector<Touch>& Touches();
  static const std::vector<TextEvent>& TextEvents();
  // Notches turned in this frame, positive away from the user, with the mouse at MousePosition.
  static float Wheel();
  static Vec2 MousePosition();

  // While text entry is on, the keys type and do not steer. The input method shows its choices near `point`.
  static void StartTextEntry(const Vec2& point = {});
  static void StopTextEntry();
  static bool EnteringText();
  static Vec2 TextEntryPoint();

  // Lifts the key finger and puts it down afresh: for a stick that has just forgotten where it landed.
  static void ReplantKeyFinger();

  static void Press(int id, const Vec2& position);
  static void Move(int id, const Vec2& position);
  static void Release(int id);
  // The direction in which the steering keys are held; zero lifts the key finger.
  static void Steer(const Vec2& direction);
  static void Type(TextEvent event);
  static void TurnWheel(float notches);

  // For the frame loop.
  static void BeginFrame();
  static void Reset();
};

}  // namespace engine

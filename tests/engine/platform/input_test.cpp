/*
 * Feeds presses, steering and window events to the static input state and compares the touches
 * that each frame then reports. Reading the touches steps the engine, so every call uses up one
 * frame and the order of the expectations is the order of the frames.
 */
#include "engine/platform/input.h"

#include <SDL2/SDL_events.h>
#include <gmock/gmock.h>

#include <chrono>

#include "engine/platform/engine.h"
#include "engine/platform/window.h"

namespace engine {
namespace {

// The next frame's touches, such as "0 began 10,20".
std::string NextTouches() {
  Engine::Step(0.02f);
  std::vector<std::string> touches;
  for (const Touch& touch : Input::Touches()) {
    // The phase's number picks its word, so this list must keep the order of the enum.
    const char* phase = std::array{"began", "held", "ended"}[static_cast<int>(touch.phase)];
    touches.push_back(fmt::format("{} {} {:.0f},{:.0f}", touch.id, phase, touch.position.x, touch.position.y));
  }
  return fmt::format("{}", fmt::join(touches, "; "));
}

TEST(Touches, TapsQuickerThanAFrameAreNotLost) {
  const Engine engine;
  Input::Move(0, {1, 1});
  Input::Press(0, {10, 20});
  Input::Move(0, {11, 21});
  Input::Release(0);
  Input::Press(0, {30, 40});
  // Five calls before the first frame spread over four, as a finger shows one phase a frame. The
  // later move shows only in the end at 11,21.
  for (const char* expected : {"0 began 10,20", "0 ended 11,21", "0 began 30,40", "0 held 30,40"})
    EXPECT_EQ(NextTouches(), expected);
}

TEST(Touches, TheKeysDragASecondFingerUnlessTheyType) {
  const Engine engine;
  Input::Press(Input::kMouseFinger, {5, 5});
  Input::Steer({1, 0});
  EXPECT_EQ(NextTouches(), "0 began 5,5; 1 began 162,192");
  Input::Release(Input::kMouseFinger);
  EXPECT_EQ(NextTouches(), "0 ended 5,5; 1 held 270,192");
  Input::ReplantKeyFinger();
  EXPECT_EQ(NextTouches(), "1 ended 270,192");
  // The steering still holds, so the finger lands again where it first did, 108 left of where it
  // was dragged.
  EXPECT_EQ(NextTouches(), "1 began 162,192");
  Input::StartTextEntry();
  EXPECT_EQ(NextTouches(), "1 ended 162,192");
  EXPECT_EQ(NextTouches(), "");
}

TEST(MainLoop, TurnsClicksIntoTouchesKeepsItsRateAndEndsWhenTheWindowCloses) {
  const Engine engine;
  Window window({.width = 100, .height = 200, .offscreen = true});
  SDL_Event click{.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 30, .y = 50}};
  SDL_Event close{.type = SDL_QUIT};
  SDL_PushEvent(&click);
  std::vector<std::string> frames;
  const auto start = std::chrono::steady_clock::now();
  window.Run([&](float /*seconds*/) {
    frames.push_back(NextTouches());
    if (frames.size() == 11) SDL_PushEvent(&close);
  });
  // The window counts y from the top and touches from the bottom: 200 - 50 = 150.
  EXPECT_EQ(frames.front(), "0 began 30,150");
  EXPECT_EQ(frames.size(), 12U);
  EXPECT_GT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(190));
}

}  // namespace
}  // namespace engine

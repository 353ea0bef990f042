/*
 * Opens an SDL window with an OpenGL ES context and runs the main loop in it. Each turn polls
 * events into Input, measures the screen, runs the caller's step, applies settings that changed
 * and presents a newly drawn frame. Screen size, side bar and pixel ratio are measured together,
 * and the conversions between window and screen points depend on all three. With side bars, the
 * picture is drawn at the left and shifted just before the swap.
 */
#include "engine/platform/window.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <chrono>
#include <thread>

#include "engine/core/fault.h"
#include "engine/core/numbers.h"
#include "engine/platform/engine.h"
#include "engine/platform/input.h"
#include "engine/render/gl_objects.h"
#include "engine/render/graphics.h"
#include "engine/scene/stage.h"

namespace engine {
namespace {

constexpr std::string_view kOffscreenDriver = "offscreen";
// Id 0 is the mouse and 1 the key finger, so real fingers start at 2.
constexpr int kFirstRealFinger = Input::kKeyFinger + 1;

// The frame is drawn in the window's bottom left corner. A framebuffer cannot be copied over itself.
void ShiftFrameRight(int pixels) {
  const int width = Screen::Width();
  const int height = Screen::Height();
  const GlRenderbuffer picture;
  const GlFramebuffer copy;
  glBindRenderbuffer(GL_RENDERBUFFER, picture);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
  // Only the drawing side is rebound. The copy below reads whichever framebuffer is bound for
  // reading, which must still be the window's.
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, copy);
  glFramebufferRenderbuffer(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, picture);
  glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);

  // Now the copy becomes the source and the window the target.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, copy);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glClearColor(0, 0, 0, 1);
  // Blackens the whole window, or the left bar would still show part of the unshifted picture.
  glClear(GL_COLOR_BUFFER_BIT);
  glBlitFramebuffer(0, 0, width, height, pixels, 0, pixels + width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  // Binds the window for both reading and drawing again before the copy goes out of scope.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Opposite keys cancel out to zero. Two neighbouring keys give (1, 1), which Input normalises when
// it moves the key finger.
Vec2 SteeringKeys() {
  const Uint8* keys = SDL_GetKeyboardState(nullptr);
  const auto held = [&](SDL_Scancode letter, SDL_Scancode arrow) { return keys[letter] || keys[arrow] ? 1 : 0; };
  return {held(SDL_SCANCODE_D, SDL_SCANCODE_RIGHT) - held(SDL_SCANCODE_A, SDL_SCANCODE_LEFT),
          held(SDL_SCANCODE_W, SDL_SCANCODE_UP) - held(SDL_SCANCODE_S, SDL_SCANCODE_DOWN)};
}

// Key repeats are not filtered out, so holding backspace keeps deleting. Ordinary characters come
// through SDL_TEXTINPUT instead.
void TakeKey(const SDL_Keysym& key) {
  if (key.sym == SDLK_BACKSPACE) Input::Type({TextEvent::Kind::kBackspace, {}});
  if (key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER) Input::Type({TextEvent::Kind::kEnter, {}});
  if (key.sym == SDLK_v && (key.mod & KMOD_CTRL) != 0) {
    // SDL allocates the clipboard text, so it has to go back through SDL_free.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), &SDL_free);
    if (text) Input::Type({TextEvent::Kind::kInsert, text.get()});
  }
}

void TakeFinger(const SDL_TouchFingerEvent& event, int side_bar) {
  const int id = kFirstRealFinger + static_cast<uint16_t>(event.fingerId);
  // SDL gives a share of the whole window, counted from the top. In a window 1000 pixels wide with
  // a 540 pixel screen and bars of 230, x = 0.5 becomes 500 - 230 = 270, the middle of the screen.
  const Vec2 position = Vec2(event.x, 1 - event.y) * (Screen::Size() + Vec2(2 * side_bar, 0)) - Vec2(side_bar, 0);
  if (event.type == SDL_FINGERDOWN) Input::Press(id, position);
  if (event.type == SDL_FINGERMOTION) Input::Move(id, position);
  if (event.type == SDL_FINGERUP) Input::Release(id);
}

}  // namespace

Window::Window(const Options& options) : offscreen_(options.offscreen) {
  try {
    Open(options);
  } catch (...) {
    // A destructor does not run for an object whose constructor threw, so whatever Open got done
    // is undone here.
    Close();
    throw;
  }
}

Window::~Window() { Close(); }

void Window::Open(const Options& options) {
  // The override priority makes this win over a driver set in the environment.
  if (options.offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, kOffscreenDriver.data(), SDL_HINT_OVERRIDE);
  // Otherwise SDL would also report each touch as a mouse event, and one tap would press two
  // fingers.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
  // Unless it is told which driver to use, SDL falls back to one that shows nothing.
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 ||
      (!SDL_GetHint(SDL_HINT_VIDEODRIVER) && SDL_GetCurrentVideoDriver() == kOffscreenDriver)) {
    Fail("There is no display to open a window on.");
  }
  // These attributes only count if they are set before the window and its context are created.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                             options.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (window_) context_ = SDL_GL_CreateContext(window_);
  // Without a window no context is tried, so this one test catches both failures.
  if (!context_) Fail("OpenGL ES 3.0 is not available: {}", SDL_GetError());
  MeasureScreen();
  // Comes last, when the context is current and the screen has its size.
  graphics_ = std::make_unique<Graphics>();
}

// Goes in reverse order of Open: graphics objects need the context, and the context needs the
// window. The tests let it follow an Open that stopped halfway.
void Window::Close() {
  graphics_.reset();
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::Run(const std::function<void(float)>& step) {
  using SteadyClock = std::chrono::steady_clock;
  using FloatSeconds = std::chrono::duration<float>;
  SteadyClock::time_point last = SteadyClock::now();
  while (!Engine::QuitRequested()) {
    const SteadyClock::time_point start = SteadyClock::now();
    TakeEvents();
    // Tells Engine::Step whether to draw; a minimised window still runs its steps.
    Graphics::every_frame = !minimised_;
    // Measures from the start of the previous turn to the start of this one, sleep included. The
    // first turn gets almost zero.
    step(FloatSeconds(start - std::exchange(last, start)).count());
    FollowSettings();
    // A frame that looks like the one before is not drawn, and the one before stays on the screen.
    if (!minimised_ && Graphics::Drew()) Present();
    // The floor of 1 avoids dividing by zero. At 60 frames a second the budget is about 16.7 ms,
    // so a turn that took 5 ms sleeps for 11.7; one that ran over does not sleep.
    const FloatSeconds frame(1 / static_cast<float>(std::max(Screen::target_frame_rate, 1)));
    std::this_thread::sleep_for(frame - (SteadyClock::now() - start));
  }
}

void Window::Present() {
  if (side_bar_ > 0) ShiftFrameRight(side_bar_);
  SDL_GL_SwapWindow(window_);
}

void Window::TakeEvents() {
  for (SDL_Event event; SDL_PollEvent(&event) != 0;) Take(event);
  // Polling is what updates SDL's key state, so the keys are read after the events.
  Input::Steer(SteeringKeys());
  MeasureScreen();
  const bool minimised = (SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED) != 0;
  // Announces only a change, not every frame spent minimised.
  if (std::exchange(minimised_, minimised) != minimised) Stage::AnnouncePause(minimised);
}

void Window::Take(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      return Engine::Quit();
    case SDL_WINDOWEVENT:
      // The window may have been uncovered, resized or restored, and have lost its pixels.
      return Graphics::Redraw();
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT)
        Input::Press(Input::kMouseFinger, ToScreen(event.button.x, event.button.y));
      return;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) Input::Release(Input::kMouseFinger);
      return;
    case SDL_MOUSEMOTION:
      // Sent with or without a button down: Input always notes the mouse position, but drags only
      // a finger that has landed.
      return Input::Move(Input::kMouseFinger, ToScreen(event.motion.x, event.motion.y));
    case SDL_MOUSEWHEEL:
      return Input::TurnWheel(event.wheel.preciseY);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      return TakeFinger(event.tfinger, side_bar_);
    case SDL_KEYDOWN:
      return TakeKey(event.key.keysym);
    case SDL_TEXTINPUT:
      return Input::Type({TextEvent::Kind::kInsert, event.text.text});
    case SDL_TEXTEDITING:
      return Input::Type({TextEvent::Kind::kCompose, event.edit.text});
    default:
      return;
  }
}

void Window::FollowSettings() {
  const int interval = Screen::vertical_sync ? 1 : 0;
  if (SDL_GL_GetSwapInterval() != interval) SDL_GL_SetSwapInterval(interval);

  // SDL already agrees with Input, so there is nothing to switch. The input method's place is
  // therefore set only when entry starts.
  if (Input::EnteringText() == (SDL_IsTextInputActive() == SDL_TRUE)) return;
  if (!Input::EnteringText()) return SDL_StopTextInput();
  const Vec2 point = Input::TextEntryPoint() + Vec2(side_bar_, 0);
  // The reverse of ToScreen: adds the bar, counts from the top and turns pixels back into window
  // units.
  const SDL_Rect place{Trunc(point.x / pixel_ratio_), Trunc((Screen::Size().y - point.y) / pixel_ratio_), 1, 1};
  SDL_SetTextInputRect(&place);
  SDL_StartTextInput();
}

void Window::MeasureScreen() {
  int width = 0;
  int height = 0;
  SDL_GL_GetDrawableSize(window_, &width, &height);
  // Panels are matched to the width, so a window wider than the default shape gets bars at its sides.
  Screen::SetSize(offscreen_ ? width : std::min(width, height * Screen::kDefaultWidth / Screen::kDefaultHeight),
                  height);
  // A drawable of 1000 by 960 gives a screen 540 wide and bars of 230. A narrower shape than the
  // default has none.
  side_bar_ = (width - Screen::Width()) / 2;
  SDL_GetWindowSize(window_, &width, &height);
  // Window units and pixels differ on dense displays: 1920 pixels over 960 units gives 2.
  pixel_ratio_ = Screen::Size().y / static_cast<float>(std::max(height, 1));
}

Vec2 Window::ToScreen(int x, int y) const {
  // With a ratio of 2 and a screen 1920 high, a mouse y of 100 is 200 pixels from the top, which
  // returns as 1720.
  const Vec2 from_top = Vec2(x, y) * pixel_ratio_ - Vec2(side_bar_, 0);
  return {from_top.x, Screen::Size().y - from_top.y};
}

}  // namespace engine

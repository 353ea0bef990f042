/*
 * Steps the game frame by frame on a virtual wall clock, and turns requests to tap, drag, type and
 * steer into finger input. Waiting of every kind comes down to Frame, which moves the wall time
 * and then steps the engine. A tap looks its widget up by path, waits until it can be touched and
 * holds still, and then presses and releases. The stick has a finger of its own, so it can stay
 * held while another finger taps.
 */
#include "playtest/driver.h"

#include <cstdlib>
#include <ctime>

#include "engine/core/strings.h"
#include "engine/platform/input.h"
#include "engine/render/graphics.h"
#include "engine/scene/scenes.h"
#include "engine/ui/text.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_probe.h"
#include "game/framework/ui/hud_core.h"

namespace game {
namespace {

using std::chrono::microseconds;

// A fixed start, so that the date the game sees does not depend on the day of the run.
constexpr auto kFirstMoment = std::chrono::sys_days(std::chrono::year(2026) / 3 / 10) + std::chrono::hours(12);
constexpr float kReachSeconds = 2;
// Longer than a dialog takes to scale out and a page to slide.
constexpr float kSettleSeconds = 0.55f;
constexpr int kStickFinger = 2;

// An active node of that name wins, then the first inactive one, and only then is the name read as
// a child position. So "2" means the third child only if nothing below is called "2".
Node* FindBelow(Node& parent, const std::string& name) {
  Node* found = nullptr;
  for (Node* node : parent.Tree()) {
    if (node == &parent || node->Name() != name) continue;
    if (node->ActiveInScene()) return node;
    if (!found) found = node;
  }
  const int position = TryParseInt(name).value_or(-1);
  return !found && position >= 0 && position < parent.ChildCount() ? &parent.Child(position) : found;
}

}  // namespace

Driver::Driver() : wall_microseconds_(microseconds(kFirstMoment.time_since_epoch()).count()) {
  // Days must turn at the same moment on every machine.
  setenv("TZ", "UTC", 1);
  tzset();
  options.data_dir = folder_.path();
  options.lock_step = true;
  // Time is kept in microseconds and cut to milliseconds only when read. Three frames of 16667
  // give 50 ms, where cutting each frame by itself would give 48.
  Clock::SetWallSource(
      [this] { return WallTime(std::chrono::floor<std::chrono::milliseconds>(microseconds(wall_microseconds_))); });
}

Driver::~Driver() {
  // The application goes while the wall source can still be called. The source holds a pointer to
  // this driver, so it must be taken away before the driver is gone.
  application_.reset();
  Clock::SetWallSource(nullptr);
}

sandbox::Sandbox& Driver::sandbox() {
  Prepare();
  return application_->sandbox();
}

void Driver::Frame(float seconds) {
  wall_microseconds_ += RoundToInt(seconds * 1e6);
  Engine::Step(seconds);
}

// The time is rounded to whole frames: 0.5 s is 30 of them, and less than half a frame runs none.
void Driver::Run(float seconds) {
  for (int frames = RoundToInt(seconds / kFrame); frames > 0; --frames) Frame();
}

// The condition is tested before the first frame and again after the last, so one that holds
// already costs no time, and zero seconds still means one test.
bool Driver::RunUntil(const Condition& condition, float seconds) {
  for (int frames = RoundToInt(seconds / kFrame); !condition(); --frames) {
    if (frames <= 0) return false;
    Frame();
  }
  return true;
}

void Driver::Await(std::string_view what, const Condition& condition, float seconds) {
  if (!RunUntil(condition, seconds)) Fail("waited {} s in vain for {}", seconds, what);
}

void Driver::SkipTime(std::chrono::seconds span) { wall_microseconds_ += microseconds(span).count(); }

Node* Driver::Find(std::string_view path) {
  const std::vector<std::string> names = Split(path, "/");
  // Only the first name may be a panel; a registered panel is preferred to a scene node of the
  // same name.
  const HudBase* panel = HudCore::Get(names.front());
  Node* node = panel ? panel->gameObject.Get() : Scenes::FindNode(names.front());
  for (size_t i = 1; node && i < names.size(); ++i) node = FindBelow(*node, names[i]);
  return node;
}

Node& Driver::Get(std::string_view path) { return Require(Find(path), path); }

bool Driver::Shown(std::string_view path) {
  // The whole path is tried as a panel's name first, and a panel answers by its own shown state,
  // not by its place on the screen.
  if (HudCore::Get(path)) return HudCore::IsShown(path);
  const Node* node = Find(path);
  return node && UiProbe::OnScreen(*node);
}

std::string Driver::TextOf(std::string_view path) {
  return Require(Get(path).FindBelow<Text>(), fmt::format("a text at {}", path)).GetText();
}

void Driver::Tap(std::string_view path) {
  Await(
      path, [&] { return Find(path) && Find(path)->ActiveInScene(); }, kReachSeconds);
  Tap(Get(path));
}

void Driver::Tap(Node& widget) {
  Touch(widget);
  Run(kSettleSeconds);
}

bool Driver::TapUnless(Node& widget, const Condition& overtaken) {
  if (!Touch(widget, overtaken)) return false;
  Run(kSettleSeconds);
  return true;
}

bool Driver::Touch(Node& widget, const Condition& overtaken) {
  // Frames run while this waits, and the reference keeps the node from being freed under it.
  const Ref<Node> target = widget;
  // It must also stand still, or the finger would come up beside it.
  std::optional<Vec2> last;
  const auto reachable = [&] {
    if (!UiProbe::TapPoint(*target)) UiProbe::ScrollIntoView(*target);
    // The previous point moves to `before` and the new one to `last`. The first look has nothing
    // to compare with, so at least one frame passes before a touch.
    const std::optional<Vec2> before = std::exchange(last, UiProbe::TapPoint(*target));
    return before && last && Distance(*before, *last) < 1;
  };
  bool given_up = false;
  // Reachability is tested first, so a widget that is ready is touched even if `overtaken` has
  // come true in the same frame.
  if (!RunUntil([&] { return reachable() || (given_up = overtaken && overtaken()); }, kReachSeconds)) {
    const Node* cover = Ui::HitTest(UiProbe::ScreenCentre(*target));
    Fail("{} cannot be tapped: a touch there reaches {}", target->FullPath(), cover ? cover->FullPath() : "nothing");
  }
  if (given_up) return false;
  TapAt(*last);
  return true;
}

void Driver::TapAt(const Vec2& screen_point) {
  Input::Press(Input::kMouseFinger, screen_point);
  Frame();
  Input::Release(Input::kMouseFinger);
  Frame();
}

void Driver::Drag(const Vec2& from, const Vec2& to, float seconds) {
  Input::Press(Input::kMouseFinger, from);
  Frame();
  // At least one move is made, however short the drag. The default 0.3 s gives 18 moves, the last
  // exactly on `to`, and 20 frames in all with the press and the release.
  const int frames = std::max(RoundToInt(seconds / kFrame), 1);
  for (int frame = 1; frame <= frames; ++frame) {
    Input::Move(Input::kMouseFinger, Mix(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
    Frame();
  }
  Input::Release(Input::kMouseFinger);
  Frame();
}

void Driver::Type(std::string_view path, const std::string& text) {
  Tap(path);
  Input::Type({.text = text});
  Frame();
}

void Driver::Steer(const Vec2& direction) {
  const Vec2 centre = Screen::Size() * Vec2(0.35f, 0.22f);
  const float reach = Screen::Size().x * 0.2f;
  if (direction == Vec2(0)) {
    // Lets go only if the stick was held, so a repeated zero is harmless.
    if (std::exchange(steering_, false)) Input::Release(kStickFinger);
    return;
  }
  if (!std::exchange(steering_, true)) {
    // The stick's base goes to where the finger lands.
    Input::Press(kStickFinger, centre);
    Frame();
  }
  // Only the direction counts, as the finger always goes the full reach. No frame runs here; the
  // game sees the move at the caller's next one.
  Input::Move(kStickFinger, centre + Normalized(direction) * reach);
}

void Driver::Screenshot(const Path& file) {
  // Made absolute so that a bare file name also has a parent folder to create.
  std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
  Graphics::Screenshot().SavePng(file);
}

}  // namespace game

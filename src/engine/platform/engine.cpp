/*
 * Sets up the static services, drives them through one frame in a fixed order and resets them at
 * the end. A frame takes input and messages first, then steps, timers and layout, then drawing,
 * and destroys last. The quit flag is only stored here; the main loop has to ask for it.
 */
#include "engine/platform/engine.h"

#include "engine/assets/asset_store.h"
#include "engine/audio/audio_source.h"
#include "engine/core/clock.h"
#include "engine/core/inbox.h"
#include "engine/core/local_store.h"
#include "engine/core/random.h"
#include "engine/net/network.h"
#include "engine/physics/flat_zone.h"
#include "engine/physics/mover.h"
#include "engine/physics/physics.h"
#include "engine/platform/input.h"
#include "engine/render/graphics.h"
#include "engine/render/render_components.h"
#include "engine/scene/routine.h"
#include "engine/scene/scenes.h"
#include "engine/scene/stage.h"
#include "engine/scene/tween.h"
#include "engine/ui/ui.h"

namespace engine {
namespace {

bool quit_requested = false;

void RegisterComponents() {
  ComponentTypes::Register<AudioSource>("AudioSource");
  ComponentTypes::Register<FlatZone>("FlatZone");
  ComponentTypes::Register<Mover>("Mover");
  ComponentTypes::Register<SolidBox>("SolidBox");
  RegisterRenderComponents();
  Ui::RegisterComponents();
}

}  // namespace

Engine::Engine(uint64_t seed) {
  // The flag outlives any Engine, so a quit asked of an earlier one would otherwise end the next
  // at once.
  quit_requested = false;
  Clock::Reset();
  Random::Seed(seed);
  RegisterComponents();
}

Engine::~Engine() {
  // Announced before the resets, while the services still have their state.
  Stage::AnnounceQuit();
  Input::Reset();
  Ui::Reset();
  Routines::Reset();
  Tweens::Reset();
  Scenes::Reset();
  Stage::Reset();
  Network::Reset();
  Inbox::Clear();
  Assets::Reset();
  AssetStore::Close();
  LocalStore::Close();
}

void Engine::Step(float seconds) {
  Clock::BeginFrame(seconds);
  Input::BeginFrame();
  // Must follow Input::BeginFrame, which makes this frame's touches visible.
  Ui::RouteInput();

  Network::Poll();
  Inbox::Deliver();

  Scenes::Update();
  Stage::RunStarts();
  // Runs as often as the clock asks, which may be several times in one frame.
  while (Clock::NextFixedStep()) {
    Stage::RunFixedSteps();
    Routines::RunFixedStep();
  }
  Stage::RunFrameSteps();
  // What those steps spawned starts before its timers can fire.
  Stage::RunStarts();
  Stage::RunTimers();
  Routines::RunTimed();
  Tweens::Update();
  Stage::RunAnimateSteps();
  Stage::RunLayoutSteps();

  // Comes after layout, so the picture shows this frame's final places.
  if (Graphics::every_frame) Guard(Graphics::DrawChanges);

  Routines::RunEndOfFrame();
  Stage::RunDestruction();
}

void Engine::Quit() { quit_requested = true; }

bool Engine::QuitRequested() { return quit_requested; }

}  // namespace engine

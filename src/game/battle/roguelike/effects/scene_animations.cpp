/*
 * Replays an animation on a timer while its node is in view, and offers named operations through
 * which an animation can start particles.
 */
#include "game/battle/roguelike/effects/scene_animations.h"

#include "engine/scene/animator.h"
#include "engine/scene/animator_controller.h"
#include "engine/scene/fields.h"
#include "engine/scene/particle_system.h"
#include "game/battle/player/camera_effects.h"

namespace game {

void ModelHide::Describe(Fields& fields) { fields("ac", ac); }

void ModelHide::OnCreate() { node().Add<Animator>().SetController(ac); }

void ModelHide::OnFrame() {
  timecheck -= Clock::Delta();
  if (timecheck >= 0) return;
  // Set back before the view test, so a node out of view also waits another second for its next
  // test.
  timecheck = 1;
  if (CameraTaget::CheckInView(node().Position())) node().Get<Animator>().Play("fire");
}

void AniEvent::Describe(Fields& fields) {
  fields("particle", particle);
  fields.Operation("AniEventStart", [this] { particle->Play(); });
  fields.Operation("AniEventEnd", [] {});
}

}  // namespace game

/*
 * Puts pooled extras back to their starting state when taken: the life bar returns to full, the
 * burst plays anew.
 */
#include "game/battle/enemies/enemy_props.h"

#include "engine/scene/particle_system.h"

namespace game {

void BloodValue::Bind() { bvalue = node().Child("bloodvalue"); }

void BloodValue::Idle() {
  BaseObj::Idle();
  SetValue(1);
}

void BloodValue::SetValue(float value) { bvalue->SetLocalScale({Clamp01(value), 1, 1}); }

void DieFx::Idle() {
  BaseObj::Idle();
  node().Get<ParticleSystem>().Play();
}

}  // namespace game

/*
 * Runs a view test, a shake and a colour pulse on the Camera of the component's own node. Messages
 * on the bus set off the shake and the pulse, but their handlers only raise a flag or start a
 * clock. OnFrame then moves the camera's values, and puts them back to 0 when the time is up.
 */
#include "game/battle/player/camera_effects.h"

#include "engine/render/camera.h"
#include "engine/scene/fields.h"
#include "game/data/profile/setting_core.h"
#include "game/data/tables/player_tables.h"
#include "game/framework/msger.h"

namespace game {
namespace {

constexpr float kShakeUnit = 0.005f;  // Of the screen, for each level.
constexpr float kExplosionShakeSeconds = 0.2f;
// Long enough for a shake's first frame to jitter.
constexpr float kJitterHeadStart = 0.03f;

constexpr float kPulseSeconds = 2;
constexpr float kPulseFringe = 0.6f;

}  // namespace

bool CameraTaget::CheckInView(const Vec3& world_position) {
  return cameraTaget && cameraTaget->IsInView(world_position);
}

bool CameraTaget::IsInView(const Vec3& world_position) const {
  const Vec3 at = node().Get<Camera>().WorldToViewport(world_position);
  return at.z > 0 && at.x >= 0 && at.x <= 1 && at.y >= 0 && at.y <= 1;
}

void ShakeCamera::Describe(Fields& fields) {
  fields("isshakeCamera", isshakeCamera);
  fields("shakeLevel", shakeLevel);
  fields("setShakeTime", setShakeTime);
  fields("shakeFps", shakeFps);
}

void ShakeCamera::OnCreate() {
  Msger::AddListener(msg::kHeavyExplosion, this, &ShakeCamera::HeavyExplosionShake);
  Msger::AddListener(msg::kSlightExplosion, this, &ShakeCamera::SlightExplosionShake);
}

void ShakeCamera::ExplosionShake(float level) {
  if (cool_down_ > 0) return;
  // Starts even when the setting turns shakes off, since only Shake looks at that.
  cool_down_ = static_cast<float>(At(SomethingTable::list, 0).ShakeCold);
  shakeLevel = level;
  setShakeTime = kExplosionShakeSeconds;
  Shake();
}

void ShakeCamera::Shake() {
  if (SettingCore::openScreenShake) isshakeCamera = true;
}

void ShakeCamera::OnFrame() {
  cool_down_ = std::max(cool_down_ - Clock::Delta(), 0.0f);
  if (!isshakeCamera || time_left_ <= 0) return;
  time_left_ -= Clock::Delta();
  if (time_left_ <= 0) {
    SetEdges(0, 0);
    isshakeCamera = false;
    Rearm();
    return;
  }
  since_jitter_ += Clock::Delta();
  // At 45 a second a jitter is due after about 0.022 s, so the head start of 0.03 s lets the first
  // frame through.
  if (since_jitter_ * shakeFps <= 1) return;
  since_jitter_ = 0;
  const float reach = shakeLevel * kShakeUnit;
  const float left = Random::Float(-reach, reach);
  SetEdges(left, Random::Float(-reach, reach));
}

void ShakeCamera::Rearm() {
  // Armed ahead of the next shake, which runs for the length that was set at this moment.
  time_left_ = setShakeTime;
  since_jitter_ = kJitterHeadStart;
}

void ShakeCamera::SetEdges(float left, float bottom) const {
  Viewport& viewport = node().Get<Camera>().viewport;
  viewport.left = left;
  viewport.bottom = bottom;
}

void PostProcess::OnStart() { Msger::AddListener(msg::kChromaticAberration, this, &PostProcess::Begin); }

void PostProcess::OnFrame() {
  // Asks whether a pulse is running, not whether its time is 0: Begin stores 0, and that counts as
  // started.
  if (!elapsed_) return;
  *elapsed_ += Clock::Delta();
  if (*elapsed_ >= kPulseSeconds) {
    End();
  } else {
    // Half a sine wave: 0 at the start, 1 after one second, 0 again at two.
    SetStrength(std::sin(*elapsed_ / kPulseSeconds * kPi));
  }
}

void PostProcess::End() {
  elapsed_.reset();
  SetStrength(0);
}

void PostProcess::SetStrength(float strength) const {
  auto& camera = node().Get<Camera>();
  camera.lens_distortion = strength;
  camera.colour_fringe = strength * kPulseFringe;
}

}  // namespace game

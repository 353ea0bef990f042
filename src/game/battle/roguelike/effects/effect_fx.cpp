/*
 * Runs pooled visuals: Play places one, sets its time and registers it with FrameBase, Update
 * counts the time down, and Exit unregisters it and ends it through BaseObj. In BaseEffectFx and
 * its subclasses, isStart marks a visual as playing, which prevents a double registration and
 * shields idle ones from pause messages. The subclasses add following a target or a different
 * treatment of time and pauses. AngryFx and LineRenderFx keep timers of their own and follow the
 * same cycle.
 */
#include "game/battle/roguelike/effects/effect_fx.h"

#include "engine/render/line_renderer.h"
#include "engine/scene/particle_system.h"
#include "game/battle/enemies/enemy_obj.h"
#include "game/battle/player/player_ctrl.h"
#include "game/framework/frame_base.h"
#include "game/framework/msger.h"

namespace game {
namespace {

constexpr float kFollowRate = 50;
constexpr float kLineEndHeight = 0.2f;

// Takes over the yaw alone, so the visual keeps its own pitch and roll however the target is
// tilted.
Quat WithYawOf(const Node& own, const Node& target) {
  Vec3 angles = own.Euler();
  angles.y = target.Euler().y;
  return FromEuler(angles);
}

}  // namespace

void BaseEffectFx::Bind() {
  for (ParticleSystem* particles : node().FindAllBelow<ParticleSystem>()) particleSystems.emplace_back(particles);
  // Exit does not remove these listeners, so an idle visual still hears them. The isStart tests in
  // Pause and Resume keep a resumed game from starting its particles.
  Msger::AddListener(msg::kGamePaused, this, &BaseEffectFx::Pause);
  Msger::AddListener(msg::kGameResumed, this, &BaseEffectFx::Resume);
}

void BaseEffectFx::Play(float lifeTime, Node* target, const Vec3& offset) {
  if (target) {
    node().SetRotation(WithYawOf(node(), *target));
    node().SetPosition(target->Position() + offset);
  }
  Start(lifeTime);
}

void BaseEffectFx::Play(float lifeTime, const Vec3& targetPos, const Vec3& offset) {
  node().SetPosition(targetPos + offset);
  Start(lifeTime);
}

void BaseEffectFx::Start(float lifeTime) {
  liftTime = lifeTime;
  // Playing again before the end restarts the time and the particles, but must not register a
  // second time.
  if (!isStart) FrameBase::AddUpdate(this);
  isStart = true;
  ResetParticleSystem();
}

void BaseEffectFx::ResetParticleSystem() {
  for (const auto& particles : particleSystems) particles->Restart();
}

void BaseEffectFx::Pause() {
  if (!isStart) return;
  for (const auto& particles : particleSystems) particles->Pause();
}

void BaseEffectFx::Resume() {
  if (!isStart) return;
  for (const auto& particles : particleSystems) particles->Play();
}

void BaseEffectFx::Update() { CountDown(); }

void BaseEffectFx::CountDown() {
  // The exact comparison works because -1 is stored as given, and a time that has run out exits at
  // once instead of counting on.
  if (!isStart || liftTime == kEndless) return;
  liftTime -= Clock::Delta();
  if (liftTime <= 0) Exit();
}

void BaseEffectFx::Exit() {
  if (isStart) FrameBase::RemoveUpdate(this);
  isStart = false;
  BaseObj::Exit();
}

void SyncEffectFx::Play(float lifeTime, Node* target, const Vec3& offset) {
  BaseEffectFx::Play(lifeTime, target, offset);
  target_ = target;
  offset_ = offset;
}

void SyncEffectFx::Play(float lifeTime, const Vec3& targetPos, const Vec3& offset) {
  // Forgets a target from an earlier Play, or Update would pull the visual away from the given
  // place.
  target_ = nullptr;
  BaseEffectFx::Play(lifeTime, targetPos, offset);
}

void SyncEffectFx::Update() {
  // Following comes before the countdown, since that may call Exit, which clears the target.
  if (isStart && target_) {
    // At a rate of 50, a frame of 0.01 seconds closes half the gap and one of 0.02 closes all of
    // it.
    const float step = Clock::Delta() * kFollowRate;
    node().SetPosition(Lerp(node().Position(), target_->Position() + offset_, step));
    node().SetRotation(Lerp(node().Rotation(), WithYawOf(node(), *target_), step));
  }
  BaseEffectFx::Update();
}

void SyncEffectFx::Exit() {
  target_ = nullptr;
  BaseEffectFx::Exit();
}

// Leaves out the base's Bind, and with it the pause listeners, so these particles run on through a
// pause.
void AniEffectFx::Bind() {
  for (const Node* child : node().Children()) {
    if (auto* particles = child->Find<ParticleSystem>()) particleSystems.emplace_back(particles);
  }
}

// Every Play, at a place too, starts the particles afresh: what stops them here would otherwise hold them for good.
void AniEffectFx::Exit() {
  BaseEffectFx::Exit();
  for (const auto& particles : particleSystems) particles->Pause();
}

void AniEffectFx::Update() {
  // Two countdowns per frame make a time of 2 last 1 second. If the first one exits, isStart stops
  // the second.
  CountDown();
  CountDown();
}

void AngryFx::Idle() {
  BaseObj::Idle();
  node().Get<ParticleSystem>().Play();
  FrameBase::AddUpdate(this);
  // Limits the flight to one second, even if the spark has not reached the hero by then.
  lifttime = 1;
}

void AngryFx::Update() {
  constexpr float kHomingRate = 6;
  lifttime -= Clock::Delta();
  // Covers a share of the remaining way, 12 percent in a frame of 0.02 seconds, so the spark slows
  // down as it comes near.
  node().SetPosition(Lerp(node().Position(), PlayerCtrl::GetRealPos(), Clock::Delta() * kHomingRate));
  if (lifttime <= 0 || InPlay()) Exit();
}

bool AngryFx::InPlay() const { return Length(Flat(node().Position() - PlayerCtrl::GetRealPos())) < 0.5f; }

void AngryFx::Exit() {
  FrameBase::RemoveUpdate(this);
  BaseObj::Exit();
}

void LineRenderFx::Play(float lifeTime, EnemyObj& target, EnemyObj& deployer) {
  liftTime = lifeTime;
  target_ = target;
  deployer_ = deployer;
  // Stores both ends while the enemies are known to be there, which gives SetLineRender something
  // to fall back on.
  from_ = deployer.Position();
  to_ = target.Position();
  FrameBase::AddUpdate(this);
  SetLineRender();
}

void LineRenderFx::SetLineRender() {
  // An end is refreshed only while its enemy is still on the field. Otherwise the last stored
  // position remains.
  if (deployer_) from_ = deployer_->Position();
  if (target_) to_ = target_->Position();
  StretchLine(node(), from_, to_);
}

void LineRenderFx::Update() {
  if (liftTime == BaseEffectFx::kEndless) return;
  SetLineRender();
  liftTime -= Clock::Delta();
  if (liftTime <= 0) Exit();
}

void LineRenderFx::Exit() {
  if (exit) return;
  FrameBase::RemoveUpdate(this);
  BaseObj::Exit();
}

void StretchLine(Node& line, const Vec3& from, const Vec3& to) {
  // From (0, 1, 0) to (4, 1, 2), the node goes to (2, 1, 1) and the line ends at (4, 0.2, 2): the
  // height of `to` is ignored.
  line.SetPosition({(from.x + to.x) / 2, from.y, (from.z + to.z) / 2});
  line.Get<LineRenderer>().points = {from, {to.x, kLineEndHeight, to.z}};
}

}  // namespace game

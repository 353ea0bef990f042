/*
 * Runs a beam that strikes once and a ball that strikes repeatedly in flight. The beam's SetRange
 * places the four nodes from which HitEnemy later reads its two edges, so it must come before the
 * strike. The ball flies by the base class and overrides only its hit and its end, where it fades
 * before it exits.
 */
#include "game/battle/player/projectiles/lasers.h"

#include "engine/scene/particle_system.h"
#include "game/battle/enemies/enemy_obj.h"
#include "game/battle/player/player_data.h"
#include "game/framework/utils.h"

namespace game {
namespace {

constexpr double kBeamSeconds = 1;
constexpr double kBeamHitsBelow = 0.9;  // Of its seconds left.
constexpr float kBeamHalfWidth = 0.5f;
constexpr float kBeamOvershoot = 2;  // The picture tapers, so it is drawn longer than it reaches.

constexpr float kBallReach = 1.5f;  // Beyond an enemy's radius.
constexpr float kFadeSeconds = 1;
constexpr float kFadedTo = 0.2f;  // Of its size, and its alpha.

}  // namespace

void LaserBullet::Idle() {
  lifetime = kBeamSeconds;
  hit = false;
  Bullet::Idle();
}

void LaserBullet::SetRange(float distance) {
  range = distance;
  node().Child("startpos0").SetLocalPosition({-kBeamHalfWidth, 0, 0});
  node().Child("endpos0").SetLocalPosition({-kBeamHalfWidth, 0, distance});
  node().Child("startpos1").SetLocalPosition({kBeamHalfWidth, 0, 0});
  node().Child("endpos1").SetLocalPosition({kBeamHalfWidth, 0, distance});
  for (ParticleSystem* beam : node().Child("fx").FindAllBelow<ParticleSystem>()) {
    beam->emitter.length = distance + kBeamOvershoot;
    beam->Restart();
  }
}

void LaserBullet::Update() {
  lifetime -= Clock::kFixedStep;
  if (lifetime < 0) return Exit();
  // The exchange sets the flag as it tests it, so the beam strikes once, about 0.1 s after Idle (1
  // - 0.9).
  if (lifetime < kBeamHitsBelow && !std::exchange(hit, true)) HitEnemy();
}

void LaserBullet::HitEnemy() {
  const Math_Ex::LineInfo left{node().Child("startpos0").Position(), node().Child("endpos0").Position()};
  const Math_Ex::LineInfo right{node().Child("startpos1").Position(), node().Child("endpos1").Position()};
  // Backwards by index, so that removing the current entry would not shift those still to come.
  for (int i = Count(PlayerData::EnemyTagetList) - 1; i >= 0; --i) {
    EnemyObj& enemy = *At(PlayerData::EnemyTagetList, i);
    const Vec3 at = enemy.Position();
    const Vec3 from_start = Flat(at - left.p1);
    // Both limits are taken from the left edge's start and the enemy's centre: with a range of 10,
    // an enemy 11 away is skipped whatever its radius.
    if (Length(from_start) > range || Dot(from_start, Flat(left.p2 - left.p1)) <= 0) continue;
    if (Math_Ex::GetDist(at, left) < enemy.radius || Math_Ex::GetDist(at, right) < enemy.radius) {
      PlayFx(enemy);
      Strike(enemy, HeroAttack());
    }
  }
}

void BallLaserBullet::Bind() {
  Bullet::Bind();
  // The colours are noted before any fade, so that Idle can restore them for the next flight.
  for (Renderer* renderer : node().FindAllBelow<Renderer>()) glows_.push_back({renderer, renderer->GetColor()});
}

void BallLaserBullet::Idle() {
  for (const Glow& glow : glows_) glow.renderer->SetColor(glow.colour);
  isAwake = true;
  Bullet::Idle();
}

void BallLaserBullet::hitenemy() {
  const auto leaf = Leaf();
  // A copy, because hurting can change the leaf. An enemy may exit through an earlier hit and
  // still be in the copy, hence the test of exit.
  for (EnemyObj* enemy : std::vector(leaf.rbegin(), leaf.rend())) {
    if (enemy->exit || DistanceTo(*enemy) >= kBallReach + enemy->radius) continue;
    PlayFx(*enemy);
    enemy->BeatBack(_dir, repel);
    HurtEnemy(*enemy, PlainDamage(HeroAttack(), CritValue), Crit);
  }
}

void BallLaserBullet::EndOfRange() {
  // Flying turns false at once, but the object stays out until the shrinking ends and calls Exit.
  isAwake = false;
  for (const Glow& glow : glows_) Tweens::Fade(*glow.renderer, kFadedTo, kFadeSeconds).OwnedBy(take());
  Tweens::Scale(node(), Vec3(kFadedTo), kFadeSeconds).Then(take(), [this] { Exit(); });
}

}  // namespace game

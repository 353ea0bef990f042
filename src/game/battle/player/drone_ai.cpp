/*
 * Moves the drone towards a point above the hero each frame, copies his rotation and fires from
 * its own one-kind bullet pool whenever the countdown runs out. The hero must be registered with
 * PlayerCtrl before the drone is created.
 */
#include "game/battle/player/drone_ai.h"

#include "engine/scene/fields.h"
#include "game/battle/player/player_controller.h"
#include "game/battle/player/player_ctrl.h"
#include "game/battle/player/projectiles/bullet.h"
#include "game/framework/asset_manager.h"

namespace game {
namespace {

constexpr int kPlainBullet = 1;
constexpr float kRangeBeyondHeight = 20;

}  // namespace

void DroneAI::Describe(Fields& fields) {
  fields("hight", hight);
  fields("firedelay", firedelay);
  fields("speed", speed);
  fields("bulletmove", bulletmove);
  fields("euler", euler);
}

void DroneAI::OnCreate() {
  bulletPool.Init(BaseObjType::bullet, kPlainBullet, 0, AssetManager::LoadSync("bullet0_0"), 1);
  target = PlayerCtrl::playcontarl_->node();
}

void DroneAI::OnFrame() {
  if (!target) return;
  // Covers a share of the remaining gap, so the drone trails behind a moving hero and slows as it
  // closes in.
  node().SetPosition(Lerp(node().Position(), target->Position() + kAxisY * hight, Clock::Delta() * speed));
  node().SetLocalRotation(target->LocalRotation());
  until_shot_ -= Clock::Delta();
  if (until_shot_ >= 0) return;
  // Restarts from the full delay, so a long frame yields one shot and not several.
  until_shot_ = firedelay;
  Fire();
}

void DroneAI::Fire() {
  Bullet& bullet = Require(bulletPool.GetObj<Bullet>(), "the drone's shot");
  bullet.node().SetLocalEuler(node().LocalEuler() + euler);
  bullet.node().SetPosition(node().Position());
  bullet.node().SetLocalScale(1);
  // Points from the hero through the drone, and so away from him.
  bullet.SetDir(Normalized(node().Position() - target->Position()));
  bullet.SetRepel(0);
  bullet.SetRange(hight + kRangeBeyondHeight);
  bullet.movespeed = bulletmove;
}

}  // namespace game

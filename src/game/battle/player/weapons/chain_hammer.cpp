/*
 * The weapon goes round a cycle of whirling, throwing and catching. While isCharging holds, the
 * model whirls in the hand and a throw is possible. FireEnd turns on isAtking, and from then on
 * Update refreshes the targets and the number of hammers every frame. The hammers report their
 * strikes through SetLeftAmmo, which pays for them and, when the ammunition is gone, calls the
 * hammers back. The catch, a moment later, starts the whirl again.
 */
#include "game/battle/player/weapons/chain_hammer.h"

#include "game/battle/enemies/enemy_obj.h"
#include "game/battle/player/player_controller.h"
#include "game/battle/player/player_ctrl.h"
#include "game/battle/player/player_data.h"
#include "game/battle/player/projectiles/bullet_hammer.h"
#include "game/battle/roguelike/summons/summons.h"
#include "game/framework/msger.h"
#include "game/framework/pool_manager.h"
#include "game/framework/sound_core.h"
#include "game/framework/time_util.h"

namespace game {
namespace {

// The wind-up counts frames, not seconds: three of them at the base rate.
constexpr float kWindUp = 0.3f;
constexpr float kWindUpPerFrame = 0.1f;
// Taking 0.1 from 0.3 three times in floats may not land on zero exactly. Without the slack a tiny
// remainder could cost one more frame.
constexpr float kWindUpSlack = 1e-4f;

constexpr float kWhirlDegreesPerSecond = 5 * 360;
constexpr float kRecallSeconds = 0.2f;

}  // namespace

void ChainHammer::Init(Node& model, int index, Node& player, Node& bullet_pos) {
  WeaponObj::Init(model, index, player, bullet_pos);
  rotatePos = model.Child("rotateNode");
  rotateModel = model.Child("rotateModel");
  fixedModel = model.Child("fixedModel");
  SetCharging(true);
  freeWait = kWindUp;
}

void ChainHammer::Destroy() {
  // The hammers carry a callback to this weapon, so they have to leave before it does.
  for (const auto& hammer : bullets) {
    if (hammer) hammer->Exit();
  }
  BulletHammer::canAtkEnemys.clear();
  if (PlayerCtrl::playcontarl_) PlayerCtrl::playcontarl_->PlayCatchAni(0);
  WeaponObj::Destroy();
}

void ChainHammer::SetCharging(bool charging) {
  isCharging = charging;
  rotateModel->SetActive(charging);
  fixedModel->SetActive(!charging);
}

void ChainHammer::Update() {
  WeaponObj::Update();
  if (isCharging) RotateHammer();
  if (!isAtking) return;
  SetNearEnemies();
  UpdateAtkSplit();
}

void ChainHammer::UpdateFire() {
  wfire2 -= kWindUpPerFrame;
  if (wfire2 > kWindUpSlack || !needfire) return;
  needfire = false;
  Fire(0);
}

void ChainHammer::RotateHammer() const {
  gameObject->SetLocalPosition(Vec3(0));
  // Five turns a second, which is 30 degrees a frame at 60 frames a second.
  rotateModel->Orbit(rotatePos->Position(), rotateModel->Up(), kWhirlDegreesPerSecond * Clock::Delta());
}

void ChainHammer::Fire(int count) {
  isFirstAmmoCountZero = true;
  WeaponObj::Fire(count);
}

void ChainHammer::FireEnd() {
  WeaponObj::FireEnd();
  isAtking = true;
  isCharging = false;
  // Both models are now hidden, since the hand is empty while the hammers fly.
  fixedModel->SetActive(false);
}

void ChainHammer::AAtk(const Volley& volley) {
  for (int i = 0; i < volley.count; ++i) CreateBullet(SetBulletRotV3(volley, i));
  SpaceHammers();
}

void ChainHammer::CreateBullet(float yaw) {
  BulletHammer& hammer = Require(PoolManager::GetObj<BulletHammer>(BaseObjType::bullet, bulletIndex), "the hammer");
  PlaceAtMuzzle(hammer, yaw);
  // The count is read before the hammer joins the list, so it is the hammer's own index, from 0.
  hammer.InitBulletHammer({this, [this] { SetLeftAmmo(); }}, Count(bullets));
  bullets.emplace_back(hammer);
}

// The angle is shared by all hammers and must be set again whenever their number changes: three of
// them stand 120 degrees apart.
void ChainHammer::SpaceHammers() const { BulletHammer::rotateAngle = bullets.empty() ? 0 : 360 / Count(bullets); }

void ChainHammer::SetNearEnemies() {
  BulletHammer::canAtkEnemys.clear();
  for (const auto& enemy : PlayerData::EnemyTagetList) {
    // Stopping at the first enemy out of range is right only while the list runs from the nearest
    // to the farthest.
    if (enemy->m_DisPlayer > PlayerData::CurrentAtkRange) break;
    BulletHammer::canAtkEnemys.emplace_back(*enemy);
  }
}

void ChainHammer::UpdateAtkSplit() {
  // A burst of 2 with one split asks for 2 * (1 + 1) = 4 hammers. The number can change in flight,
  // so hammers are added or dropped to match.
  const int wanted = std::max(PlayerData::BurstAtkCount * (PlayerData::AtkSplitCount + 1), 0);
  while (Count(bullets) < wanted) CreateBullet(-kAimOffset);
  for (; Count(bullets) > wanted; bullets.pop_back()) {
    if (bullets.back()) bullets.back()->Exit();
  }
  SpaceHammers();
}

void ChainHammer::SetLeftAmmo() {
  if (angry || PlayerData::IsInfiniteAmmo) return;
  PlayerData::SetCurrentAmmoCount(-1);
  Msger::Broadcast(msg::kRefreshpinfo);
  // Several hammers may strike after the last round is spent. The exchange lets just the first of
  // those strikes call them back.
  if (PlayerData::CurrentAmmoCount <= 0 && std::exchange(isFirstAmmoCountZero, false)) RecycleBullet();
}

void ChainHammer::RecycleBullet() {
  // The list is emptied at once, while the tweens keep hold of the hammers until they reach the
  // hand.
  for (const auto& hammer : std::exchange(bullets, {})) {
    Tweens::Move(hammer->node(), player_->Position(), kRecallSeconds).Then(hammer->take(), [hammer] {
      hammer->Exit();
    });
  }
  // Otherwise the next Update would find too few hammers and throw new ones.
  isAtking = false;
  PlayerCtrl::playcontarl_->PlayCatchAni(1);
  const auto catch_hammer = [this] {
    PlayChargeAni();
    CreatHammerStorm();
  };
  // The delay equals the flight time of the recall, so the catch falls together with the arrival.
  TimeUtil::StartDelayCall(this, catch_hammer, kRecallSeconds);
}

void ChainHammer::PlayChargeAni() {
  CheckAmmo();
  SoundCore::PlayLock(SoundEnum::voice_catchhammer);
  PlayerCtrl::playcontarl_->PlayCatchAni(0);
  SetCharging(true);
}

void ChainHammer::CreatHammerStorm() { PoolManager::GetObj(BaseObjType::roguePrefab, summon_id::kHammerStorm); }

}  // namespace game

/*
 * Each volley walks the enemy list and gives the k-th enemy that fits the k-th beam, so beams are
 * kept from one volley to the next and taken from the pool only when the list is too short. Beams
 * left over at the end of a volley are sent back. Ceasing fire, by call or by message, drops them
 * all, and a beam can also be taken out by itself through RecycleBullet.
 */
#include "game/battle/player/weapons/lightning_gun.h"

#include "engine/scene/particle_system.h"
#include "game/battle/enemies/enemy_obj.h"
#include "game/battle/player/player_controller.h"
#include "game/battle/player/player_ctrl.h"
#include "game/battle/player/player_data.h"
#include "game/battle/player/projectiles/lightning_beam.h"
#include "game/battle/roguelike/cards/rogue_manager.h"
#include "game/battle/roguelike/effects/range_check.h"
#include "game/data/tables/weapon_tables.h"
#include "game/framework/msger.h"
#include "game/framework/pool_manager.h"

namespace game {
namespace {

constexpr int kBaseBeams = 3;

}  // namespace

void LightningGun::Init(Node& model, int index, Node& player, Node& bullet_pos) {
  WeaponObj::Init(model, index, player, bullet_pos);
  startPos = model.Child("startPos");
  muzzle_fx_->SetActive(false);
  Msger::AddListener(msg::kExitFire, this, &LightningGun::CeaseFire);
}

void LightningGun::Destroy() {
  ClearExtraBullet(0);
  WeaponObj::Destroy();
}

void LightningGun::Fire(int count) {
  // Only the first shot of a burst makes a volley; the others would strike the same enemies again.
  if (!PlayerCtrl::OnFire || count != 0) return;
  Attacking();
  SpendStreamRound();
}

void LightningGun::CeaseFire() {
  muzzle_fx_->SetActive(false);
  ClearExtraBullet(0);
  PlayerCtrl::playcontarl_->FireEnd();
}

void LightningGun::PlayFX() {
  muzzle_fx_->SetActive(true);
  for (ParticleSystem* sparks : muzzle_fx_->FindAllBelow<ParticleSystem>()) sparks->Play();
}

void LightningGun::Attacking() {
  PlayFX();
  const Vec3 centre = player_->Position();
  const Quat aim = AimRotation();
  const auto half_angle = static_cast<float>(weaponset->Angel / 2);
  // One draw serves the whole volley, so its beams are critical together or not at all.
  const CritRoll crit = CritRoll::Draw();
  const int limit = kBaseBeams + RogueManager::weaponAddLightningChainNum;
  int used = 0;
  for (const auto& enemy : PlayerData::EnemyTagetList) {
    // A kill that starts a rage ceases the fire, and so takes the beams away, in the middle of the volley.
    if (used >= limit || Count(bullets) < used) break;
    if (enemy->exit) continue;
    if (!RangeCheck::FanshapedCheck(centre, aim, enemy->Position(), half_angle, PlayerData::CurrentAtkRange)) continue;
    // An enemy that was skipped uses up no beam, so positions grow without gaps, as BeamAt needs.
    Bullet21& beam = BeamAt(used++);
    beam.SetEnemyAndLineRender(*enemy, *startPos, *this);
    beam.SetCrit(crit);
    beam.SetRepel(realrepel);
    // This comes last because the strike may kill, and a kill may take the beam out of the list.
    beam.AtkEnemy();
  }
  // With five beams from the last volley and two enemies now, the last three leave.
  ClearExtraBullet(used);
}

// The position may be at most one past the end, and then a new beam joins the list.
Bullet21& LightningGun::BeamAt(int position) {
  if (position == Count(bullets)) bullets.emplace_back(PoolManager::GetObj<Bullet21>(BaseObjType::bullet, bulletIndex));
  return *At(bullets, position);
}

void LightningGun::ClearExtraBullet(int kept) {
  for (; Count(bullets) > kept; bullets.pop_back()) {
    if (bullets.back()) bullets.back()->Exit();
  }
}

void LightningGun::RecycleBullet(Bullet21& beam) {
  // Out of the list first, so that no later volley hands out a beam that has left. Those behind it
  // move down one place.
  std::erase(bullets, &beam);
  beam.Exit();
}

}  // namespace game

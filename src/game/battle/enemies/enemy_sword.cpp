/*
 * Plays the boss's spinning sword attack and spreads its damage over the length of the spin. One
 * swing starts the effect and schedules a series of hit tests. Each test measures afresh where the
 * player stands, so stepping out of reach or out of the arc avoids the later hits.
 */
#include "game/battle/enemies/enemy_sword.h"

#include "engine/scene/particle_system.h"
#include "game/battle/enemies/enemy_obj.h"
#include "game/battle/player/player_ctrl.h"
#include "game/battle/player/weapons/weapon_ids.h"
#include "game/data/tables/boss_table.h"
#include "game/data/tables/weapon_tables.h"
#include "game/framework/sound_core.h"
#include "game/online/report_core.h"

namespace game {
namespace {

constexpr size_t kSpinSwing = 3;

}  // namespace

EnemySwordWeapon::EnemySwordWeapon(EnemyObj& boss, Node& model)
    : owner(boss), spin_fx_(model.Child("fx_weapon6_2_4").Child(0)) {
  weaponset = &WeaponTable::Get(weapon_id::kSword);
  spin_fx_->SetActive(false);
}

void EnemySwordWeapon::Fire(int /*count*/) {
  SoundCore::PlayLock(SoundEnum::voice_Dsword_4);
  spin_fx_->SetActive(true);
  spin_fx_->Get<ParticleSystem>().Restart();
  const int hits = weaponset->AtkSeg.at(kSpinSwing);
  // The tests are spaced evenly from the start of the spin: 3 hits run at 0, 0.5 and 1.0 seconds,
  // with none at the very end.
  for (int i = 0; i < hits; ++i) {
    Tweens::After(this, kSpinSeconds / static_cast<float>(hits) * static_cast<float>(i), [this] { HitTest(); });
  }
}

void EnemySwordWeapon::HitTest() const {
  const BOSSAI& table = BOSSAITable::Get(1);
  const Vec3 aim = FromYaw(-kAimOffset) * owner->node().Forward();
  const Vec3 to_player = PlayerCtrl::GetRealPos() - Flat(owner->Position());
  // Rounding can push the dot product just past 1, where acos gives NaN, hence the clamp.
  const float angle = std::acos(std::clamp(Dot(aim, Normalized(to_player)), -1.0f, 1.0f)) * kRadToDeg;
  const auto reach = static_cast<float>(Trunc(table.BossHurtRange6));
  // The arc is split evenly about the aim: 120 degrees reaches 60 to either side.
  if (LengthSquared(to_player) > reach * reach || angle > weaponset->SwordAngel.at(kSpinSwing) * 0.5) return;
  GameData::lastAtkEnemy = owner;
  PlayerCtrl::HurtPlayer(table.Atk6);
}

}  // namespace game

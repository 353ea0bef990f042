/*
 * Translates the hero's actions into animator parameters, which the animator keeps until another
 * call changes them. Init comes first: it stores the animator and the weapon type that later calls
 * depend on. Running, breaking out and dying share parameters, so each of them also resets what
 * the others may have left behind.
 */
#include "game/battle/player/player_animation.h"

#include "engine/scene/animator.h"
#include "engine/scene/fields.h"
#include "game/battle/player/weapons/weapon_ids.h"

namespace game {
namespace {

constexpr std::string_view kRun = "Run";
constexpr std::string_view kAtk = "Atk";
constexpr std::string_view kDie = "Die";
constexpr std::string_view kBreakOut = "BreakOut";
constexpr std::string_view kHasWeapon = "HasWeapon";
constexpr std::string_view kExtraAction = "ExtraAction";
constexpr std::string_view kAtkSpeed = "AtkSpeMul";

// The value of kAtk with which a clip says that its blow has been struck.
constexpr int kAtkStruck = 20;

struct LayerPair {
  WeaponAniType type;
  std::string_view body;
  std::string_view legs;
};

constexpr std::array<LayerPair, 3> kWeaponLayers = {
    {{WeaponAniType::Gun, "Gun", "GunLowerBodyMask"},
     {WeaponAniType::Melee, "Melee", "MeleeLowerBodyMask"},
     {WeaponAniType::ChainHammer, "ChainHammer", "ChainHammerLowerBodyMask"}}};

WeaponAniType AniTypeOf(int id) {
  // Melee is asked first; whatever is neither melee nor the chain hammer animates as a gun.
  if (weapon_id::IsMelee(id)) return WeaponAniType::Melee;
  return id == weapon_id::kChainHammer ? WeaponAniType::ChainHammer : WeaponAniType::Gun;
}

}  // namespace

void PlayerAniManager::Init(Animator& animator, int weapon_id) {
  animator_ = animator;
  weapon_type_ = AniTypeOf(weapon_id);
  SetAniLayer();
  ChangeAtkSpe(1);
}

void PlayerAniManager::SetAniLayer() const {
  // Writes all six layers, so those of the previous weapon drop to 0 when the hero changes
  // weapons.
  for (const LayerPair& pair : kWeaponLayers) {
    const float weight = pair.type == weapon_type_ ? 1 : 0;
    animator_->SetLayerWeight(pair.body, weight);
    animator_->SetLayerWeight(pair.legs, weight);
  }
}

void PlayerAniManager::ChangeAtkSpe(float speed) const { animator_->SetFloat(kAtkSpeed, speed); }

void PlayerAniManager::PlayAtkAni(int index) const {
  animator_->SetInt(kAtk, index);
  // The chain hammer counts as out of the hand from the attack until PlayCatchAni gets an index
  // above 0.
  if (weapon_type_ == WeaponAniType::ChainHammer) animator_->SetBool(kHasWeapon, false);
}

void PlayerAniManager::PlayRunAni(int index) const {
  // Standing idle comes through here as well, so either one ends a break-out or a death pose.
  animator_->SetBool(kDie, false);
  animator_->SetBool(kBreakOut, false);
  animator_->SetInt(kRun, index);
}

void PlayerAniManager::PlayBreakOutAni() const {
  animator_->SetBool(kBreakOut, true);
  animator_->SetInt(kRun, 0);
  animator_->SetInt(kAtk, 0);
}

void PlayerAniManager::PlayDieAni() const {
  animator_->SetBool(kDie, true);
  animator_->SetInt(kRun, 0);
  animator_->SetInt(kAtk, 0);
}

void PlayerAniManager::PlayCatchAni(int index) const {
  animator_->SetInt(kExtraAction, index);
  if (weapon_type_ == WeaponAniType::ChainHammer && index > 0) animator_->SetBool(kHasWeapon, true);
}

// Shares its parameter with PlayCatchAni but leaves kHasWeapon alone, so a turn never puts the
// hammer back in the hand.
void PlayerAniManager::PlayRotateAni(int index) const { animator_->SetInt(kExtraAction, index); }

void PlayerAniControl::Describe(Fields& fields) {
  // Offers the method under this name, so a clip's event has to use the same spelling.
  fields.Operation("ChangeAniSetInt", [this] { ChangeAniSetInt(); });
}

void PlayerAniControl::ChangeAniSetInt() { node().Get<Animator>().SetInt(kAtk, kAtkStruck); }

}  // namespace game

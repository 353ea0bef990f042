// Weapons that swing in combos. Each swing tests a sector ahead of the hero several times over a second and a half.
#pragma once

#include "game/battle/player/weapons/weapon_obj.h"

namespace game {

// Both weapons take their combo's reach, arcs, hits, factors and windows from the sword's row.
class MeleeWeapon : public WeaponObj {
 public:
  void Init(Node& model, int index, Node& player, Node& bullet_pos) override;
  bool CanFire() const override { return isFireEnd && WeaponObj::CanFire(); }
  void PreFire() override;
  int GetAtkIndex() override;
  // One swing, whatever the count.
  void Fire(int count) override;
  void FireEnd() override;

 protected:
  static constexpr int kPlainComboLength = 3;
  static constexpr float kSwingSeconds = 1.5f;

  virtual void WaitFireEnd();
  // Shows a slash at the size of the hero's reach.
  static void PlaySlash(Node& slash);

  int swing_ = 0;  // Whose hits are running. A newer swing takes over the hits that are left.

 private:
  // Seconds in which the next swing continues the combo.
  virtual float& ComboWindow() = 0;
  virtual int ComboLength() const { return kPlainComboLength; }
  virtual void ShowSwing() = 0;
  virtual double FlatBonus() const { return 0; }
  virtual void Impact(EnemyObj& enemy, const Vec3& direction) = 0;

  void AfterBurstShot() override {}
  void ScheduleHits(double bonus);
  void HitTest(double bonus);

  int AtkCount = 0;  // The next swing.
  bool isFireEnd = true;
  double crit_factor_ = 1;
};

// In rage, with a card, its combo ends in a dash.
class SwordWeapon : public MeleeWeapon {
 public:
  void Init(Node& model, int index, Node& player, Node& bullet_pos) override;
  void Destroy() override;

 private:
  float& ComboWindow() override;
  int ComboLength() const override;
  void ShowSwing() override;
  double FlatBonus() const override { return DroneBonus(); }
  void Impact(EnemyObj& enemy, const Vec3& direction) override;
  void WaitFireEnd() override;
  void SetDashing(bool dashing);

  std::array<std::vector<Ref<Node>>, 2> slashes_;  // By swing: the plain set, and the one that kills unlock.
  int stageTwoKillNum = 0;
  int unLockLevel = 0;
  bool dashing_ = false;
};

// Its third swing sends enemies flying. In rage, with a card, the hero spins and swings by himself.
class BaseballBat : public MeleeWeapon {
 public:
  void Init(Node& model, int index, Node& player, Node& bullet_pos) override;
  void Destroy() override;
  void Update() override;
  void EnterAngry() override;
  void ExitAngry() override;

 private:
  float& ComboWindow() override { return atkTime; }
  void ShowSwing() override;
  void Impact(EnemyObj& enemy, const Vec3& direction) override;
  void SetSpinning(bool spinning);

  std::vector<Ref<Node>> slashes_;
  float atkTime = 0;
};

}  // namespace game

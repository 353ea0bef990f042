// The hero's weapon: wind-up, volley, burst, ammunition and reload. Plain guns are this class itself.
#pragma once

#include "game/battle/player/hit_rules.h"
#include "game/common.h"
#include "game/framework/action_tween.h"

namespace game {

class Bullet;
struct Weapon;

// The hero aims this many degrees to the left of where his body faces.
inline constexpr float kAimOffset = 30;

class WeaponObj : public Tracked {
 public:
  WeaponObj() = default;
  virtual ~WeaponObj() = default;
  WeaponObj(const WeaponObj&) = delete;
  WeaponObj& operator=(const WeaponObj&) = delete;

  // The class that plays the weapon of that row.
  static std::unique_ptr<WeaponObj> Make(int id);

  // `index` is the row's id minus one. The muzzle is the first child of `bullet_pos`.
  virtual void Init(Node& model, int index, Node& player, Node& bullet_pos);
  // Ends all that the weapon has started.
  virtual void Destroy();
  virtual void Update() { UpdateFire(); }

  virtual bool CanFire() const;
  // Starts the wind-up.
  virtual void PreFire();
  // Which attack animation the next volley plays.
  virtual int GetAtkIndex() { return 1; }
  // 0 is a volley. Any other count is a ring of that many shots, which costs no ammunition.
  virtual void Fire(int count);
  virtual void FireEnd();
  virtual void CeaseFire() {}

  virtual void EnterAngry() { InAngry(true); }
  virtual void ExitAngry() { InAngry(false); }
  void InAngry(bool raging);

  // How many times its base rate the weapon fires at.
  static float FireRate();

  Ref<Node> gameObject;
  const Weapon* weaponset = nullptr;
  int _id = 0;
  int bulletIndex = 0;
  float freeWait = 0;               // The wind-up at the base rate.
  float atkActionTime = 0.367f;     // The length of the attack animation.
  bool isAlwaysAtkingMode = false;  // Fires without the trigger.

 protected:
  // What the shots of one volley share, however late a burst repeats them.
  struct Volley {
    int count = 0;
    CritRoll crit;
    bool ring = false;
    float rot = 0;  // A ring's spacing, or where a fan starts.
  };

  virtual void UpdateFire();
  virtual void PreFireFx() {}
  virtual void PrePlayAtkAni() {}
  virtual void FireFx() { PlayFX(); }
  virtual void PlayFX();
  virtual int GetFireVoiceId() const { return 0; }
  virtual void AfterBurstShot() { FireEnd(); }
  virtual void AAtk(const Volley& volley);
  virtual void SubAmmoCount();
  virtual void CheckAmmoEnd() {}

  // Runs `attack` once for each repeat of the burst. A pause does not hold the repeats.
  void ForAtk(const Action& attack);
  // Starts the reload.
  void CheckAmmo();
  // For weapons that fire without pause: takes a round, and stops the fire to reload after the last.
  void SpendStreamRound();
  // The turn of the volley's i-th shot from the hero's facing.
  float SetBulletRotV3(const Volley& volley, int i) const;
  // Puts a shot at the muzzle, turned from the hero's facing.
  void PlaceAtMuzzle(Bullet& bullet, float yaw) const;
  Quat AimRotation() const;
  // The wind-up's length at the current rate, as a share of its base length.
  static float WindUpScale();

  Ref<Node> player_;
  Ref<Node> muzzle_;
  Ref<Node> muzzle_fx_;
  bool needfire = false;
  float wfire2 = 0;  // What is left of the wind-up.
  bool angry = false;
  float realrepel = 0;

 private:
  void Refreshinfo();
  void Refill();

  ActionTween actionTween;
};

}  // namespace game

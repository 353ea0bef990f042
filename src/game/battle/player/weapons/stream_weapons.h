// Weapons that pour out a cone while the trigger is held and hurt everything in it at each volley.
#pragma once

#include "game/battle/player/weapons/weapon_obj.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class StreamWeapon : public WeaponObj {
 public:
  void Init(Node& model, int index, Node& player, Node& bullet_pos) override;
  void Destroy() override;
  void Fire(int count) override;
  void CeaseFire() override;

 protected:
  // After a press the cone grows by this much a frame.
  explicit StreamWeapon(float growth) : stepAddAtkRange(growth) {}

  virtual void StartFire();
  // Hides the node and takes its particles into allParticleSystems.
  Ref<Node> AdoptEffect(Node& effect);
  float ConeAngle() const;

  std::vector<Ref<ParticleSystem>> allParticleSystems;

 private:
  virtual void PlayStreamSound(bool first) = 0;
  virtual void StopStreamSound() = 0;
  virtual void PlayReleaseSound() {}
  virtual void CheckAtkFireFx() = 0;
  virtual void HideFx() = 0;
  virtual void SizeFx(float range) = 0;
  // For an enemy that has survived a hit.
  virtual void Afflict(EnemyObj& enemy) = 0;

  Routine GrowCone();
  void ExitFire();
  void Attacking();

  float stepAddAtkRange;
  float radius_ = 0;
  RoutineHandle growth_;
  float curAtkRange = 0;  // What the effects are sized for.
  bool streaming_ = false;
};

class FlamethrowerWeapon : public StreamWeapon {
 public:
  FlamethrowerWeapon() : StreamWeapon(0.1f) {}

  void Init(Node& model, int index, Node& player, Node& bullet_pos) override;
  // Its wind-ups follow each other without a break.
  void FireEnd() override {}

 private:
  void StartFire() override;
  void PlayStreamSound(bool first) override;
  void StopStreamSound() override;
  void PlayReleaseSound() override;
  void CheckAtkFireFx() override;
  void HideFx() override;
  void SizeFx(float range) override;
  void Afflict(EnemyObj& enemy) override;

  Ref<Node> flame_;
  Ref<Node> rage_flame_;
};

class MusicGun : public StreamWeapon {
 public:
  MusicGun() : StreamWeapon(0.5f) {}

  void Init(Node& model, int index, Node& player, Node& bullet_pos) override;
  void Update() override;

 private:
  void PlayStreamSound(bool first) override;
  void StopStreamSound() override;
  void CheckAtkFireFx() override;
  void HideFx() override { waves_->SetActive(false); }
  void SizeFx(float range) override;
  void Afflict(EnemyObj& enemy) override;

  Ref<Node> waves_;
  float particleSystemTime = 0;
};

}  // namespace game

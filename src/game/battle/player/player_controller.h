// The component on the hero: movement, facing, the trigger, damage, rage, experience and the battle's two clocks.
#pragma once

#include "game/battle/player/player_animation.h"
#include "game/battle/player/see_through.h"
#include "game/common.h"

namespace engine {
class Camera;
}

namespace game {

class playcontarl : public Component {
 public:
  // Grants this battle's revivals and the weapon's abilities.
  static void Init();
  // Takes up the equipped weapon and starts the hero's cards, level and clock over.
  void ChangeWeapon();

  void Addexp(int exp);
  // One more level and its card pick, at no cost in experience.
  static void GrantLevel();
  // Negative for damage. Heals, too, are dropped while the hero cannot be hurt.
  void AddHP(float change);
  static float ReduceHurt(float change);
  void PlayerDie();
  void Revival();
  // Enters or leaves rage, as PlayerCtrl::inAngry says.
  void RefreshAngry();

  void PreFire();
  void FireEnd() const { ani_manager_.PlayAtkAni(0); }
  // The sword's dash: the hero is unseen, rooted and cannot be hurt.
  void SetSwordAtk(bool dashing);
  void PlayCatchAni(int index) const { ani_manager_.PlayCatchAni(index); }
  void PlayRotateAni(int index) const { ani_manager_.PlayRotateAni(index); }
  void CheckAmmo(float speed);
  // Shows the shoulder mounts: 1 the first, 2 the second, 3 both.
  void SetNoAuroraMotin(int type);

  // The battle is paused, the hero is dead or the hub link is down.
  static bool StopTime();
  Camera& camera() const;

  Ref<Node> m_Pos;  // The middle of the body, round which summons and hammers circle.
  Ref<Node> m_MuzzlePos;
  bool m_IsMove = true;
  bool m_SwordInvincible = false;
  float m_SwordAtkTime = 0;  // Seconds in which the sword's next swing continues the combo.
  float m_RevivalTime = 0;   // The hero cannot be hurt until this falls below 0.

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
  void OnDestroy() override;

  Node& BodyPart(std::string_view name) const;
  void PropertyGet();
  void WeaponInit();
  void DestroyWeapon();
  Vec3 CameraGoal() const;

  // In the endless mode, lets the camera see through what hides him.
  void BuildSetFasle();
  void UpdateMove();
  void Walk();
  void ControlAutoFaceDir();
  void AxisLookAt(const Vec3& target);
  void Rote(const Vec2& stick);

  void Time01S();
  void Time1S();
  void RecoverHp();
  void MoveEndlessFloor() const;
  static void ShowFinalBattleEffectPanel();

  bool Invulnerable() const;
  void TakeDamage(float change);
  void EnterRage();
  void LeaveRage();
  void WaitBreakout();
  void EndBreakout();
  void AngryTime();
  void AngryModReduce();
  void LevelUp();

  Ref<Mover> character_;
  Ref<Camera> camera_;
  Ref<Node> walksmoke_;
  Ref<Node> breakoutfx_;
  PlayerAniManager ani_manager_;
  SeeThrough see_through_;
  Tween turn_;
  Vec2 stick_{0};
  float last_drain_time_ = 0;
  size_t hurt_sound_index_ = 0;
};

}  // namespace game

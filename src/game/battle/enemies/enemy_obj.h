// One enemy on the field: it walks, attacks, suffers statuses, takes damage and dies.
#pragma once

#include "game/battle/enemies/navigation/steering.h"
#include "game/common.h"
#include "game/framework/base_obj.h"

namespace engine {
class ParticleSystem;
}  // namespace engine

namespace game {

class BaseEffectFx;
class BloodValue;
class EffectBuff;
class EffectBuffManager;
class EffectManager;
class EnemyBullet;
class GpuAnimator;
struct EffectBuffCfg;
struct Enemy;
struct MNavigationBlock;
struct Region;

// The kinds of damage. Each has its own style of hit number; weapons pass none.
namespace damage_tag {
inline constexpr std::string_view kFire = "Frie";
inline constexpr std::string_view kLightning = "LiFrie";
inline constexpr std::string_view kDrone = "YeFrie";
inline constexpr std::string_view kDead = "Dead";  // An instant kill, which no bonus multiplies.
}  // namespace damage_tag

inline constexpr int64_t kInstantKillDamage = 9999999;

// Enemies are pooled and outlive their battle's lists, which therefore hold plain pointers.
class EnemyObj : public BaseObj {
 public:
  static constexpr int kStun = 2;           // A status.
  static constexpr float kRandomStun = -1;  // For Diz: the chance of a stun that every hit has.

  EnemyObj();
  ~EnemyObj() override;

  void Bind() override;
  void Idle() override;
  void Exit() override;
  void AddUpdate() override;
  void Update() override;
  // Places it and starts it. In the endless mode it picks a spawn point itself.
  virtual void SetPotion(const Vec3& pos);
  virtual void SetBoss();

  // Where it stands, or last stood: unlike its node, this does not move to the pool's parking place.
  const Vec3& Position() const { return position_; }
  void MoveTo(const Vec3& position);
  // The distance to the player on the ground.
  float GetLookLen() const;
  // Whether all of it is within `limit` of `pos`.
  bool SkillHurt(const Vec3& pos, double limit) const;

  // `pc` marks a critical hit; `boom` spares it the sound and the after-hit cards. True when it has no life left. A
  // killed enemy leaves every list before this returns.
  bool Hurt(int64_t h, bool pc, bool boom, bool hasSound, std::string_view atkType = {});
  void Die();
  void AddHp(int addHp);
  // Sets it burning, or renews the burn.
  void Ignite(float seconds, float tick_interval);
  void RecycleHellFire();

  void BeatBack(const Vec3& dir, float repel);
  void SetStatus(int status, double time);
  void ClearStatus();
  void Diz(float time);
  void BallDiz(float time);
  void SetInBlackHole(bool inBlackHole, Node* blackHole);
  // Applies or ends the slow that m_BReduceMoveTime and m_BReduceMoveValue describe.
  void BReduceMove();

  virtual void AddEffectBuff(const EffectBuffCfg& effectCfg);
  void RemoveEffectBuff(EffectBuff& effectBuff);
  bool CheckEffectBuffExist(int buffId) const;
  void ChangeAtkAniSpeed(float accelerate) { m_AtkAccRatio *= accelerate; }
  void SycnMoveSpeed() { vehicle.maxSpeed = m_MoveSpeed; }

  void CastPrepare(std::string_view motion);
  void CastStart(std::string_view motion);
  void CastEnd();
  void SetRun(bool r);
  void PlayWaitAni();
  void PlayOtherAni(std::string_view name);

  // Holds or releases the wind-up of its attack.
  void SetAttackPaused(bool paused) const;

  const Enemy* enemydata = nullptr;
  int m_id = 0;
  float life = 0;
  float maxlife = 0;
  float radius = 0;
  bool m_Invincible = false;
  bool die = false;
  bool isStart = false;
  bool isboss = false;
  bool isPlayerBoss = false;

  int64_t atkvalue = 0;
  double AtkRange = 0;
  float atkspeed = 0;  // Seconds from one attack to the next.
  float m_MoveSpeed = 0;
  float m_DisPlayer = 0;  // As of its last step.

  Vehicle vehicle;
  Ref<MNavigationBlock> curBlock;
  Region* region = nullptr;
  Ref<Node> bloodtran;  // The anchor above its head.

  // What weapons, summons and buffs do to it.
  Ref<Node> m_AttractObj;
  bool m_Absorb = false;
  bool isDiz = false;
  bool inFreeze = false;
  bool isInBlackHole = false;
  bool isInPortal = false;
  bool hasBulletFx = false;
  float beDevilRotateSpe = 0;
  float fragileAddAtk = 0;
  float m_BReduceMoveTime = 0;
  float m_BReduceMoveValue = 0;
  bool m_PoisonT = false;
  float m_PoisonRemoveTime = 0;
  float m_poisonHurtTime = 0;

 protected:
  // What every enemy has, whatever its body.
  void BindRow();
  void ResetStatuses();
  void Locate();
  // Runs the slow, the burn and the hit sound's cool-down, ten times a second.
  void Tick();
  void AttachBossFx();
  // Fills the HUD's bar for the player-like boss; 0 hides it.
  static void ShowBossLife(float share);

  float m_ReduceTime = 1;
  int BossRim = 0;

 private:
  static constexpr float kTick = 0.1f;

  EffectManager& ActiveSkill() const { return *m_EffectManagers[m_EffectIndex]; }
  void ReleaseBossFx();

  // False while something holds it; that thing then takes this frame's step.
  bool CantMoveInSpecialStatus();
  void RepelStep();
  void Avoid();
  void UpdateMove(const Vec3& target);

  float WindUp() const;
  void Atk();
  void ShowAtkEffect();
  void FinishAtk();
  void InterruptAtk();
  void ClearAtkEffect();
  void PlayAtkAni();

  void HurtSound(bool boom, bool hasSound);
  float DamageBonus() const;
  void Collect();
  void HpValueAtk();
  void Spike();
  void ShowHurt(int64_t damage, bool critical, std::string_view atkType) const;
  void Boom();
  void Poisoning();

  Vec3 position_{0};
  Ref<GpuAnimator> gpuAnimator;
  Take<BloodValue> bloodValue;
  Ref<ParticleSystem> bossfx;
  float m_BaseSpeed = 0;
  bool run = false;
  float m_Time1S = 0;
  float beHitSoundCd = 0;

  bool _atk = false;
  float atktime = 0;
  float m_AtkAccRatio = 1;
  Take<EnemyBullet> atkeffect;
  Tween atkTween;
  Tween hit_tween_;

  int _status = 0;
  double _statustime = 0;
  Take<BaseEffectFx> statusFx;
  bool _isrepel = false;
  float _repeltime = 0;
  Vec3 _repel{0};
  Ref<Node> black_hole_;
  Vec3 offsetPosInBlackHole{0};
  std::optional<float> applied_slow_;
  float m_PoisonTime = 0;
  Take<BaseEffectFx> m_HellFrieBuffFx;

  bool isCasting = false;
  size_t m_EffectIndex = 0;
  std::array<std::unique_ptr<EffectManager>, 2> m_EffectManagers;  // Its skill as a plain enemy, and as a boss.
  std::unique_ptr<EffectBuffManager> m_EffectBuffManager;
};

}  // namespace game

// The boss that looks and fights like an armed hero, through six phases with a weapon each.
#pragma once

#include <map>

#include "game/battle/enemies/enemy_obj.h"
#include "game/common.h"

namespace engine {
class Animator;
}  // namespace engine

namespace game {

class EnemySwordWeapon;
struct BOSSAI;

// Its timers and listeners belong to its take, and its markers are listed, so nothing of a fight outlasts Exit.
class PlayerBossControl : public EnemyObj {
 public:
  PlayerBossControl();
  ~PlayerBossControl() override;

  void Bind() override;
  void Idle() override;
  void Exit() override;
  void Update() override;
  // Also starts the fight.
  void SetPotion(const Vec3& pos) override;
  // The wave's factors do not apply.
  void SetBoss() override { AttachBossFx(); }
  void AddEffectBuff(const EffectBuffCfg& /*effectCfg*/) override {}

  // From 1 to 6.
  int Phase() const { return fight_.m_AtkTypeCount; }

 private:
  // Values of the animator's "Run" and "Atk".
  enum Motion { kStand = 0, kActive = 1, kSwordReady = 20, kSwordRun = 29, kSignal = 99, kTransform = 100 };
  // The pools of its projectiles.
  enum class Shot { kBullet = 0, kPellet = 1, kBeam = 2, kBall = 6 };

  static constexpr float kTurnRate = 10;

  // All that a new fight starts afresh.
  struct Fight {
    int m_AtkTypeCount = 1;
    int m_UseWeaponId = 1;
    float m_BulltMoveSpeed = 0;
    bool IsAddHp = false;         // Its bar is filling.
    bool m_IsChangeTime = false;  // It is changing phase.
    bool m_IsMove = true;
    bool StartMove = false;  // It is closing in.
    bool IsAtk1 = false;     // It is near enough to shoot.
    float m_CurrentAtkSpeed = 0;

    float m_PlayerAtkSkill1 = 0;  // Until the next barrage.
    float AtkTime2 = 0;           // What is left of the fan attack, and of its warning.
    float WaitTime2 = 0;
    float StopTime3 = 0;  // What is left of the rest after a laser sweep, and of its warning.
    float WaitTime3 = 0;
    bool StartAtk3 = false;
    bool CreateAtk3 = false;
    bool SkillStart4 = false;  // The bombardment's opening has begun, and has ended.
    bool SkillEnd = false;
    float SkillTime4 = 0;          // Until the next bomb.
    bool StartWaitSkill6 = false;  // The sword strike is announced, and under way.
    bool StartAtk = false;
    float WaitSkillTime = 0;
  };

  void Init();
  void InitProperty();
  void StartAddHp();
  void ChageAtk();
  void ChangeAtkType(int phase, int weapon_id);
  void RefreshProperty();
  void RefreshWeapon();
  void Move();
  void TurnToPlayer(float rate);
  void SetStance(Motion motion, float gun_weight = 0, float sword_weight = 0);

  // Spawns a template under the battle root and plays its particles. It lasts until it is
  // destroyed or the boss exits.
  Node& Mark(std::string_view key, const Vec3& position, const Quat& rotation = FromYaw(0));
  static Tween DestroyAfter(Node& mark, float seconds);
  // Only these timers stand still in a pause.
  void FreezeInPause(const Tween& timer);
  void TweenPause() { SetBarrageTimeScale(0); }
  void TweenResume() { SetBarrageTimeScale(1); }
  void SetBarrageTimeScale(float scale);

  void ChageBossAtk();
  void AtkType();
  EnemyBullet* Shoot(Shot shot, const Quat& rotation, float range);
  void SingleShot(Shot shot, int sound);
  void BossAtk1();
  void BossAtk5();
  void BossAtk2();
  void RaiseFanAlert();
  void FireFan();
  void BossAtk3();
  void CreateWaitFx();
  void CreateLaserBullet();
  void LaserAni();
  void EndLasers();
  void AtkSkill1();
  void CreateBu(const Ref<Node>& marker);
  void FireBarrageShot(const Node& marker);
  void BossAtk4();
  void BossSkill4();
  void Explode(const Vec3& position);
  void BossAtk6();
  void AnnounceStrike();
  void SetStriking(bool striking);

  const BOSSAI* m_BossTable = nullptr;
  Fight fight_;

  Ref<Animator> animator;
  Ref<Node> m_Mesh;
  Ref<Node> m_WeaponList;  // Its children are the weapons, by id.
  Ref<Node> m_BullPos;
  Ref<ParticleSystem> m_WeaponFx;
  Ref<ParticleSystem> m_AFx;
  Ref<ParticleSystem> m_AtkFx3;
  std::unique_ptr<EnemySwordWeapon> m_SwordWeapon;

  std::map<std::string_view, Asset<Template>> templates_;
  std::vector<Ref<Node>> marks_;
  std::vector<Tween> barrage_timers_;
  std::vector<Take<EnemyBullet>> beams_;
};

}  // namespace game
